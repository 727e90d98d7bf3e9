#pragma once

#include "TqBuiltInCommand.h"

// The undo commands of the active drawing. UNDO asks how many steps to take
// back (a positive whole number, 1 by default) and undoes that many; U
// undoes one; REDO redoes one. Each step is one command's changes, and the
// drawing itself says which command it undid or redid. With nothing left
// to undo or redo the user is told so. None of them opens an undo step of
// its own: undoing must reach the command before them.
class CTqUndoCommand : public CTqBuiltInCommand
{
public:
    enum class Kind { Undo, U, Redo };

    explicit CTqUndoCommand(Kind kind);
    void execute(OdEdCommandContext* pCmdCtx) override;

private:
    Kind m_kind;
};
