#include "OdRxThreadPoolService.h"

#include "OdRxClassMacros.h"

#include <QThread>

#include <algorithm>

ODRX_DEFINE_MEMBERS(OdRxThreadPoolService, OdRxModule)

void OdRxThreadPoolService::initApp()
{
}

void OdRxThreadPoolService::uninitApp()
{
}

int OdRxThreadPoolService::configure()
{
    ++m_nConfigureCalls;
    return std::max(1, QThread::idealThreadCount());
}
