#pragma once

#include <kit/TqExport.h>

#include "TqPreferencesPlotSettingsImpl.h"

// The plot settings remembered for every sheet layout, kept in the settings
// group "preferences_plotsettings_paper".
class TQ_EXPORT CTqPaperSpacePreferencesPlotSettingsImpl : public CTqPreferencesPlotSettingsImpl
{
public:
    static const CTqString s_GroupName;

    void Load(CTqSettingsImpl* pSettings) { LoadGroup(pSettings, s_GroupName); }
    void Save(CTqSettingsImpl* pSettings) { SaveGroup(pSettings, s_GroupName); }
};
