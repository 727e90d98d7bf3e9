#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the drafting aids: the snap marker and the annotation auto-
// scale values of the model and of the sheet layouts. The profile's container owns the group; one
// getter and setter per value, generated from the preference table.
class CTqPreferencesDrafting
{
public:
    virtual ~CTqPreferencesDrafting();

#define TQ_PREFERENCES_Drafting TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
