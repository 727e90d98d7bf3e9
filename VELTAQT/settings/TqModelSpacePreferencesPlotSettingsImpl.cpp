#include "TqModelSpacePreferencesPlotSettingsImpl.h"

const CTqString CTqModelSpacePreferencesPlotSettingsImpl::s_GroupName =
    tqPreferenceGroupName("CTqModelSpacePreferencesPlotSettingsImpl");
