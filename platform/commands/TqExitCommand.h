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
    // QUIT is the same command under a name of its own.
    explicit CTqExitCommand(const OdChar* globalName = OD_T("_EXIT"),
                            const OdChar* localName = OD_T("EXIT"));
    void execute(OdEdCommandContext* pCmdCtx) override;
};
