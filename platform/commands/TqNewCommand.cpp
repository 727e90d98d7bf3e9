#include "TqNewCommand.h"

#include <kernel/TqDocumentManager.h>

CTqNewCommand::CTqNewCommand() : CTqFileCommand(OD_T("_NEW"), OD_T("NEW"), kRunsWithoutDocument)
{
}

void CTqNewCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    CTqDocumentManager* pManager = DocumentManager();
    if (!pManager)
        return;
    QString templatePath;
    QString filter;
    if (!AskFileName(false, Text("Select template"), QString(), templatePath, filter))
        return;
    NewDrawingFrom(templatePath);
}
