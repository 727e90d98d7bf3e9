#include "OdDbPlotSettingsValidator.h"

#include "OdDbLayout.h"
#include "OdError.h"

void OdDbPlotSettingsValidator::setCurrentStyleSheet(OdDbLayout* pLayout,
                                                     const OdString& styleSheetName)
{
    if (!pLayout)
        throw OdError(eInvalidInput, OdString(L"no layout to set the style sheet of"));
    pLayout->setCurrentStyleSheet(styleSheetName);
}
