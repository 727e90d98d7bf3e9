#include "TqPlotSettingsManager.h"

#include <kit/OdDbLayout.h>

namespace {

CTqPlotSettingsManager* s_pManager = nullptr;

} // namespace

CTqPlotSettingsManager::~CTqPlotSettingsManager()
{
    if (s_pManager == this)
        s_pManager = nullptr;
}

CTqPlotSettingsManager* CTqPlotSettingsManager::GetManager()
{
    return s_pManager;
}

void CTqPlotSettingsManager::SetManager(CTqPlotSettingsManager* pManager)
{
    s_pManager = pManager;
}

bool CTqPlotSettingsManager::HasSettings(const OdDbDatabase* pDb,
                                         const CTqString& layoutName) const
{
    return m_settings.count(Key(pDb, layoutName.toQString())) != 0;
}

CTqPlotSettingsManager::Settings CTqPlotSettingsManager::GetSettings(
    const OdDbDatabase* pDb, const CTqString& layoutName) const
{
    const auto it = m_settings.find(Key(pDb, layoutName.toQString()));
    return it == m_settings.end() ? Settings() : it->second;
}

void CTqPlotSettingsManager::RemoveSettings(const OdDbDatabase* pDb, const CTqString& layoutName)
{
    m_settings.erase(Key(pDb, layoutName.toQString()));
}

void CTqPlotSettingsManager::StoreSettings(const OdDbObjectId& layoutId, const Settings& settings)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
    if (pLayout.isNull())
        return;
    m_settings[Key(layoutId.database(), CTqString(pLayout->getLayoutName()).toQString())] = settings;
}

std::vector<CTqString> CTqPlotSettingsManager::GetLayoutNames(const OdDbDatabase* pDb) const
{
    std::vector<CTqString> names;
    for (auto it = m_settings.lower_bound(Key(pDb, QString()));
         it != m_settings.end() && it->first.first == pDb; ++it)
        names.emplace_back(it->first.second);
    return names;
}

CTqString CTqPlotSettingsManager::GetActivePrintConfiguration(const OdDbObjectId& layoutId) const
{
    const auto it = m_activeConfigurations.find(layoutId);
    return it == m_activeConfigurations.end() ? CTqString() : it->second;
}

void CTqPlotSettingsManager::SetActivePrintConfiguration(const OdDbObjectId& layoutId,
                                                         const CTqString& name)
{
    if (name.isEmpty())
        m_activeConfigurations.erase(layoutId);
    else
        m_activeConfigurations[layoutId] = name;
}
