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
    // SCRIPT is the same command under a name of its own.
    explicit CTqLoadScriptCommand(const OdChar* globalName = OD_T("_LOADSCRIPT"),
                                  const OdChar* localName = OD_T("LOADSCRIPT"));
    void execute(OdEdCommandContext* pCmdCtx) override;
};
