#pragma once

#include "TqPreferencesAccessors.h"

// A preference group of a profile: how the user interface and the drawing views look: layout
// display options, scroll bars and layout tabs, palette delays, colours, the command window's font
// and the icon sizes. The profile's container owns the group; one getter and setter per value,
// generated from the preference table.
class CTqPreferencesDisplay
{
public:
    virtual ~CTqPreferencesDisplay();

#define TQ_PREFERENCES_Display TQ_PREFERENCE_PURE_ACCESSORS
#include <TqPreferencesTable.inc>
};
