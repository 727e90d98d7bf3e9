#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: the in-place OLE editor. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesOLEEditor
{
public:
    virtual ~CTqPreferencesOLEEditor();

#define TQ_PREFERENCES_OLEEditor TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
