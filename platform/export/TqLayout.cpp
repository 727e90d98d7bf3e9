#include "TqLayout.h"

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqPlotSettingsManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdResBuf.h>

#include <utility>

namespace {

// The print settings a layout keeps in its groups: margins (40 left, 41
// bottom, 42 right, 43 top), paper size (44, 45), paper units (72) and
// rotation (73), all inside the print-settings subclass.
bool ReadStoredSettings(const OdDbObjectId& layoutId, OdDbPlotSettings& settings)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return false;
    OdDbResBufDxfFiler filer(layoutId.database());
    pLayout->dxfOutFields(&filer);
    double margins[4] = {0.0, 0.0, 0.0, 0.0};
    double size[2] = {0.0, 0.0};
    bool bInSettings = false;
    for (OdResBufPtr pGroup = filer.result(); !pGroup.isNull(); pGroup = pGroup->next()) {
        const int code = pGroup->restype();
        if (code == 100) {
            bInSettings = pGroup->getString() == OdString(L"AcDbPlotSettings");
            continue;
        }
        if (!bInSettings)
            continue;
        if (code >= 40 && code <= 43)
            margins[code - 40] = pGroup->getDouble();
        else if (code == 44 || code == 45)
            size[code - 44] = pGroup->getDouble();
        else if (code == 72)
            settings.setPlotPaperUnits(
                static_cast<OdDbPlotSettings::PlotPaperUnits>(pGroup->getInt16()));
        else if (code == 73)
            settings.setPlotRotation(
                static_cast<OdDbPlotSettings::PlotRotation>(pGroup->getInt16() & 3));
    }
    settings.setPlotPaperMargins(margins[0], margins[1], margins[2], margins[3]);
    settings.setPlotPaperSize(size[0], size[1]);
    return size[0] > 0.0 && size[1] > 0.0;
}

CTqLayout::Reader& reader()
{
    static CTqLayout::Reader s_reader;
    return s_reader;
}

} // namespace

CTqLayout::CTqLayout(const OdDbObjectId& layoutId)
{
    Read(layoutId);
}

CTqLayout::CTqLayout(const CTqString& name, OdDbDatabase* pDb)
{
    if (!pDb) {
        const CTqDocument* pDocument = ACTIVE_DOCUMENT();
        pDb = pDocument ? pDocument->baseDatabase() : nullptr;
    }
    Read(pDb ? pDb->findLayoutNamed(name) : OdDbObjectId());
}

void CTqLayout::Read(const OdDbObjectId& layoutId)
{
    m_bValid = reader() ? reader()(layoutId, m_settings) : ReadStoredSettings(layoutId, m_settings);
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return;
    m_settings.setPlotSettingsName(pLayout->getLayoutName());
    m_settings.setModelType(pLayout->modelType());
    if (const CTqPlotSettingsManager* pManager = CTqPlotSettingsManager::GetManager())
        m_settings.setActiveConfigurationName(pManager->GetActivePrintConfiguration(layoutId));
}

void CTqLayout::SetReader(Reader newReader)
{
    reader() = std::move(newReader);
}
