#include "TqDbRootExtensionImpl.h"

#include <export/TqExportSettings.h>
#include <kit/OdDbAbstractViewportData.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbLayout.h>
#include <kit/OdGsView.h>
#include <kit/OdRxClass.h>
#include <kit/TqDbExtension.h>

#include <vector>

void CTqDbRootExtensionImpl::SetupPDFShadeType(OdGsDevice* pDevice, const OdDbObjectId& layoutId,
                                               OdRxObject* /*pContext*/)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout)
        CTqExportSettings::SetupShadePlotType(pDevice, pLayout->objectId(), pLayout.get());
    else
        CTqExportSettings::SetupShadePlotType(pDevice, OdDbObjectId(), nullptr);
}

void CTqDbRootExtensionImpl::SetupPDFCircleSides(const OdGsClientViewInfo* pViewInfo)
{
    if (!pViewInfo)
        return;
    const OdDbObjectPtr pViewport = pViewInfo->viewportObjectId.openObject(OdDb::kForWrite);
    if (!pViewport)
        return;
    const OdDbAbstractViewportDataPtr pData = OdDbAbstractViewportData::cast(
        pViewport->isA()->getX(OdDbAbstractViewportData::desc()).get());
    if (pData)
        pData->setCircleSides(pViewport.get(), kPdfCircleSides);
}

bool CTqDbRootExtensionImpl::PDFHatch(const OdRxObject* pDrawable, double scale, bool& bAsImage,
                                      bool& bAsGradient)
{
    const auto* pHatch = dynamic_cast<const OdDbHatch*>(pDrawable);
    if (!pHatch)
        return true;
    if (pHatch->isGradient()) {
        std::vector<OdUInt32> colors;
        pHatch->getGradientColors(colors);
        if (colors.size() >= 2 && colors[0] == colors[1]) {
            bAsGradient = false;
            bAsImage = true;
        }
    } else if (!pHatch->isSolidFill()) {
        CTqDbExtension* pHook = GetTqDbExtension();
        if (pHook && !pHook->CheckPattern(pHatch->patternLines(), scale))
            bAsImage = true;
    }
    return true;
}
