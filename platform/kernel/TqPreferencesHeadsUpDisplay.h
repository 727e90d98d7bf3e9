#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the heads-up display. The profile's container owns the group;
// one getter and setter per value, generated from the preference table.
class CTqPreferencesHeadsUpDisplay
{
public:
    virtual ~CTqPreferencesHeadsUpDisplay();

#define TQ_PREFERENCES_HeadsUpDisplay TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
