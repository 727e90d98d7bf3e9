#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: input history of the command line. The profile's container owns
// the group; one getter and setter per value, generated from the preference table.
class CTqPreferencesInputHistory
{
public:
    virtual ~CTqPreferencesInputHistory();

#define TQ_PREFERENCES_InputHistory TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
