#include "TqMainWindowLayout.h"

namespace {

CTqMainWindowLayout* s_pLayout = nullptr;

} // namespace

CTqMainWindowLayout::~CTqMainWindowLayout()
{
    if (s_pLayout == this)
        s_pLayout = nullptr;
}

void CTqMainWindowLayout::getFromWorkspace(int, bool) {}

CTqMainWindowLayout* tqMainWindowLayout()
{
    return s_pLayout;
}

void SetTqMainWindowLayout(CTqMainWindowLayout* pLayout)
{
    s_pLayout = pLayout;
}
