#include "TqCustBlockUtils.h"

namespace {

CTqCustBlockUtils* g_pUtils = nullptr;

} // namespace

bool CTqCustBlockUtils::KeepsVariable(const CTqDocument*, const OdString&) const
{
    return false;
}

void CTqCustBlockUtils::StartBlockEditing(CTqDocument*, const OdDbObjectId&, const OdDbObjectId&,
                                          bool)
{
}

void CTqCustBlockUtils::EndBlockEditing(CTqDocument*, bool)
{
}

void CTqCustBlockUtils::SwitchEditedBlock(CTqDocument*, const OdDbObjectId&)
{
}

CTqCustBlockUtils* CTqCustBlockUtils::Get()
{
    return g_pUtils;
}

void CTqCustBlockUtils::Set(CTqCustBlockUtils* pUtils)
{
    g_pUtils = pUtils;
}
