#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the layer palette. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesLayerPallete
{
public:
    virtual ~CTqPreferencesLayerPallete();

#define TQ_PREFERENCES_LayerPallete TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
