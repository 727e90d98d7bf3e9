#pragma once

#include "TqExport.h"

#include "OdGeTol.h"

// Process-wide geometry settings. gTol is the default of every isEqualTo and
// of == and != on points and vectors.
struct TQ_EXPORT OdGeContext
{
    static OdGeTol gTol;
};
