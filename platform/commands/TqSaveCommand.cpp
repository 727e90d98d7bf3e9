#include "TqSaveCommand.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>

namespace {

const OdChar* globalNameOf(CTqSaveCommand::Kind kind)
{
    switch (kind) {
    case CTqSaveCommand::Kind::Save:
        return OD_T("_SAVE");
    case CTqSaveCommand::Kind::SaveAs:
        return OD_T("_SAVEAS");
    case CTqSaveCommand::Kind::QuickSave:
        return OD_T("_QSAVE");
    case CTqSaveCommand::Kind::SaveAll:
        break;
    }
    return OD_T("_SAVEALL");
}

} // namespace

CTqSaveCommand::CTqSaveCommand(Kind kind)
    : CTqFileCommand(globalNameOf(kind), globalNameOf(kind) + 1, 0), m_kind(kind)
{
}

void CTqSaveCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    if (m_kind != Kind::SaveAll) {
        EndAsSaved(SaveDrawing(DatabaseOf(CommandDocument()), m_kind != Kind::QuickSave));
        return;
    }
    // Every drawing is tried; the command fails when one was not saved.
    SaveResult worst = SaveResult::Saved;
    for (const OdSmartPtr<CTqDocument>& pDocument : OpenDocuments()) {
        const SaveResult result = SaveDrawing(DatabaseOf(pDocument.get()), false);
        if (result == SaveResult::Failed || worst == SaveResult::Saved)
            worst = result;
    }
    EndAsSaved(worst);
}
