#include "TqCustomImageTransformHelper.h"

namespace {

CTqCustomImageTransformHelper* g_pHelper = nullptr;

} // namespace

CTqCustomImageTransformHelper::~CTqCustomImageTransformHelper()
{
    // A helper that goes away must not stay reachable.
    if (g_pHelper == this)
        g_pHelper = nullptr;
}

void SetCustomImageTransformHelper(CTqCustomImageTransformHelper* pHelper)
{
    g_pHelper = pHelper;
}

CTqCustomImageTransformHelper* GetCustomImageTransformHelper()
{
    return g_pHelper;
}
