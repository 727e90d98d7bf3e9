#pragma once

#include "TqPreferenceAccess.h"

#include <kernel/TqPreferencesEntityMove.h>

class CTqSettingsImpl;

// The "preferences_entmove" group of a profile's preferences. The profile's container constructs,
// loads, saves and applies it; the values and their defaults come from the preference table.
class CTqPreferencesEntityMoveImpl : public CTqPreferencesEntityMove
{
public:
    static const CTqString s_GroupName;

    CTqPreferencesEntityMoveImpl();

#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_DECLARE_ACCESSORS
#include <TqPreferencesTable.inc>

    void Load(CTqSettingsImpl* pSettings);
    void Save(CTqSettingsImpl* pSettings);
    void Apply() {}

private:
#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_DECLARE_MEMBER
#include <TqPreferencesTable.inc>
};
