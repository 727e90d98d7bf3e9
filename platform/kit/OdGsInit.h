#pragma once

// Starts and stops the graphics system. Calls nest like odInitialize: only
// the first start and the last stop count as such; a stop without a start
// does nothing. The graphics system keeps no state of its own yet beyond
// being started.
void odgsInitialize();
void odgsUninitialize();
bool odgsIsInitialized();
