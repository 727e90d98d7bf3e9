#pragma once

#include <kit/TqExport.h>

#include <kernel/TqCustomPropertiesWidgetManager.h>

// The kernel's custom-properties-widget manager: hands each widget to the
// properties palette of the current main window. It keeps nothing, so it
// always reaches the palette that exists now, and does nothing while there
// is no main window or no palette.
class TQ_EXPORT CTqCustomPropertiesWidgetManagerImpl : public CTqCustomPropertiesWidgetManager
{
public:
    void addCustomWidget(CTqCustomPropertiesWidget* pWidget) override;
    void removeCustomWidget(CTqCustomPropertiesWidget* pWidget) override;
};
