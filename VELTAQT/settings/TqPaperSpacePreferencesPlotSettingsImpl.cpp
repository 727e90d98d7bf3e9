#include "TqPaperSpacePreferencesPlotSettingsImpl.h"

const CTqString CTqPaperSpacePreferencesPlotSettingsImpl::s_GroupName =
    tqPreferenceGroupName("CTqPaperSpacePreferencesPlotSettingsImpl");
