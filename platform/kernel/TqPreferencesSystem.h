#pragma once

#include <kit/TqExport.h>

#include "TqPreferencesAccessors.h"

// A preference group of a profile: general program behaviour. The profile's container owns the
// group; one getter and setter per value, generated from the preference table.
class TQ_EXPORT CTqPreferencesSystem
{
public:
    virtual ~CTqPreferencesSystem();

#define TQ_PREFERENCES_System TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>

    // Whether drawings open as separate top-level windows. The mode is the
    // same for every profile; a new value takes effect at the next start.
    virtual bool GetTopLevelMode() const = 0;
    virtual void SetTopLevelMode(const bool& value) = 0;
};
