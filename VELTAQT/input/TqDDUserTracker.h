#pragma once

#include <kernel/TqEdInputTracker.h>

#include <kit/OdEdInputTracker.h>

class OdGsView;

// A tracker of a kit command taking part in an input request: it shows its
// drawables while the request waits; points do not reach it.
class CTqDDUserTracker : public CTqEdInputTracker
{
public:
    explicit CTqDDUserTracker(OdEdInputTracker* pTracker) : m_pTracker(pTracker) {}

    void setValue(const OdGePoint3d&) override {}
    // The wrapped tracker's drawables, shown in pView or taken out.
    int addDrawables(OdGsView* pView);
    void removeDrawables(OdGsView* pView);

private:
    OdEdInputTracker* m_pTracker;   // the command's; null for none
};
