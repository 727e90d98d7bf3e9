#include "TqNewCommand.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>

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
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    // The new-drawing modes are the measurement: 1 English, 0 metric;
    // MEASUREINIT says 0 for English.
    const unsigned long mode = pHost && pHost->getMEASUREINIT() != 0 ? 0 : 1;
    if (!pManager->NewDocument(CTqString(templatePath), mode, OdString(), CTqString()))
        WriteLine(Text("The new drawing could not be made."));
}
