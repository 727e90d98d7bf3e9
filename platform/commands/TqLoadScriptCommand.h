#pragma once

#include "TqFileCommand.h"

// LOADSCRIPT: asks for a script file (in the file dialog while FILEDIA is
// on, else typed at the command line; a name that follows the command in
// its input is taken without asking) and leaves it to the document's
// script engine, which runs it once this command has ended. A file that
// cannot be opened is reported and nothing runs.
class CTqLoadScriptCommand : public CTqFileCommand
{
public:
    CTqLoadScriptCommand();
    void execute(OdEdCommandContext* pCmdCtx) override;
};
