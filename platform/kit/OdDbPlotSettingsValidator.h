#pragma once

#include "TqExport.h"

#include "OdString.h"

class OdDbLayout;

// Changes the print settings of a layout the way a printer would accept
// them. The kit's layouts change these settings only through it.
class TQ_EXPORT OdDbPlotSettingsValidator
{
public:
    virtual ~OdDbPlotSettingsValidator() = default;

    // The print style table the layout prints with, by file name; empty:
    // none. The layout must be open for write.
    virtual void setCurrentStyleSheet(OdDbLayout* pLayout, const OdString& styleSheetName);
};
