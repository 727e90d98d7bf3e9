#pragma once

// Starts and stops the graphics system. Calls nest like odInitialize: only
// the first start and the last stop count as such; a stop without a start
// does nothing.
// TODO(rendering): the graphics system's own state; it keeps none yet
// beyond being started.
void odgsInitialize();
void odgsUninitialize();
bool odgsIsInitialized();
