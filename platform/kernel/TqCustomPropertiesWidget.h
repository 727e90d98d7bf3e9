#pragma once

#include <kit/TqExport.h>

class QWidget;

// A widget a command adds to the properties palette below the properties
// it lists. The command owns it and removes it before it goes.
class TQ_EXPORT CTqCustomPropertiesWidget
{
public:
    virtual ~CTqCustomPropertiesWidget();

    // The widget to show; the palette places it but never deletes it.
    virtual QWidget* GetWidget() = 0;
};
