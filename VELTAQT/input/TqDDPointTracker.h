#pragma once

#include "TqDDUserTracker.h"

#include <kit/OdEdPointTracker.h>

// A point tracker of a kit command taking part in an input request: the
// request's cursor points reach it too. It lives for the kit call that made
// it.
class CTqDDPointTracker : public CTqDDUserTracker
{
public:
    explicit CTqDDPointTracker(OdEdPointTracker* pTracker)
        : CTqDDUserTracker(pTracker), m_pPointTracker(pTracker)
    {
    }

    void setValue(const OdGePoint3d& value) override;

private:
    OdEdPointTracker* m_pPointTracker;   // the command's; null for none
};
