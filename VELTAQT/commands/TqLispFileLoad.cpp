#include "TqLispFileLoad.h"

#include "TqCommandDocument.h"
#include "TqLISPKernelImpl.h"

#include <kernel/TqLispString.h>
#include <kernel/TqResult.h>

bool TqLoadLispFile(CTqDocument* pDocument, const CTqString& fileName)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    CTqLISPKernelImpl* pLisp = pCommandDocument ? pCommandDocument->GetLISPProcessor() : nullptr;
    if (!pLisp || !pLisp->GetTqLisp())
        return false;
    OdResBufPtr pResult;
    pLisp->ExecuteLISP(TqLispLoadExpression(fileName), pResult, false);
    return pLisp->GetLastOutcome() == TqResult::kSuccess;
}
