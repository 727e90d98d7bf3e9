#pragma once

#include <kit/TqExport.h>

class CTqCustomPropertiesWidget;

// Where the maker's libraries hand their widgets for the properties palette
// without knowing the main window. The shell registers one while its main
// window and palette exist; the widgets are never owned by it.
class TQ_EXPORT CTqCustomPropertiesWidgetManager
{
public:
    virtual ~CTqCustomPropertiesWidgetManager();

    virtual void addCustomWidget(CTqCustomPropertiesWidget* pWidget) = 0;
    virtual void removeCustomWidget(CTqCustomPropertiesWidget* pWidget) = 0;
};

// The registered manager, or null while there is no main window. Setting
// does not take ownership: the one who registers deletes.
TQ_EXPORT void SetCustomPropertiesWidgetManager(CTqCustomPropertiesWidgetManager* pManager);
TQ_EXPORT CTqCustomPropertiesWidgetManager* GetCustomPropertiesWidgetManager();
