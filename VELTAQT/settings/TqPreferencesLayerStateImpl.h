#pragma once

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesLayerStateManager.h>

class CTqSettingsImpl;

// The "preferences_layerstate" group of a profile's preferences. The profile's container
// constructs, loads, saves and applies it; the values and their defaults come from the preference
// table.
class CTqPreferencesLayerStateImpl : public CTqPreferencesLayerStateManager
{
public:
    static const CTqString s_GroupName;

    CTqPreferencesLayerStateImpl();

#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    void Apply() {}

private:
#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
