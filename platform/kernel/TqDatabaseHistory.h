#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqHistoryStack;

// The named histories of one drawing: stacks that commands look up by name.
class TQ_EXPORT CTqDatabaseHistory
{
public:
    virtual ~CTqDatabaseHistory();

    // The stack stored under name; null when there is none.
    virtual CTqHistoryStack* Get(const CTqString& name) = 0;
    // Stores stack under name and takes it over.
    virtual void Add(const CTqString& name, CTqHistoryStack* pStack) = 0;
};
