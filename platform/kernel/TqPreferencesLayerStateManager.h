#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: layer states. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesLayerStateManager
{
public:
    virtual ~CTqPreferencesLayerStateManager();

#define TQ_PREFERENCES_LayerStateManager TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
