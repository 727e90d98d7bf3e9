#pragma once

class QWidget;

// What the application hangs on its main window, so that the window need
// not know the application object.

// Told each time a main window registers (SetTqMainWindow with a window,
// not with null): what waited for a window to post to gets its turn then.
// The application's queue of posted expressions sets it once it has to
// wait. null: nobody is told.
using TqMainWindowListener = void (*)(QWidget* pWindow);
void TqSetMainWindowListener(TqMainWindowListener listener);
TqMainWindowListener TqGetMainWindowListener();

// Opens the drawings named at the program's start (or what a start without
// them begins with); the main window runs it once it is shown. The
// application object sets it while it exists. null: the window opens
// nothing.
using TqStartupDrawingsFunction = void (*)();
void TqSetStartupDrawings(TqStartupDrawingsFunction function);
TqStartupDrawingsFunction TqGetStartupDrawings();
