#pragma once

#include "TqFileCommand.h"

// The save commands. QSAVE saves a drawing under its own name and asks for
// one only when it has none or is read-only; SAVE and SAVEAS always ask,
// offering the drawing's name, and the drawing then belongs to the file
// saved; SAVEALL saves every open drawing, asking for the names they lack.
// A saved drawing counts as unchanged. Failures are said by the save.
class CTqSaveCommand : public CTqFileCommand
{
public:
    enum class Kind { Save, SaveAs, QuickSave, SaveAll };

    explicit CTqSaveCommand(Kind kind);
    void execute(OdEdCommandContext* pCmdCtx) override;

private:
    Kind m_kind;
};
