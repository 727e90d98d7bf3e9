#pragma once

#include <kit/TqExport.h>

#include <kernel/TqModule.h>

// Tidies the pickfirst set when a command ends: a command that took the
// user's selection used it up, so the selection goes (unless the command
// says it keeps it), and the set is back in adding mode after every
// command. One exists for the program, registered with the kit editor at
// kit start; it keeps no state of its own.
class TQ_EXPORT CTqGripUpdateReactorImpl : public CTqEditorReactor
{
public:
    // The document is the one the command ran in (pContext), else the
    // active one. Its main set is emptied when the command's token took the
    // pickfirst set, the command has no kKeepsPickfirst flag, the command
    // is outermost (or runs inside LISP) and no LISP program defined it.
    void commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pContext) override;
};
