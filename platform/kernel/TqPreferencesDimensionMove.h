#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: moving dimensions. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesDimensionMove
{
public:
    virtual ~CTqPreferencesDimensionMove();

#define TQ_PREFERENCES_DimensionMove TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
