#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: drawing-standards checking. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesDwgStandards
{
public:
    virtual ~CTqPreferencesDwgStandards();

#define TQ_PREFERENCES_DwgStandards TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
