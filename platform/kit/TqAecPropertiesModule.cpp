#include "TqAecPropertiesModule.h"

#include "OdRxClassMacros.h"

ODRX_DEFINE_MEMBERS(CTqAecPropertiesModule, OdRxModule)

void CTqAecPropertiesModule::initApp()
{
}

void CTqAecPropertiesModule::uninitApp()
{
    m_families = 0;
}

void CTqAecPropertiesModule::OnAecModuleLoaded(int familyBit)
{
    m_families |= familyBit;
}

void CTqAecPropertiesModule::OnAecModuleUnloading(int familyBit)
{
    m_families &= ~familyBit;
}
