#include "OdDgnUnderlayModule.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(OdDgnUnderlayModule, OdRxModule)

void OdDgnUnderlayModule::initApp()
{
}

void OdDgnUnderlayModule::uninitApp()
{
    m_pServices = nullptr;
}

void OdDgnUnderlayModule::setHostAppServices(OdDbBaseHostAppServices* pServices)
{
    m_pServices = pServices;
}
