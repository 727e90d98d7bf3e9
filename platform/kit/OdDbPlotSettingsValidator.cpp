#include "OdDbPlotSettingsValidator.h"

#include "OdDbLayout.h"
#include "OdDbPlotSettings.h"
#include "OdError.h"

void OdDbPlotSettingsValidator::setCurrentStyleSheet(OdDbLayout* pLayout,
                                                     const OdString& styleSheetName)
{
    if (!pLayout)
        throw OdError(eInvalidInput, OdString(L"no layout to set the style sheet of"));
    pLayout->setCurrentStyleSheet(styleSheetName);
}

OdResult OdDbPlotSettingsValidator2::setPlotViewId(OdDbPlotSettings* /*pSettings*/,
                                                   const OdDbObjectId& /*viewId*/)
{
    return eNotImplementedYet;
}

OdResult OdDbPlotSettingsValidator2::setPlotPaperSize(OdDbPlotSettings* pSettings, double width,
                                                      double height)
{
    if (!pSettings)
        return eInvalidInput;
    pSettings->setPlotPaperSize(width, height);
    return eOk;
}

OdResult OdDbPlotSettingsValidator2::setMargins(OdDbPlotSettings* pSettings, double left,
                                                double bottom, double right, double top)
{
    if (!pSettings)
        return eInvalidInput;
    pSettings->setPlotPaperMargins(left, bottom, right, top);
    return eOk;
}

OdResult OdDbPlotSettingsValidator2::setStyleSheet(OdDbPlotSettings* /*pSettings*/,
                                                   const OdString& /*styleSheetName*/)
{
    return eNotImplementedYet;
}
