#include "OdDbPlotSettingsValidator.h"

#include "OdDbLayout.h"
#include "OdDbPlotSettings.h"
#include "OdError.h"
#include "TqDbExtension.h"

void OdDbPlotSettingsValidator::setCurrentStyleSheet(OdDbLayout* pLayout,
                                                     const OdString& styleSheetName)
{
    if (!pLayout)
        throw OdError(eInvalidInput, OdString(L"no layout to set the style sheet of"));
    pLayout->setCurrentStyleSheet(styleSheetName);
}

OdResult OdDbPlotSettingsValidator::changePlotViewId(OdDbPlotSettings* pSettings,
                                                     const OdDbObjectId& viewId)
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        return pHook->setPlotViewId(this, pSettings, viewId);
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(this);
    return pExtended ? pExtended->setPlotViewId(pSettings, viewId) : eNotImplementedYet;
}

OdResult OdDbPlotSettingsValidator::changePlotPaperSize(OdDbPlotSettings* pSettings, double width,
                                                        double height)
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        return pHook->setPlotPaperSize(this, pSettings, width, height);
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(this);
    return pExtended ? pExtended->setPlotPaperSize(pSettings, width, height) : eNotImplementedYet;
}

OdResult OdDbPlotSettingsValidator::changeMargins(OdDbPlotSettings* pSettings, double left,
                                                  double bottom, double right, double top)
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        return pHook->setMargins(this, pSettings, left, bottom, right, top);
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(this);
    return pExtended ? pExtended->setMargins(pSettings, left, bottom, right, top)
                     : eNotImplementedYet;
}

OdResult OdDbPlotSettingsValidator::changeStyleSheet(OdDbPlotSettings* pSettings,
                                                     const OdString& styleSheetName)
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        return pHook->setStyleSheet(this, pSettings, styleSheetName);
    auto* pExtended = dynamic_cast<OdDbPlotSettingsValidator2*>(this);
    return pExtended ? pExtended->setStyleSheet(pSettings, styleSheetName) : eNotImplementedYet;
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
