#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: printing and plot stamps. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesOutput
{
public:
    virtual ~CTqPreferencesOutput();

#define TQ_PREFERENCES_Output TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
