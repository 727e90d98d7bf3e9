#pragma once

#include "TqFileCommand.h"

// CLOSE closes the drawing it runs in, CLOSEALL every open drawing. A
// changed drawing is first offered for saving; cancelling that question
// (or a save that fails) keeps the drawing open and, for CLOSEALL, stops
// there. The documents go once the command has ended.
class CTqCloseCommand : public CTqFileCommand
{
public:
    explicit CTqCloseCommand(bool bAll);
    void execute(OdEdCommandContext* pCmdCtx) override;

private:
    bool m_bAll;
};
