#include "TqPreferencesPlotSettings.h"

CTqPreferencesPlotSettings::~CTqPreferencesPlotSettings() = default;
