#include "TqLispHelperUtils.h"

namespace
{
CTqLispHelperUtils* s_pLispHelperUtils = nullptr;
}

CTqLispHelperUtils::~CTqLispHelperUtils()
{
    if (s_pLispHelperUtils == this)
        s_pLispHelperUtils = nullptr;
}

CTqLispHelperUtils* CTqLispHelperUtils::Get()
{
    return s_pLispHelperUtils;
}

void CTqLispHelperUtils::Set(CTqLispHelperUtils* pUtils)
{
    s_pLispHelperUtils = pUtils;
}
