#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the options for opening and saving drawings. The profile's
// container owns the group; one getter and setter per value, generated from the preference table.
class CTqPreferencesOpenSave
{
public:
    virtual ~CTqPreferencesOpenSave();

#define TQ_PREFERENCES_OpenSave TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
