#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the options for packing a drawing with its dependent files. The
// profile's container owns the group; one getter and setter per value, generated from the
// preference table.
class CTqPreferencesPackAndGo
{
public:
    virtual ~CTqPreferencesPackAndGo();

#define TQ_PREFERENCES_PackAndGo TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
