#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: command-line completion. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesAutocomplete
{
public:
    virtual ~CTqPreferencesAutocomplete();

#define TQ_PREFERENCES_Autocomplete TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
