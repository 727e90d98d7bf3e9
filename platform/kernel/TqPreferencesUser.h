#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the user's input habits. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesUser
{
public:
    virtual ~CTqPreferencesUser();

#define TQ_PREFERENCES_User TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
