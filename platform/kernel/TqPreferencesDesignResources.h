#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the design-resources browser. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesDesignResources
{
public:
    virtual ~CTqPreferencesDesignResources();

#define TQ_PREFERENCES_DesignResources TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
