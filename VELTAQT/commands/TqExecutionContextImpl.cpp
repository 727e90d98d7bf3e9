#include "TqExecutionContextImpl.h"

#include "TqCommandDocument.h"
#include "TqSendCommand.h"
#include "commands/TqScriptEngineImpl.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>

namespace {

OdResBufPtr resultOfType(int type)
{
    return OdResBuf::newRb(type);
}

bool isScriptRunning(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    CTqScriptEngineImpl* pEngine =
        pCommandDocument ? pCommandDocument->GetTqScriptEngine() : nullptr;
    return pEngine && pEngine->IsActive();
}

} // namespace

CTqExecutionContextImpl::CTqExecutionContextImpl(CTqExecutionContext::Type type)
    : CTqExecutionContext(type)
{
}

CTqExecutionContextImpl::~CTqExecutionContextImpl() = default;

CTqExpressionParser* CTqExecutionContextImpl::GetTqExpressionParser() const
{
    return m_parsers.empty() ? nullptr : m_parsers.back();
}

OdResBufPtr CTqExecutionContextImpl::Run(CTqExpressionParser* pParser)
{
    if (!pParser)
        return resultOfType(OdResBuf::kRtNone);
    CTqExpressionParser* pPrevious = GetTqExpressionParser();
    m_parsers.push_back(pParser);
    pParser->SetExecutionContext(this);

    OdResBufPtr pResult = resultOfType(OdResBuf::kRtNone);
    CTqDocument* pDocument = pParser->GetTqDocument();
    // Taken once: a script's own commands may end it, and the lines that
    // are left must still follow a switch of drawings.
    const bool bScript = isScriptRunning(pDocument);

    OdResBufPtr pToken;
    while (pParser->GetToken(pToken)) {
        pParser->ProcessToken(pToken, pResult);
        if (pResult.isNull()) {
            pResult = resultOfType(-5001);
            break;
        }
        CTqDocument* pActive = ACTIVE_DOCUMENT();
        if (!bScript || pParser->IsEmpty() || pDocument == pActive)
            continue;
        // A command of the script switched drawings: the lines not read yet
        // go on in the drawing that is active now.
        const OdResBufPtr pRest = pParser->GetBuffer();
        pParser->ClearBuffer();
        if (pPrevious && pPrevious->GetTqDocument() == pActive && pPrevious->IsEmpty())
            pPrevious->SetBuffer(pRest, false);
        else
            pResult = TqSendCommand(true, pActive, nullptr, pRest);
    }

    m_parsers.pop_back();
    delete pParser;

    // Contexts that waited for this run go on; each resume takes its
    // context off the link (a kernel that failed to would loop here).
    while (CTqExecutionContext* pNext = GetNextExecutionContext()) {
        pNext->Resume();
        if (GetNextExecutionContext() == pNext)
            break;
    }
    return pResult;
}
