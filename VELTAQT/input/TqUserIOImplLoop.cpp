#include "TqUserIOImpl.h"
#include "TqPendingInputScope.h"
#include "TqInputAnswer.h"

#include "TqModalEventLoop.h"
#include "commands/TqCommandRecords.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryCommand.h>
#include <kernel/TqModalScript.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <QCoreApplication>

namespace {

// What MessageLoop changed for the wait, put back on every way out: the
// parser's white-space setting, the trackers, the document the command
// window shows and the abort switch of a selection being built.
class WaitScope
{
public:
    WaitScope(CTqUserIOImpl* pUserIO, CTqExpressionParser* pParser, bool bIgnoreWhiteSpace)
        : m_pUserIO(pUserIO), m_pParser(pParser)
    {
        if (m_pParser) {
            m_bWhiteSpaceIgnored = m_pParser->IsWhiteSpaceIgnored();
            m_pParser->SetIgnoreWhiteSpace(bIgnoreWhiteSpace);
        }
    }
    ~WaitScope()
    {
        if (m_pSelection && m_pUserIO->GetSelectionSetPtr(1) == m_pSelection)
            m_pSelection->SetIsAbortAllowed(m_bAbortAllowed);
        if (m_pParser)
            m_pParser->SetIgnoreWhiteSpace(m_bWhiteSpaceIgnored);
        if (m_bTrackersPushed)
            m_pUserIO->PopTrackers(m_pTracker, m_pExtra);
        if (m_pWindow)
            m_pWindow->SwitchDocumentContext(m_pShownDocument);
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    // The command window shows the active document during the wait.
    void ShowActiveDocument()
    {
        m_pWindow = GetTqCommandWindow();
        if (!m_pWindow)
            return;
        m_pShownDocument = m_pWindow->GetTqDocument();
        m_pWindow->SwitchDocumentContext(ACTIVE_DOCUMENT());
    }
    void ShowTrackers(CTqTracker* pTracker, const std::vector<CTqTracker*>* pExtra)
    {
        m_pTracker = pTracker;
        m_pExtra = pExtra;
        m_pUserIO->PushTrackers(pTracker, pExtra);
        m_bTrackersPushed = true;
    }
    // A selection being built may be abandoned while the request waits.
    void AllowSelectionAbort()
    {
        m_pSelection = m_pUserIO->GetSelectionSetPtr(1);
        if (!m_pSelection)
            return;
        m_bAbortAllowed = m_pSelection->IsAbortAllowed();
        m_pSelection->SetIsAbortAllowed(true);
    }

private:
    CTqUserIOImpl* m_pUserIO;
    CTqExpressionParser* m_pParser;
    bool m_bWhiteSpaceIgnored = false;
    CTqCommandWindowBase* m_pWindow = nullptr;
    CTqDocument* m_pShownDocument = nullptr;
    bool m_bTrackersPushed = false;
    CTqTracker* m_pTracker = nullptr;
    const std::vector<CTqTracker*>* m_pExtra = nullptr;
    CTqSelectionSetImplPrivate* m_pSelection = nullptr;
    bool m_bAbortAllowed = true;
};


} // namespace

void CTqUserIOImpl::MessageLoop(bool bPointOnPress, bool bPointOnRelease, bool bIgnoreWhiteSpace,
                                CTqTracker* pTracker, OdResBufPtr& pResult,
                                const std::vector<CTqTracker*>* pExtra, bool bNoSuspend)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (pServices && pServices->IsApplicationExiting()) {
        pResult = OdResBuf::newRb(TqResult::kCancel);
        return;
    }
    CTqExpressionParser* pParser = GetParameterParser();
    if (pParser) {
        // With fibers a continuous command's context gives way here until
        // new input resumes it. This kernel has none: the command waits on
        // the caller's stack, in the loop below.
        if (CTqExecutionContext::IsFibersEnabled() && pParser->IsContinuousCommand()
            && !bNoSuspend) {
            if (CTqExecutionContext* pContext = pParser->GetExecutionContext())
                pContext->Suspend();
        }
        OdResBufPtr pToken;
        if (pParser->GetToken(pToken)) {
            pParser->ProcessToken(pToken, pResult);
            return;
        }
    }

