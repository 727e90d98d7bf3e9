#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: selection habits. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesSelection
{
public:
    virtual ~CTqPreferencesSelection();

#define TQ_PREFERENCES_Selection TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
