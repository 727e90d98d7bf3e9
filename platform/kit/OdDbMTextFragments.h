#pragma once

#include "TqExport.h"

// Whether the kit joins neighbouring text fragments of the same format into
// one when it breaks multi-line text into fragments. On unless the host
// switches it off; one switch for the whole process.
TQ_EXPORT void oddbSetEnableMergeMTextFragments(bool bEnable);
TQ_EXPORT bool oddbGetEnableMergeMTextFragments();
