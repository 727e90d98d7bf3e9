#include "TqSettings.h"

CTqSettings::~CTqSettings() = default;

namespace {

CTqSettings* s_pCurrentSettings = nullptr;

} // namespace

CTqSettings* GetTqCurrentSettings()
{
    return s_pCurrentSettings;
}

void SetTqCurrentSettings(CTqSettings* pSettings)
{
    s_pCurrentSettings = pSettings;
}
