#pragma once

#include "TqBuiltInCommand.h"

// HELP: opens the program's help at its index. The command the parser runs
// for an empty line when no command ran before.
class CTqHelpCommand : public CTqBuiltInCommand
{
public:
    // "_HELP"; runs transparently and repeats no better than a single run
    // does.
    CTqHelpCommand();
    // The help that cannot be opened is said on the command line.
    void execute(OdEdCommandContext* pCmdCtx) override;
};
