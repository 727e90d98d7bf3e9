#pragma once

#include "TqBuiltInCommand.h"

// "_SETVAR": sets a variable of the drawing or the program by name. Typed as
// SETVAR it asks for the name first; reached by typing a variable's name as
// a command it takes the name from the token that ran it. It then asks for
// the new value with the request of the variable's kind (integer, real,
// angle, point or text), the current value the default, so typed text and
// values sent by a program answer it alike, and sets it by name through the
// drawing, so the variable's own rule decides. An unknown name or a refused
// value leaves the variable as it was, says why and fails the command, so a
// script or program that sent it stops there. Transparent.
class CTqSetVarCommand : public CTqBuiltInCommand
{
public:
    CTqSetVarCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
