#include "TqCustBlockUtils.h"

namespace {

CTqCustBlockUtils* g_pUtils = nullptr;

} // namespace

bool CTqCustBlockUtils::KeepsVariable(const CTqDocument*, const OdString&) const
{
    return false;
}

CTqCustBlockUtils* CTqCustBlockUtils::Get()
{
    return g_pUtils;
}

void CTqCustBlockUtils::Set(CTqCustBlockUtils* pUtils)
{
    g_pUtils = pUtils;
}
