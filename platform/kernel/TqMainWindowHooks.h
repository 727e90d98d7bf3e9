#pragma once

#include <kit/TqExport.h>

// What the application hangs on its main window, so that the window need
// not know the application object.

// Opens the drawings named at the program's start (or what a start without
// them begins with); the main window runs it once it is shown. The
// application object sets it while it exists. null: the window opens
// nothing.
using TqStartupDrawingsFunction = void (*)();
TQ_EXPORT void TqSetStartupDrawings(TqStartupDrawingsFunction function);
TQ_EXPORT TqStartupDrawingsFunction TqGetStartupDrawings();
