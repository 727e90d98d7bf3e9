#include "TqBEditUIReactor.h"

namespace {

CTqBEditUIReactor::ToolbarSeam* g_pToolbarSeam = nullptr;

} // namespace

bool CTqBEditUIReactor::IsToolbarEnabled()
{
    return g_pToolbarSeam && g_pToolbarSeam->bEnabled;
}

void CTqBEditUIReactor::showToolbars(bool bShow)
{
    if (g_pToolbarSeam)
        g_pToolbarSeam->shown.push_back(bShow);
}

void CTqBEditUIReactor::SetToolbarSeam(ToolbarSeam* pSeam)
{
    g_pToolbarSeam = pSeam;
}
