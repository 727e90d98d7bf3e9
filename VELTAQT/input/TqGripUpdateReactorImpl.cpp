#include "TqGripUpdateReactorImpl.h"

#include "TqMainSelectionSet.h"

#include <commands/TqCommandDocument.h>

#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqSystemServices.h>

#include <kit/OdEdCommand.h>

namespace {

CTqDocument* activeDocument()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? pManager->GetActiveDocument() : nullptr;
}

} // namespace

void CTqGripUpdateReactorImpl::commandEnded(OdEdCommand* pCommand, OdEdCommandContext* pContext)
{
    CTqDocument* pDocument = dynamic_cast<CTqDocument*>(pContext);
    if (!pDocument)
        pDocument = activeDocument();
    CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
    if (!pCommands)
        return;
    CTqMainSelectionSet* pSet = pCommands->GetTqMainSelectionSet();
    if (!pSet)
        return;

    const CTqCommandToken* pToken = pCommands->GetActiveCommandToken();
    const unsigned depth = pCommands->GetCommandStackDepth();
    // A transparent command inside another one leaves the outer command's
    // selection alone; inside LISP the expression is the outer level.
    const bool bOutermost = depth == 1 || (depth >= 2 && pCommands->IsLISPActive());
    const bool bKeeps = pCommand && (pCommand->flags() & OdEdCommand::kKeepsPickfirst) != 0;
    if (pToken && pToken->IsPickfirstUsed() && !bKeeps && bOutermost
        && !pToken->IsLISPRegisteredCommand())
        pSet->Clear();
    pSet->SetRemoveMode(false);
}
