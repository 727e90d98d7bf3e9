#include "TqCloseCommand.h"

#include <kernel/TqDocument.h>

#include <kit/OdSmartPtr.h>

#include <vector>

CTqCloseCommand::CTqCloseCommand(bool bAll)
    : CTqFileCommand(bAll ? OD_T("_CLOSEALL") : OD_T("_CLOSE"),
                     bAll ? OD_T("CLOSEALL") : OD_T("CLOSE"), bAll ? kRunsWithoutDocument : 0),
      m_bAll(bAll)
{
}

void CTqCloseCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    std::vector<OdSmartPtr<CTqDocument>> documents;
    if (m_bAll)
        documents = OpenDocuments();
    else if (CTqDocument* pDocument = CommandDocument())
        documents.emplace_back(pDocument);
    for (const OdSmartPtr<CTqDocument>& pDocument : documents) {
        if (SaveChangesBeforeClosing(pDocument.get()) == Answer::Cancelled)
            return;
        CloseWhenIdle(pDocument.get());
    }
}
