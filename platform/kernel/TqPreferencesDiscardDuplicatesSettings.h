#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: discarding duplicate objects. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesDiscardDuplicatesSettings
{
public:
    virtual ~CTqPreferencesDiscardDuplicatesSettings();

#define TQ_PREFERENCES_DiscardDuplicatesSettings TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
