#pragma once

#include "TqCommandWindowContext.h"

// The command window as the kernel and the shell's other subsystems see it:
// the line state of the document it shows and the switch that postpones
// that document's output. The shell's command window implements it; the
// main window hands it out.
class CTqCommandWindowBase
{
public:
    virtual ~CTqCommandWindowBase();

    // The line state of the document the window shows; null while it shows
    // none.
    virtual CTqCommandWindowContext* GetContext() = 0;
    // Switches postponement of the shown document's output on or off;
    // switching it off writes what was gathered. Nothing happens while no
    // document is shown.
    virtual void EnablePostponedOutput(bool bOn) = 0;
};

// The main window's command window, as the main window registers it; null
// while there is none. Subsystems reach it here, not through the window.
CTqCommandWindowBase* GetTqCommandWindow();
void SetTqCommandWindow(CTqCommandWindowBase* pCommandWindow);