    // Nobody is there to answer: the request ends as a cancel instead of
    // waiting for ever, and the script that asked stops there.
    if (CTqTestUtils::IsUnattended()) {
        pResult = OdResBuf::newRb(TqResult::kCancel);
        return;
    }
    WaitScope scope(this, pParser, bIgnoreWhiteSpace);
    if (m_pDocument != ACTIVE_DOCUMENT()) {
        pResult = OdResBuf::newRb(TqResult::kCancel);
        return;
    }
    scope.ShowActiveDocument();
    scope.ShowTrackers(pTracker, pExtra);
    // The wait starts from where the cursor is, not from the last answer.
    if (m_pDocument->GetActiveTqView())
        SetPrimaryPoint(DevicePointToWorld(GetHitTestInfoImpl()->GetDevicePoint()), false);
    scope.AllowSelectionAbort();

    TellTrackers(CTqCustomEvent::kWaitBegins);
    try {
        RunModalLoop(bPointOnPress, bPointOnRelease, pResult);
    } catch (...) {
        // A tracker that saw the wait begin must see it end, or it keeps
        // drawing for a wait that is gone.
        TellTrackers(CTqCustomEvent::kWaitEnds);
        throw;
    }
    TellTrackers(CTqCustomEvent::kWaitEnds);
    // TODO(macros): the action recorder neither records nor plays yet; a
    // cancel will stop the macro it plays, and the result's type is the
    // command's primary interaction result while it records.
}

void CTqUserIOImpl::TellTrackers(int eventType)
{
    CTqCustomEvent event(eventType, m_pDocument);
    InitializeHitTestInfo(m_pDocument->GetActiveTqView(), &event);
    UpdateTrackers(&event);
}

void CTqUserIOImpl::RunModalLoop(bool bPointOnPress, bool bPointOnRelease, OdResBufPtr& pResult)
{
    CTqModalEventLoop loop(m_pDocument, bPointOnPress, bPointOnRelease);
    const CTqString prompt = m_waitingPrompt.isEmpty() ? m_currentPrompt : m_waitingPrompt;
    loop.Wait(prompt.toQString());
    pResult = loop.GetResult();
    if (std::exception_ptr pError = loop.TakeError())
        std::rethrow_exception(pError);
}

void CTqUserIOImpl::MessageLoop_Obsolete(bool bPointOnPress, bool bIgnoreWhiteSpace,
                                         CTqTracker* pTracker, OdResBufPtr& pResult,
                                         const std::vector<CTqTracker*>* pExtra)
{
    BeginInput();
    struct EndScope
    {
        CTqUserIOImpl* pUserIO;
        ~EndScope() { pUserIO->EndInput(); }
    } end{this};
    GetCurrentIOContext()->SetDefaultTrackers(kInputRaw);
    GetInput(pTracker, CTqString(), bPointOnPress, false, bIgnoreWhiteSpace, pExtra, pResult);
}

void CTqUserIOImpl::GetInput(CTqTracker* pTracker, const CTqString& prompt, bool bPointOnPress,
                             bool bPointOnRelease, bool bIgnoreWhiteSpace,
                             const std::vector<CTqTracker*>* pExtra, OdResBufPtr& pResult,
                             const std::function<void(bool)>& callback)
{
    {
        CTqPendingInputScope pending(GetCurrentInputContext());
        struct PromptScope
        {
            CTqString& prompt;
            CTqString saved;
            ~PromptScope() { prompt = saved; }
        } waitingPrompt{m_waitingPrompt, m_waitingPrompt};
        m_waitingPrompt = prompt;
        pResult.release();

        while (pResult.isNull() || pResult->restype() == TqResult::kNone) {
            // Taken again on every pass: a run of input may have ended or
            // begun while the last one waited.
            CTqExpressionParser* pParser = GetParameterParser();
            if (!pParser || !pParser->IsCommandOutputSuppressed()) {
                if (CTqSystemServices* pServices = GetTqSystemServices())
                    pServices->ExactWrite(prompt, m_pDocument);
            }
            bool bPaused = TqInputAnswer::IsType(pResult, TqResult::kNone)
                || (pParser && pParser->IsPaused());
            OdResBufPtr pToken;
            if (pParser && !bPaused && pParser->GetToken(pToken)) {
                pParser->ProcessToken(pToken, pResult);
                if (!pResult.isNull() && pResult->restype() != TqResult::kNone)
                    break;
                // A token that gives no value is a pause: the user answers.
                pResult = OdResBuf::newRb(TqResult::kNone);
                bPaused = true;
            }
            if (pParser && bPaused)
                pParser->SetPaused(true);
            if (callback)
                callback(bPaused);
            MessageLoop(bPointOnPress, bPointOnRelease, bIgnoreWhiteSpace, pTracker, pResult, pExtra,
                        bPaused);
        }
    }
    if (CTqHistoryCommand* pCommand = TqCurrentCommandRecord())
        pCommand->AddChild(CTqHistoryArg::Create(pResult));
}

