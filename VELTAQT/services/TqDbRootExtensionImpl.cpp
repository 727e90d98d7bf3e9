#include "TqDbRootExtensionImpl.h"

#include <export/TqExportSettings.h>
#include <kernel/TqTTFDatabase.h>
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

CTqTTFDatabase* CTqDbRootExtensionImpl::Catalogue() const
{
    return &CTqTTFDatabase::instance();
}

int CTqDbRootExtensionImpl::getTTCFontIndex(const OdString& fileName,
                                            const OdTtfDescriptor& descriptor) const
{
    if (fileName.getLength() < 4
        || fileName.right(4).toQString().compare(QLatin1String(".TTC"), Qt::CaseInsensitive) != 0)
        return 0;
    CTqTTFDatabase* pCatalogue = Catalogue();
    if (!pCatalogue)
        return 0;
    const CTqTTFStyle* pStyle = pCatalogue->findByDescriptor(descriptor, true);
    if (pStyle && pCatalogue->isFromFile(*pStyle, fileName))
        return pStyle->faceIndex;
    OdTtfDescriptor inFile = descriptor;
    inFile.setFileName(fileName);
    pStyle = pCatalogue->findByDescriptor(inFile, true);
    return pStyle && pCatalogue->isFromFile(*pStyle, fileName) ? pStyle->faceIndex : 0;
}

bool CTqDbRootExtensionImpl::findTrueTypeFont(const OdTtfDescriptor& descriptor,
                                              OdTtfDescriptor& found, OdString& path) const
{
    CTqTTFDatabase* pCatalogue = Catalogue();
    if (!pCatalogue)
        return false;
    const CTqTTFStyle* pStyle = pCatalogue->findByDescriptor(descriptor, false);
    if (!pStyle) {
        if (!descriptor.typeface().isEmpty() || descriptor.fileName().isEmpty())
            return false;
        // A style that names only its font file: the file's name is the
        // typeface's.
        const QString fileName = descriptor.fileName().toQString();
        QString typeface;
        if (!fileName.contains(QLatin1Char('.')))
            typeface = fileName;
        else if (fileName.right(4).toUpper() == QLatin1String(".TTF")
                 || fileName.right(4).toUpper() == QLatin1String(".TTC"))
            typeface = fileName.left(fileName.size() - 4);
        if (typeface.isEmpty())
            return false;
        OdTtfDescriptor byName = descriptor;
        byName.setTypeface(OdString(typeface));
        pStyle = pCatalogue->findByDescriptor(byName, false);
        if (!pStyle)
            return false;
    }
    // Read what is needed before found changes: it may be the descriptor.
    const bool bNoTypeface = descriptor.typeface().isEmpty();
    if (&found != &descriptor)
        found = descriptor;
    found.setFileName(OdString(pStyle->fileName));
    found.setTypeface(OdString(pStyle->faceName));
    if (bNoTypeface) {
        found.setBold(pStyle->bBold);
        found.setItalic(pStyle->bItalic);
        found.setPitchAndFamily(pStyle->pitchAndFamily);
    }
    path = OdString(pStyle->fullPath);
    return true;
}

bool CTqDbRootExtensionImpl::drawText(OdRxObject* /*pDrawContext*/, const OdGePoint3d& /*position*/,
                                      const OdString& /*text*/, const OdGiTextStyle* /*pStyle*/)
{
    return false;
}

bool CTqDbRootExtensionImpl::drawText(OdRxObject* /*pDrawContext*/,
                                      const OdGePoint3d& /*position*/,
                                      const OdGeVector3d& /*normal*/,
                                      const OdGeVector3d& /*direction*/, const OdChar* /*pText*/,
                                      int /*nLength*/, bool /*bRaw*/,
                                      const OdGiTextStyle* /*pStyle*/)
{
    return false;
}

OdRxObject* CTqDbRootExtensionImpl::GetTqTextEngine()
{
    return nullptr;
}

CTqDbRootExtension::ttf CTqDbRootExtensionImpl::GetFallbackFont(const OdRxObject* /*pFont*/,
                                                                const OdRxObject* /*pBigFont*/,
                                                                const OdChar* /*pText*/,
                                                                int /*nLength*/, bool /*bRaw*/)
{
    static const ttf kNoFont;
    return kNoFont;
}
