#pragma once

#include "TqBuiltInCommand.h"

// LOCKINTERFACE: sets LOCKUI, which toolbars and palettes are locked in
// place, to the number given. Sent by the main window's lock toggles, also
// while another command runs.
class CTqLockInterfaceCommand : public CTqBuiltInCommand
{
public:
    CTqLockInterfaceCommand();
    // A value that is no number, or one LOCKUI refuses, is said on the
    // command line and LOCKUI keeps its value.
    void execute(OdEdCommandContext* pCmdCtx) override;
};
