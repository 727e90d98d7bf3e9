#pragma once

#include <kit/TqExport.h>

#include "TqDrawingCommand.h"

// DRAFTINGOPTIONS opens the drafting settings at their first page;
// +DRAFTINGOPTIONS asks which page first (the menus' and keys' form). Both
// run inside another command too.
class TQ_EXPORT CTqDraftingOptionsCommand : public CTqDrawingCommand
{
public:
    explicit CTqDraftingOptionsCommand(bool bAsksPage = false);

protected:
    void Run(OdDbUserIO* pIO, OdDbDatabase* pDb) override;

private:
    bool m_bAsksPage;
};
