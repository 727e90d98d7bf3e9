#pragma once

#include "TqString.h"

#include <kit/OdGePoint2d.h>

// Expands one row of the generated preference table (TqPreferencesTable.inc)
// into the pure getter and setter of a group interface. Each group interface
// defines TQ_PREFERENCES_<its name> as this macro and includes the table in
// its class body, so that the interfaces and the shell's groups take their
// accessors from the same rows.
#define TQ_PREFERENCE_PURE_ACCESSORS(Name, kind, AccessorType, ...) \
    virtual AccessorType Get##Name() const = 0;                    \
    virtual void Set##Name(const AccessorType& value) = 0;
