#include "TqLayoutControl.h"

#include <atomic>

namespace {

std::atomic<bool> s_bPrintConfigurations{false};
std::atomic<CTqLayoutControl::SettingsCallback> s_settingsCallback{nullptr};

} // namespace

void CTqLayoutControl::SetFeaturePrintConfigurations(bool bEnabled, SettingsCallback callback)
{
    s_bPrintConfigurations = bEnabled;
    s_settingsCallback = callback;
}

bool CTqLayoutControl::IsFeaturePrintConfigurations()
{
    return s_bPrintConfigurations;
}

CTqLayoutControl::SettingsCallback CTqLayoutControl::GetSettingsCallback()
{
    return s_settingsCallback;
}
