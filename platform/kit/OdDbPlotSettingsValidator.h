#pragma once

#include "TqExport.h"

#include "OdResult.h"
#include "OdString.h"

class OdDbLayout;
class OdDbObjectId;
class OdDbPlotSettings;

// Changes the print settings of a layout the way a printer would accept
// them. The kit's layouts change these settings only through it.
class TQ_EXPORT OdDbPlotSettingsValidator
{
public:
    virtual ~OdDbPlotSettingsValidator() = default;

    // The print style table the layout prints with, by file name; empty:
    // none. The layout must be open for write.
    virtual void setCurrentStyleSheet(OdDbLayout* pLayout, const OdString& styleSheetName);

    // The kit's way to change the view, paper size, margins and style
    // sheet of print settings. The installed database hook decides (its
    // operation of the same name, given this validator); without a hook the
    // extended validator's own operation answers, and any other validator
    // eNotImplementedYet, nothing changed. A hook must not call these back
    // for the same change: it would ask itself again.
    OdResult changePlotViewId(OdDbPlotSettings* pSettings, const OdDbObjectId& viewId);
    OdResult changePlotPaperSize(OdDbPlotSettings* pSettings, double width, double height);
    OdResult changeMargins(OdDbPlotSettings* pSettings, double left, double bottom, double right,
                           double top);
    OdResult changeStyleSheet(OdDbPlotSettings* pSettings, const OdString& styleSheetName);
};

// The validator with the settings the program's plot set-up changes on a
// layout's print settings; the database hook forwards to it. Each answers
// eOk once the settings took the value. The paper's size and margins are
// kept on the settings; this kit build keeps no view id and no style sheet
// on print settings outside a layout, so those two answer
// eNotImplementedYet and change nothing.
class TQ_EXPORT OdDbPlotSettingsValidator2 : public OdDbPlotSettingsValidator
{
public:
    virtual OdResult setPlotViewId(OdDbPlotSettings* pSettings, const OdDbObjectId& viewId);
    virtual OdResult setPlotPaperSize(OdDbPlotSettings* pSettings, double width, double height);
    virtual OdResult setMargins(OdDbPlotSettings* pSettings, double left, double bottom,
                                double right, double top);
    virtual OdResult setStyleSheet(OdDbPlotSettings* pSettings, const OdString& styleSheetName);
};
