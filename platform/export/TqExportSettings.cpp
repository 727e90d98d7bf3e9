#include "TqExportSettings.h"

#include <utility>

namespace {

CTqExportSettings::Watcher& shadePlotWatcher()
{
    static CTqExportSettings::Watcher s_watcher;
    return s_watcher;
}

} // namespace

CTqExportSettings::ShadePlotType CTqExportSettings::SetupShadePlotType(OdGsDevice* pDevice,
                                                                       const OdDbObjectId& layoutId,
                                                                       const OdDbLayout* pLayout)
{
    if (shadePlotWatcher())
        shadePlotWatcher()(pDevice, layoutId, pLayout);
    return kAsDisplayed;
}

void CTqExportSettings::SetShadePlotWatcher(Watcher watcher)
{
    shadePlotWatcher() = std::move(watcher);
}
