#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the dynamic-input tooltips. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesDynamicInputs
{
public:
    virtual ~CTqPreferencesDynamicInputs();

#define TQ_PREFERENCES_DynamicInputs TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
