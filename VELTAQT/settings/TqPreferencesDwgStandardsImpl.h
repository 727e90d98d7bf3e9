#pragma once

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesDwgStandards.h>

class CTqSettingsImpl;

// The "preferences_dwgstandards" group of a profile's preferences. The profile's container
// constructs, loads, saves and applies it; the values and their defaults come from the preference
// table.
class CTqPreferencesDwgStandardsImpl : public CTqPreferencesDwgStandards
{
public:
    static const CTqString s_GroupName;

    CTqPreferencesDwgStandardsImpl();

#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    void Apply() {}

private:
#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
