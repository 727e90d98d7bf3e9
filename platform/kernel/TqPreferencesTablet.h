#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the tablet configuration: eighteen texts the program keeps
// without interpreting them. The profile's container owns the group; one getter and setter per
// value, generated from the preference table.
class CTqPreferencesTablet
{
public:
    virtual ~CTqPreferencesTablet();

#define TQ_PREFERENCES_Tablet TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
