#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the hatch tool's gradient colour. The profile's container owns
// the group; one getter and setter per value, generated from the preference table.
class CTqPreferencesHatch
{
public:
    virtual ~CTqPreferencesHatch();

#define TQ_PREFERENCES_Hatch TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
