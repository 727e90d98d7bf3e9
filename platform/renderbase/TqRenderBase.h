#pragma once

#include <kit/TqExport.h>

// The render library's start and stop. Starts nest: the library is up from
// the first start until the stop that matches it; a stop without a start
// does nothing.
TQ_EXPORT void InitializeTqRenderBase();
TQ_EXPORT void UninitializeTqRenderBase();
// Whether a start is in force.
TQ_EXPORT bool IsTqRenderBaseInitialized();
// How many starts are in force.
TQ_EXPORT int TqRenderBaseStartDepth();