void CTqUserIOImpl::PrintParameter(const OdResBufPtr& pAnswer)
{
    const CTqExpressionParser* pParser = GetParameterParser();
    CTqSystemServices* pServices = GetTqSystemServices();
    if ((pParser && pParser->IsSystemOutputSuppressed()) || !pServices)
        return;
    const int type = TqInputAnswer::TypeOf(pAnswer);
    if (type == TqResult::kCancel || type == TqResult::kError) {
        const char* word = type == TqResult::kCancel ? "Cancel" : "Error";
        const CTqString text(QCoreApplication::translate("CTqMainTracker", word));
        pServices->ExactWrite(CTqUtils::quoteString(text, true), m_pDocument);
        return;
    }
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    if (pWindow && pWindow->HasLiteralInput(m_pDocument)) {
        // What was typed is on the line already: it only ends there.
        pServices->ExactWrite(CTqString(L"\n").EncodeHTML(), m_pDocument);
        return;
    }
    CTqString text;
    if (CTqUtils::ConvertToString(text, pAnswer.get()) != TqResult::kSuccess || text.isEmpty())
        return;
    text += CTqString(L"\n");
    pServices->ExactWrite(text.EncodeHTML(), m_pDocument);
}

CTqUserIOImpl::ParserPauseScope::ParserPauseScope(CTqUserIOImpl* pUserIO, bool bTake)
    : m_pUserIO(pUserIO), m_bWasOwned(pUserIO->OwnsParserPause())
{
    if (bTake)
        m_pUserIO->SetParserPauseOwned(true);
}

CTqUserIOImpl::ParserPauseScope::~ParserPauseScope()
{
    CTqExpressionParser* pParser = m_pUserIO->GetParameterParser();
    if (!m_bWasOwned) {
        m_pUserIO->SetParserPauseOwned(false);
        if (pParser)
            pParser->SetPaused(false);
    } else if (!m_pUserIO->OwnsParserPause() && pParser) {
        pParser->SetPaused(false);
    }
}

CTqString CTqUserIOImpl::GetInitGetErrorPrompt(eCalledFunction kind) const
{
    const CTqString lineFeed(L"\n");
    if (kind == kCalledPoint) {
        const CTqDatabase* pDb = GetTqDatabase();
        const OdResBufPtr pLimcheck = pDb ? pDb->headerValue(L"LIMCHECK") : OdResBufPtr();
        if (pLimcheck && pLimcheck->getInt16() != 0)
            return lineFeed + Translated("Outside drawing boundaries") + lineFeed;
        return lineFeed + CTqString(L"ERROR!");
    }
    const int flags = InitgetFlags();
    const bool bNoZero = (flags & 2) != 0;
    const bool bNoNegative = (flags & 4) != 0;
    if (bNoZero && bNoNegative)
        return lineFeed + Translated("Value must be positive and nonzero.");
    if (bNoZero)
        return lineFeed + Translated("Value must be nonzero.");
    if (bNoNegative)
        return lineFeed + Translated("Value must be positive.");
    return lineFeed + CTqString(L"ERROR!");
}
