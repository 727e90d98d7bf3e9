#pragma once

#include "TqFileCommand.h"

// NEW: a new drawing from the template chosen in the file dialog, in the
// units MEASUREINIT gives; a template that cannot be read gives the drawing
// of no template. Runs when no document is open.
class CTqNewCommand : public CTqFileCommand
{
public:
    CTqNewCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
