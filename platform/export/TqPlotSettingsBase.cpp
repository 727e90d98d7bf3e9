#include "TqPlotSettingsBase.h"

#include <kernel/TqPlotSettingsManager.h>

#include <kit/OdDbDatabase.h>
#include <kit/OdDbLayout.h>

#include <atomic>

namespace {

std::atomic<int> s_nDefaultStorageType{CTqPlotSettingsBase::kFolderStorage};

} // namespace

int CTqPlotSettingsBase::defaultStorageType()
{
    return s_nDefaultStorageType;
}

void CTqPlotSettingsBase::SetDefaultStorageType(int storageType)
{
    s_nDefaultStorageType = storageType;
}

CTqPlotSettingsList CTqPlotSettingsBase::availablePlotSettings(bool bModelOnly, OdDbDatabase* pDb)
{
    const CTqPlotSettingsManager* pManager = CTqPlotSettingsManager::GetManager();
    if (!pDb || !pManager)
        return CTqPlotSettingsList();
    std::vector<CTqPlotSettings> items;
    for (const CTqString& name : pManager->GetLayoutNames(pDb)) {
        const OdDbLayoutPtr pLayout =
            OdDbLayout::cast(pDb->findLayoutNamed(name).openObject().get());
        const bool bModel = !pLayout.isNull() && pLayout->modelType();
        if (bModelOnly && !bModel)
            continue;
        CTqPlotSettings settings;
        settings.setPlotSettingsName(name);
        settings.setModelType(bModel);
        items.push_back(settings);
    }
    return CTqPlotSettingsList(std::move(items));
}
