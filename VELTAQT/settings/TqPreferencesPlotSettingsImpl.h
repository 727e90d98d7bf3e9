#pragma once

#include <kit/TqExport.h>

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesPlotSettings.h>

class CTqSettingsImpl;

// The values of a remembered plot settings group, shared by the model and the
// sheet groups, which differ only in their settings group. ShadePlot is held
// in memory only: Load and Save leave it alone.
class TQ_EXPORT CTqPreferencesPlotSettingsImpl : public CTqPreferencesPlotSettings
{
public:
#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    void Apply() {}

protected:
    CTqPreferencesPlotSettingsImpl();
    void LoadGroup(CTqSettingsImpl* pSettings, const CTqString& group);
    void SaveGroup(CTqSettingsImpl* pSettings, const CTqString& group);

private:
#define TQ_PREFERENCES_PlotSettings TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
