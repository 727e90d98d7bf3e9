#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: multileaders. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesMLeaderSettings
{
public:
    virtual ~CTqPreferencesMLeaderSettings();

#define TQ_PREFERENCES_MLeaderSettings TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
