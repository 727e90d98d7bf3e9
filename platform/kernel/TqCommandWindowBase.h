#pragma once

#include <kit/TqExport.h>

#include "TqCommandWindowContext.h"

class CTqDocument;

// The command window as the kernel and the shell's other subsystems see it:
// each document's current line, the output written to it, and the switch
// that postpones the shown document's output. The shell's command window
// implements it; the main window hands it out.
class TQ_EXPORT CTqCommandWindowBase
{
public:
    virtual ~CTqCommandWindowBase();

    // The line state of the document the window shows; null while it shows
    // none.
    virtual CTqCommandWindowContext* GetContext() = 0;
    // The line state of pDocument, made on first use; null for no document.
    virtual CTqCommandWindowContext* GetContext(const CTqDocument* pDocument) = 0;
    // The document the window shows; null while it shows none. Not const:
    // what is typed in the window is sent to it.
    virtual CTqDocument* GetTqDocument() const = 0;
    // Shows pDocument's line and history (null: none).
    virtual void SwitchDocumentContext(CTqDocument* pDocument) = 0;
    // Writes prompt or output text for a document: finished lines go to its
    // history, the rest stays on its current line.
    virtual void AddPrompt(const CTqString& text, const CTqDocument* pDocument) = 0;
    // The document's line holds typed text, taken or not (false for no
    // document): what was typed was shown already and is not echoed again.
    virtual bool HasLiteralInput(const CTqDocument* pDocument) = 0;
    // Redraws the command line from the shown document's line; a quiet
    // redraw does not report the text it puts back as typed.
    virtual void UpdateCommandLine(bool bQuiet) = 0;
    // Switches postponement of the shown document's output on or off;
    // switching it off writes what was gathered. Nothing happens while no
    // document is shown.
    virtual void EnablePostponedOutput(bool bOn) = 0;
};

// The main window's command window, as the main window registers it; null
// while there is none. Subsystems reach it here, not through the window.
TQ_EXPORT CTqCommandWindowBase* GetTqCommandWindow();
TQ_EXPORT void SetTqCommandWindow(CTqCommandWindowBase* pCommandWindow);
