#pragma once

#include "OdRxObject.h"

class OdGsView;

// A command's follower of an input request: it puts its own drawables (a
// preview) into the views while the request waits.
class OdEdInputTracker : public OdRxObject
{
public:
    // Adds the tracker's drawables to pView; the number added.
    virtual int addDrawables(OdGsView* pView) = 0;
    virtual void removeDrawables(OdGsView* pView) = 0;
};

using OdEdInputTrackerPtr = OdSmartPtr<OdEdInputTracker>;
