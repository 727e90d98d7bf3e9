#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: point entry. The profile's container owns the group; one getter
// and setter per value, generated from the preference table.
class CTqPreferencesEnterpoint
{
public:
    virtual ~CTqPreferencesEnterpoint();

#define TQ_PREFERENCES_Enterpoint TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
