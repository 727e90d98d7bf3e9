#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the tool matrix: its view mode and column count. The profile's
// container owns the group; one getter and setter per value, generated from the preference table.
class CTqPreferencesMatrixToolbar
{
public:
    virtual ~CTqPreferencesMatrixToolbar();

#define TQ_PREFERENCES_MatrixToolbar TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
