#include "TqOpenCommand.h"

#include <kit/OdError.h>

#include <kernel/TqDocumentManager.h>
#include <kernel/TqDocumentRequest.h>

namespace {

// The open mode of the program's own requests.
constexpr int kOpenRequest = 32;

} // namespace

CTqOpenCommand::CTqOpenCommand()
    : CTqFileCommand(OD_T("_OPEN"), OD_T("OPEN"), kRunsWithoutDocument)
{
}

void CTqOpenCommand::execute(OdEdCommandContext* /*pCmdCtx*/)
{
    CTqDocumentManager* pManager = DocumentManager();
    if (!pManager)
        return;
    QString path;
    QString filter;
    if (!AskFileName(false, Text("Select File"), QString(), path, filter))
        throw OdEdCancel();
    // A drawing that cannot be read has been refused in the reader's own
    // words already; the command fails, so that a script does not go on
    // in a drawing it did not open.
    CTqDocumentRequest request;
    request.mode = kOpenRequest;
    if (!pManager->OpenDocument(CTqString(path), nullptr,
                                reinterpret_cast<unsigned long>(&request), OdString()))
        throw OdError(eCantOpenFile);
}
