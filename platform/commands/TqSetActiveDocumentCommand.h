#pragma once

#include "TqBuiltInCommand.h"

// SETACTIVEDOCUMENT: makes another open drawing the active one, by its
// document number ("_NU" and the number). The main window sends it when the
// user brings a drawing's window forward, so that scripts and the action
// recorder see the switch.
class CTqSetActiveDocumentCommand : public CTqBuiltInCommand
{
public:
    CTqSetActiveDocumentCommand();
    // An unknown option or a number no open drawing has is said on the
    // command line and the active drawing stays.
    void execute(OdEdCommandContext* pCmdCtx) override;
};
