#include "TqResources.h"

#include <atomic>

namespace {

std::atomic<CTqResources*> s_pResources{nullptr};

} // namespace

CTqResources::~CTqResources() = default;

void SetTqResources(CTqResources* pResources)
{
    s_pResources = pResources;
}

CTqResources* GetTqResources()
{
    return s_pResources;
}
