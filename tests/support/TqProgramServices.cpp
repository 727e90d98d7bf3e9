#include "support/TqProgramServices.h"

#include <app/TqSystemServicesAssembly.h>
#include <services/TqSystemServicesImpl.h>

TqProgramServices::TqProgramServices()
    : m_pHub(std::make_unique<CTqSystemServicesImpl>(TqMakeSystemServicesParts()))
{
}

TqProgramServices::~TqProgramServices() = default;

CTqSystemServices* TqProgramServices::Get() const
{
    return m_pHub.get();
}

unsigned TqProgramServices::DisableUICount()
{
    return CTqSystemServicesImpl::GetDisableUICount();
}
