#include "TqPreferencesMLeaderSettings.h"

CTqPreferencesMLeaderSettings::~CTqPreferencesMLeaderSettings() = default;
