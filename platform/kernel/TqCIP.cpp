#include "TqCIP.h"

#include <atomic>

namespace {

std::atomic<CTqCIP*> s_pCollector{nullptr};

} // namespace

CTqCIP::~CTqCIP() = default;

void SetTqCIP(CTqCIP* pCollector)
{
    s_pCollector = pCollector;
}

CTqCIP* GetTqCIP()
{
    return s_pCollector;
}
