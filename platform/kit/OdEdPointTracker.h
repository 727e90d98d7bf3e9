#pragma once

#include "OdEdInputTracker.h"
#include "OdGePoint3d.h"

// An input tracker that follows the point under the cursor.
class OdEdPointTracker : public OdEdInputTracker
{
public:
    virtual void setValue(const OdGePoint3d& value) = 0;
};

using OdEdPointTrackerPtr = OdSmartPtr<OdEdPointTracker>;
