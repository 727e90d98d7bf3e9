#include "TqSystemServices.h"

#include <atomic>

namespace {

std::atomic<CTqSystemServices*> s_pServices{nullptr};

} // namespace

CTqSystemServices::~CTqSystemServices() = default;

void SetTqSystemServices(CTqSystemServices* pServices)
{
    s_pServices = pServices;
}

CTqSystemServices* GetTqSystemServices()
{
    return s_pServices;
}

CTqHostAppServices* GetTqHostAppServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}
