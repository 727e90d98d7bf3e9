#pragma once

#include "TqFileCommand.h"

// OPEN: opens the drawing chosen in the file dialog in a document of its
// own (under SDI, in the active one). Runs when no document is open; what
// follows in a script goes on in the opened drawing.
class CTqOpenCommand : public CTqFileCommand
{
public:
    CTqOpenCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
