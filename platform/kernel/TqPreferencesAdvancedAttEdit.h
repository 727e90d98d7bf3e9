#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: advanced attribute editing. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class CTqPreferencesAdvancedAttEdit
{
public:
    virtual ~CTqPreferencesAdvancedAttEdit();

#define TQ_PREFERENCES_AdvancedAttEdit TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
