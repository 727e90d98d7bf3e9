#include "TqCustBlockUtils.h"

namespace {

CTqCustBlockUtils* g_pUtils = nullptr;

} // namespace

CTqCustBlockUtils* CTqCustBlockUtils::Get()
{
    return g_pUtils;
}

void CTqCustBlockUtils::Set(CTqCustBlockUtils* pUtils)
{
    g_pUtils = pUtils;
}
