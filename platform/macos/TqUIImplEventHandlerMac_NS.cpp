#include "TqUIImplEventHandlerMac_NS.h"

void CTqUIImplEventHandlerMac_NS::eventMonitorRunLoop()
{
    // No tap to listen through: the monitor stays as it was made.
}
