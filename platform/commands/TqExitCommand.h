#pragma once

#include "TqFileCommand.h"

// EXIT ends the program: every open drawing is closed, a changed one first
// offered for saving, and then the program exits with code 0. Cancelling a
// question (or a save that fails) stops it: every drawing stays open and
// the command ends cancelled, so whoever asked for the exit (closing the
// main window, the application's quit) knows the program stays.
class CTqExitCommand : public CTqFileCommand
{
public:
    CTqExitCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
