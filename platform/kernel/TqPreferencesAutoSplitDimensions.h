#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: automatic splitting of dimensions. The profile's container owns
// the group; one getter and setter per value, generated from the preference table.
class CTqPreferencesAutoSplitDimensions
{
public:
    virtual ~CTqPreferencesAutoSplitDimensions();

#define TQ_PREFERENCES_AutoSplitDimensions TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
