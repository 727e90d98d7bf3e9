#include "TqUIImplEventHandler.h"

#include "TqUIImplEventHandlerMac_CG.h"
#include "TqUIImplEventHandlerMac_NS.h"

#include <QOperatingSystemVersion>

CTqUIImplEventHandler::~CTqUIImplEventHandler() = default;

std::unique_ptr<CTqUIImplEventHandler> CreateEventHandler()
{
    // From 10.14 on, an input tap needs a permission the user grants by
    // hand; without it the tap sees nothing, so only older systems use one.
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    const bool bTap = current.type() == QOperatingSystemVersion::MacOS
                      && current < QOperatingSystemVersion::MacOSMojave;
    std::unique_ptr<CTqUIImplEventHandler> pMonitor;
    if (bTap)
        pMonitor = std::make_unique<CTqUIImplEventHandlerMac_CG>();
    else
        pMonitor = std::make_unique<CTqUIImplEventHandlerMac_NS>();
    pMonitor->eventMonitorRunLoop();
    return pMonitor;
}

int UserBreak()
{
    return 0;
}
