#include "TqPlotSettingsBase.h"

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
