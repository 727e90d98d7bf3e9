#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the dimension palette. The profile's container owns the group;
// one getter and setter per value, generated from the preference table.
class CTqPreferencesDimensionPalette
{
public:
    virtual ~CTqPreferencesDimensionPalette();

#define TQ_PREFERENCES_DimensionPalette TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
