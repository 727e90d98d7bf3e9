#pragma once

// The render library's start and stop. Starts nest: the library is up from
// the first start until the stop that matches it; a stop without a start
// does nothing.
void InitializeTqRenderBase();
void UninitializeTqRenderBase();
// Whether a start is in force.
bool IsTqRenderBaseInitialized();
// How many starts are in force.
int TqRenderBaseStartDepth();
