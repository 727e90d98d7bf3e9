#include "TqCustomPropertiesWidgetManagerImpl.h"

#include <commandsbase/TqPropertiesWindow.h>

#include <kernel/TqMainFrame.h>

namespace {

CTqPropertiesWindow* CurrentPalette()
{
    const CTqMainFrame* pMainFrame = GetTqMainFrame();
    return pMainFrame ? pMainFrame->GetPropertiesWindow() : nullptr;
}

} // namespace

void CTqCustomPropertiesWidgetManagerImpl::addCustomWidget(CTqCustomPropertiesWidget* pWidget)
{
    if (CTqPropertiesWindow* pPalette = CurrentPalette())
        pPalette->addCustomWidget(pWidget);
}

void CTqCustomPropertiesWidgetManagerImpl::removeCustomWidget(CTqCustomPropertiesWidget* pWidget)
{
    if (CTqPropertiesWindow* pPalette = CurrentPalette())
        pPalette->removeCustomWidget(pWidget);
}
