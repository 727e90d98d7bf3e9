#pragma once

#include "OdGeTol.h"

// Process-wide geometry settings. gTol is the default of every isEqualTo and
// of == and != on points and vectors.
struct OdGeContext
{
    static OdGeTol gTol;
};
