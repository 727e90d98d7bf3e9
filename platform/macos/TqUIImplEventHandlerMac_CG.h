#pragma once

#include "TqUIImplEventHandler.h"

#include <kit/TqExport.h>

#include <cstdint>
#include <memory>
#include <mutex>

class QObject;

// The monitor that records input as the desktop's input tap reports it: the
// tap hands over each event's type number (the desktop's own numbering) and
// the monitor keeps one bit per kind of input seen since the last
// ResetEvents. The bits are read and written under one lock, since the tap
// may report from a thread of its own.
//
// On Linux the tap is an event filter on the application, installed by
// eventMonitorRunLoop on the GUI thread: Qt's event loop does what the tap's
// run loop does elsewhere. It translates each input event to the desktop's
// type number, and lets every event pass on unchanged.
class TQ_EXPORT CTqUIImplEventHandlerMac_CG : public CTqUIImplEventHandler
{
public:
    // The kinds of input, one bit each.
    enum : std::uint32_t { kMoves = 1, kWheel = 2, kButtons = 4, kKeys = 8 };

    CTqUIImplEventHandlerMac_CG();
    ~CTqUIImplEventHandlerMac_CG() override;
    CTqUIImplEventHandlerMac_CG(const CTqUIImplEventHandlerMac_CG&) = delete;
    CTqUIImplEventHandlerMac_CG& operator=(const CTqUIImplEventHandlerMac_CG&) = delete;

    bool CheckEvents(bool bMoves, bool bWheel, bool bButtons, bool bKeys) override;
    void ResetDoubleClick() override {}
    void ResetEvents() override;
    void eventMonitorRunLoop() override;

    // What the tap calls for each event: records the kind of input that the
    // desktop's event type number stands for; types of no kind (modifier
    // flags, tablet, anything unknown) record nothing.
    static void TapCallback(int nEventType, CTqUIImplEventHandlerMac_CG* pMonitor);
    // The bits a desktop event type number sets; 0 for every other type.
    static std::uint32_t ActivityOf(int nEventType);

private:
    std::mutex m_mutex;
    std::uint32_t m_nActivity = 0;   // guarded by m_mutex
    // The application's event filter standing in for the tap, once
    // listening; removed from the application when the monitor goes.
    std::unique_ptr<QObject> m_pTap;
};
