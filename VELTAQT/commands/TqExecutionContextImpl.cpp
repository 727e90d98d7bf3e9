#include "TqExecutionContextImpl.h"

#include "TqCommandDocument.h"
#include "TqSendCommand.h"
#include "commands/TqScriptEngineImpl.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqResult.h>

namespace {

OdResBufPtr resultOfType(int type)
{
    return OdResBuf::newRb(type);
}

CTqScriptEngine* scriptEngineOf(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    return pCommandDocument ? pCommandDocument->GetTqScriptEngine() : nullptr;
}

bool isScriptRunning(CTqDocument* pDocument)
{
    CTqScriptEngine* pEngine = scriptEngineOf(pDocument);
    return pEngine && pEngine->IsActive();
}

// Sends the lines of a script that a switch of drawings left unread to the
// drawing now active. They stay script input there: a failure still ends
// them, and they go into none of its histories.
OdResBufPtr sendScriptRest(CTqDocument* pDocument, const OdResBufPtr& pRest)
{
    CTqScriptEngine* pEngine = scriptEngineOf(pDocument);
    const bool bWasActive = pEngine && pEngine->IsActive();
    if (pEngine)
        pEngine->SetActive(true);
    const OdResBufPtr pResult = TqSendCommand(true, pDocument, nullptr, pRest);
    if (pEngine)
        pEngine->SetActive(bWasActive);
    return pResult;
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
            pResult = resultOfType(TqResult::kError);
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
            pResult = sendScriptRest(pActive, pRest);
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
