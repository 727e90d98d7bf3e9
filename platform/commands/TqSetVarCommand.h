#pragma once

#include "TqBuiltInCommand.h"

// "_SETVAR": sets a variable of the drawing or the program by name. Typed as
// SETVAR it asks for the name first; reached by typing a variable's name as
// a command it takes the name from the token that ran it. It then asks for
// the new value, the current one the default, and sets it by name through
// the drawing, so the variable's own rule decides; a refused value leaves
// the variable as it was and says why. Transparent.
class CTqSetVarCommand : public CTqBuiltInCommand
{
public:
    CTqSetVarCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
