#include "TqKVAPIHelper.h"

#include <atomic>

namespace {

std::atomic<CTqKVAPIHelper*> s_pHelper{nullptr};

} // namespace

CTqKVAPIHelper::~CTqKVAPIHelper() = default;

void SetKVAPIHelper(CTqKVAPIHelper* pHelper)
{
    s_pHelper = pHelper;
}

CTqKVAPIHelper* GetKVAPIHelper()
{
    return s_pHelper;
}
