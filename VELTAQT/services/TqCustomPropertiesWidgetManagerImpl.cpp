#include "TqCustomPropertiesWidgetManagerImpl.h"

#include "app/TqApplication.h"
#include "mainwindow/TqMainWindowImpl.h"

#include <commandsbase/TqPropertiesWindow.h>

namespace {

CTqPropertiesWindow* CurrentPalette()
{
    CTqMainWindowImpl* pMainWindow = CTqApplication::GetMainFrameImpl();
    return pMainWindow ? pMainWindow->GetPropertiesWindow() : nullptr;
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
