#pragma once

#include "TqExport.h"

// Starts and stops the graphics system. Calls nest like odInitialize: only
// the first start and the last stop count as such; a stop without a start
// does nothing.
// TODO(rendering): the graphics system's own state; it keeps none yet
// beyond being started.
TQ_EXPORT void odgsInitialize();
TQ_EXPORT void odgsUninitialize();
TQ_EXPORT bool odgsIsInitialized();
