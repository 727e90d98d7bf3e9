#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: moving entities. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesEntityMove
{
public:
    virtual ~CTqPreferencesEntityMove();

#define TQ_PREFERENCES_EntityMove TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
