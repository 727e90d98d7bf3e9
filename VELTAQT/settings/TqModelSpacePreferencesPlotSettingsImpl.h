#pragma once

#include <kit/TqExport.h>

#include "TqPreferencesPlotSettingsImpl.h"

// The plot settings remembered for the model layout, kept in the settings
// group "preferences_plotsettings_model".
class TQ_EXPORT CTqModelSpacePreferencesPlotSettingsImpl : public CTqPreferencesPlotSettingsImpl
{
public:
    static const CTqString s_GroupName;

    void Load(CTqSettingsImpl* pSettings) { LoadGroup(pSettings, s_GroupName); }
    void Save(CTqSettingsImpl* pSettings) { SaveGroup(pSettings, s_GroupName); }
};
