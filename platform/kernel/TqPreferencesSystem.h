#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: general program behaviour. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesSystem
{
public:
    virtual ~CTqPreferencesSystem();

#define TQ_PREFERENCES_System TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
