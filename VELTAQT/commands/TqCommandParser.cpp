#include "TqCommandParser.h"
#include "TqCIPExceptionRecorder.h"

#include "TqCommandDocument.h"
#include "TqExecutionContextImpl.h"
#include "TqLISPKernelImpl.h"
#include "TqPostedExpressions.h"
#include "TqScriptEngineImpl.h"
#include "TqSendCommand.h"

#include <kernel/TqActionRecorder.h>
#include <kernel/TqCommand.h>
#include <kernel/TqCommandToken.h>
#include <commandsbase/TqDynamicInputTracker.h>
#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqDocumentStartup.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUserIO.h>
#include <kernel/TqUtils.h>

#include <renderbase/TqInputPointManagerImpl.h>
#include <renderbase/TqKeywordsResolver.h>
#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdEdLispEngineReactor.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>

#include <QCoreApplication>
#include <QKeySequence>

#include <vector>

namespace {

// Command flag bits the parser and the command run read.
enum CommandFlag : OdUInt32
{
    kTransparent = 0x1,
    kNoMultiple = 0x10,
    kNoEchoNoHistory = 0x800000,
    kNotInBlockEditor = 0x2000000,
    kCancelsLikeCommands = 0x8000000,
    kSilent = 0x10000000,
    kNotInRefEdit = 0x20000000,
    kRunsWithoutDocument = 0x40000000,
    kDocumentStartup = 0x80000000,
};

bool hasFlag(const OdEdCommand* pCommand, CommandFlag flag)
{
    return pCommand && (static_cast<OdUInt32>(pCommand->flags()) & flag) != 0;
}

OdResBufPtr item(int type)
{
    return OdResBuf::newRb(type);
}

OdResBufPtr textItem(int type, const CTqString& text)
{
    OdResBufPtr pItem = OdResBuf::newRb(type);
    pItem->setString(text);
    return pItem;
}

bool isResult(const OdResBufPtr& pResult, int code)
{
    return !pResult.isNull() && pResult->restype() == code;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqCommandParser", text);
}

// text without trailing blanks, then without trailing line feeds.
CTqString trimEnd(const CTqString& text)
{
    const std::wstring& whole = text.toStdWString();
    std::size_t end = whole.size();
    while (end > 0 && whole[end - 1] == L' ')
        --end;
    while (end > 0 && (whole[end - 1] == L'\n' || whole[end - 1] == L'\r'))
        --end;
    return end == whole.size() ? text : CTqString(whole.substr(0, end));
}

// "!" before an expression asks the command line for its value; the
// dialect itself has no such prefix.
CTqString withoutValuePrefix(const CTqString& expression)
{
    return expression.getAt(0) == L'!' ? expression.mid(1) : expression;
}

bool equalsNoCase(const OdString& text, const OdChar* other)
{
    return text.iCompare(other) == 0;
}

// The parser whose token runs now, set for the processing of one token.
class StaticParserScope
{
public:
    explicit StaticParserScope(CTqExpressionParser* pParser)
    {
        CTqExpressionParser::SetStaticExpressionParser(pParser);
    }
    ~StaticParserScope() { CTqExpressionParser::SetStaticExpressionParser(nullptr); }
};

// Restores the parser's processing flag on every way out.
class ProcessingScope
{
public:
    explicit ProcessingScope(CTqExpressionParser* pParser)
        : m_pParser(pParser), m_bWas(pParser->IsProcessing())
    {
        pParser->SetProcessing(true);
    }
    ~ProcessingScope() { m_pParser->SetProcessing(m_bWas); }

private:
    CTqExpressionParser* m_pParser;
    bool m_bWas;
};

// Sets a context's execution mode and puts the old one back on exit.
class ExecutionModeScope
{
public:
    ExecutionModeScope(CTqExecutionContext* pContext, CTqExecutionContext::ExecutionMode mode)
        : m_pContext(pContext), m_old(pContext ? pContext->GetExecutionMode()
                                               : CTqExecutionContext::kNormal)
    {
        if (m_pContext)
            m_pContext->SetExecutionMode(mode);
    }
    ~ExecutionModeScope()
    {
        if (m_pContext)
            m_pContext->SetExecutionMode(m_old);
    }

private:
    CTqExecutionContext* m_pContext;
    CTqExecutionContext::ExecutionMode m_old;
};

// The LISP listeners among the editor's reactors, in registration order.
template <typename Notify>
void fireLisp(Notify notify)
{
    const OdEditorImplPtr pEditor = odedEditor();
    if (pEditor.isNull())
        return;
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        if (auto* pLisp = dynamic_cast<OdEdLispEngineReactor*>(pReactor.get()))
            notify(pLisp);
    }
}

// The kernel's view of the document; null for null.
CTqDocument* tqDocument(CTqCommandDocument* pDoc)
{
    return CTqCommandDocument::AsTqDocument(pDoc);
}

// Writes to the document's line past the parser's own suppression.
void writeToDocument(CTqCommandDocument* pDoc, const CTqString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWrite(text, tqDocument(pDoc));
}

// The drawing's start-up after a command flagged for it: the work the
// program registered, nothing while it registered none.
void executeDocumentStartup(CTqCommandDocument* pDoc)
{
    if (const TqDocumentStartupFunction startup = TqGetDocumentStartup())
        startup(tqDocument(pDoc));
}

// Whether the document's command line holds typed text, taken or not: what
// was typed is on the line already and is not echoed again. No command
// window, no line.
bool commandLineHasLiteralInput(CTqCommandDocument* pDoc)
{
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    return pWindow && pWindow->HasLiteralInput(tqDocument(pDoc));
}

// Dynamic input shows a typed expression beside the cursor, not on the
// command line: the echo then writes the expression too.
bool dynamicInputShowsTyping(CTqCommandDocument* pDoc)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost && pHost->getDYNMODE() > 0
           && CTqDynamicInputTracker::GetTracker(tqDocument(pDoc))
           && !commandLineHasLiteralInput(pDoc);
}

// Whether the block editor is open for the drawing; without the block
// editor's module it never is.
bool isBlockEditorOpen(const CTqDocument* pDoc)
{
    const CTqCustBlockUtils* pUtils = CTqCustBlockUtils::Get();
    return pUtils && pUtils->IsBlockEditorActive(pDoc);
}

} // namespace

CTqCommandParser::CTqCommandParser(CTqDocument* pDocument, const OdResBufPtr& pChain)
    : CTqExpressionParser(pDocument, pChain)
{
}

CTqCommandParser::~CTqCommandParser() = default;

CTqCommandDocument* CTqCommandParser::Document() const
{
    return CTqCommandDocument::Of(GetTqDocument());
}

void CTqCommandParser::ParseString(const CTqString& text, int nStart, OdResBufPtr& pToken)
{
    pToken = textItem(OdResBuf::kRtString,
                      ExtractToken(text, nStart, IsWhiteSpaceIgnored(), true,
                                   IsDoubleQuotesIgnored(), true, false));
}

void CTqCommandParser::ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult)
{
    ProcessingScope processing(this);
    ProcessTokenImpl(pToken, pResult);
}

void CTqCommandParser::ProcessTokenImpl(const OdResBufPtr& pToken, OdResBufPtr& pResult)
{
    if (CTqExpressionParser* pChained = GetLastParser()) {
        pChained->ProcessToken(pToken, pResult);
        // Its token may have chained further input (a command sent again
        // after a cancel): only this parser goes, when it is used up.
        if (pChained->IsEmpty() && !pChained->IsProcessing())
            RemoveChainedParser(pChained);
        return;
    }

    CTqCommandDocument* pDoc = Document();
    // The first parser that takes a token of its own while a script was
    // just sent is the one that reads the script's lines.
    if (pDoc && pDoc->IsScriptActive())
        CTqScriptEngineImpl::ClaimRunParser(this);
    if (pDoc && pDoc->GetCommandStackDepth() == 0 && isResult(pToken, TqResult::kCancel))
        pDoc->EnableMultipleMode(false);
    if (pToken.isNull() || pToken->restype() != OdResBuf::kRtString) {
        pResult = pToken;
        return;
    }
    if (pDoc) {
        FlushInputToken(tqDocument(pDoc));
        pDoc->GetExecutionString() = CTqString();
    }

    const CTqString rawText = pToken->getString();
    CTqString text = trimEnd(rawText);
    if (equalsNoCase(text, OD_T("^C"))) {
        pResult = item(TqResult::kCancel);
        return;
    }
    if (text == CTqString(OD_T("\\"))) {
        pResult = item(TqResult::kNone);
        return;
    }
    if (!GetTqDocument() && GetStaticExpressionParser() == this) {
        pResult = pToken;
        return;
    }

    StaticParserScope staticParser(this);
    if (pDoc && !pDoc->baseDatabase() && text != CTqString(OD_T("._DOCINIT"))) {
        pResult = pToken;
        return;
    }

    CTqCommandToken token(text, this);
    CTqUserIO* pUserIO = pDoc ? pDoc->GetTqUserIO() : nullptr;
    if (pUserIO && pUserIO->IsPending()) {
        if (!token.IsQuoted() && !token.IsLISP()) {
            pResult = pToken;
            return;
        }
        const CTqCommandToken* pActive = pDoc->GetActiveCommandToken();
        OdEdCommand* pRunning = pActive ? pActive->GetCommand() : nullptr;
        if (hasFlag(token.GetCommand(), kCancelsLikeCommands)
            && hasFlag(pRunning, kCancelsLikeCommands)) {
            if (token.GetCommand() == pRunning) {
                pResult = item(TqResult::kNone);
                return;
            }
            // The running command ends and this one starts in its place,
            // followed by the rest of the input.
            pResult = item(TqResult::kCancel);
            const OdResBufPtr pChain = OdResBufPtr(pToken)->cloneChain();
            if (!IsEmpty())
                pChain->last()->setNext(GetBuffer()->cloneChain().get());
            // The rest goes with the new send; it must not run here as well.
            ClearBuffer();
            TqSendCommand(false, tqDocument(pDoc), nullptr, pChain);
            return;
        }
        if (IsLISPIgnored()) {
            pResult = textItem(OdResBuf::kRtString, text);
            return;
        }
    }

    if (text.isEmpty() && pDoc && !(pUserIO && pUserIO->IsPending())) {
        text = pDoc->GetLastCommandName(false);
        if (text.isEmpty())
            text = CTqString(OD_T("_HELP"));
        token = CTqCommandToken(text, this);
    }

    if (pDoc && pDoc->GetCommandStackDepth() >= kMaxStackDepth) {
        WriteLine(tr("Exceeded maximum command stack depth '%1' was not executed.")
                      .arg(text.toQString()));
        pResult = item(TqResult::kError);
        return;
    }

    if (pDoc && !pDoc->IsScriptActive() && pDoc->GetCommandStackDepth() == 0)
        pUserIO->Fire_EndQuiescentState();

    if (token.IsLISP())
        RunLISPToken(pDoc, text, rawText, token, pResult);
    else
        RunCommandToken(pDoc, text, rawText, token, pResult);
    if (pDoc)
        AfterToken(pDoc, &token);
}

void CTqCommandParser::RunLISPToken(CTqCommandDocument* pDoc, const CTqString& text,
                                    const CTqString& rawText, const CTqCommandToken& token,
                                    OdResBufPtr& pResult)
{
    // LISP runs in a document's engine and is recorded in its history.
    if (!pDoc) {
        pResult = item(TqResult::kError);
        return;
    }
    pDoc->BeginTokenProcessing(&token);
    pDoc->PushToken(token);
    if (!IsCommandNamesSuppressed() && !IsSystemOutputSuppressed()) {
        // The typed expression is already on the command line; only what
        // ended it is written.
        const QString rest = rawText.toQString().mid(text.getLength());
        const bool bWithExpression =
            dynamicInputShowsTyping(pDoc)
            && !text.toQString().startsWith(QLatin1String("(C:"), Qt::CaseInsensitive);
        ExactWrite(CTqString(bWithExpression ? text.toQString() + rest : rest));
    }
    ExecuteLISP(text, pResult);
    pDoc->PopToken();
    pDoc->EndTokenProcessing(&token, pResult);
}

void CTqCommandParser::RunCommandToken(CTqCommandDocument* pDoc, const CTqString& text,
                                       const CTqString& rawText, CTqCommandToken& token,
                                       OdResBufPtr& pResult)
{
    OdEdCommand* pCommand = token.GetCommand();
    if (pDoc && pDoc->GetCommandStackDepth() == 0) {
        QString refusal;
        if (hasFlag(pCommand, kNotInRefEdit) && pDoc->IsRefeditActive())
            refusal = tr("%1 command not allowed during reference editing.\n");
        else if (hasFlag(pCommand, kNotInBlockEditor) && isBlockEditorOpen(tqDocument(pDoc)))
            refusal = tr("%1 command not allowed during block editing.\n");
        if (!refusal.isEmpty()) {
            WriteLine(refusal.arg(pCommand->localName().toQString()));
            EndScript(pDoc, TqScriptEnd::kCommandFailed, text);
            ClearBuffer();
            return;
        }
    }

    if (pDoc) {
        pDoc->BeginTokenProcessing(&token);
        pDoc->PushToken(token);
    }
    if (hasFlag(pCommand, kSilent)) {
        SuppressCommandNames(true);
        SuppressSystemOutput(true);
    }
    if (hasFlag(pCommand, kNoEchoNoHistory))
        SuppressCommandNames(true);
    if (!IsCommandNamesSuppressed()
        && (trimEnd(rawText).isEmpty() || !commandLineHasLiteralInput(pDoc)))
        ExactWrite(text);
    if (pCommand && !token.IsSetVarCommand() && !IsCommandNamesSuppressed()) {
        // A name typed otherwise (an alias) is followed by the command's own.
        const std::wstring& whole = text.toStdWString();
        std::size_t start = 0;
        while (start < whole.size() && whole[start] == L'\'')
            ++start;
        while (start < whole.size() && whole[start] == L'.')
            ++start;
        const CTqString typed = trimEnd(CTqString(whole.substr(start)));
        if (!equalsNoCase(typed, pCommand->localName())
            && !equalsNoCase(typed, pCommand->globalName()))
            ExactWriteLine(pCommand->localName());
    }

    CTqUserIO* pUserIO = pDoc ? pDoc->GetTqUserIO() : nullptr;
    // A transparent command must leave the interrupted prompt as it found
    // it: its text, its keywords and its input flags.
    CTqString savedPrompt;
    int savedFlags = 0;
    std::vector<CTqString> savedKeywords;
    std::vector<CTqString> savedLocalKeywords;
    if (pUserIO && token.IsQuoted()) {
        savedPrompt = pUserIO->GetCurrentPrompt();
        // The input engine is the document's input-point manager too,
        // whose resolver holds the keywords.
        const CTqKeywordsResolver* pKeywords =
            pDoc->GetTqInputPointManager()->GetKeywordsResolver();
        savedKeywords = pKeywords->GetKeywords();
        savedLocalKeywords = pKeywords->GetKeywordsLocal();
        savedFlags = pUserIO->GetInitGetFlags();
    }

    if (pDoc || hasFlag(pCommand, kRunsWithoutDocument))
        ExecuteCommand(token, pResult);

    if (pDoc) {
        pDoc->PopToken();
        if (pDoc->IsMultipleActive() && !hasFlag(pCommand, kNoMultiple)) {
            if (!pDoc->GetRepeatChain().isNull())
                QueueInput(pDoc->GetRepeatChain()->cloneChain());
            else if (pCommand && !hasFlag(pCommand, kRunsWithoutDocument))
                QueueInput(textItem(1000, CTqString(pCommand->globalName().toQString()
                                                    + QLatin1Char('\n'))));
            else
                pDoc->EnableMultipleMode(false);
        }
    }
    if (pUserIO && token.IsQuoted() && pDoc->GetCommandStackDepth() != 0) {
        pUserIO->Initget(savedFlags, savedKeywords, savedLocalKeywords);
        pUserIO->SetCurrentPrompt(savedPrompt, false);
        if (!hasFlag(pCommand, kSilent))
            WriteLine(tr("Resuming %1 command.").arg(pDoc->GetActiveCommandName().toQString()));
    }
    if (pDoc) {
        pDoc->EndTokenProcessing(&token, pResult);
        if (pCommand && !isResult(pResult, TqResult::kCancel)
            && equalsNoCase(pCommand->globalName(), OD_T("_REPEAT")))
            pDoc->EnableMultipleMode(true);
    }
    if (hasFlag(pCommand, kDocumentStartup) && !isResult(pResult, TqResult::kCancel))
        executeDocumentStartup(pDoc);
}

void CTqCommandParser::AfterToken(CTqCommandDocument* pDoc, const CTqCommandToken* pToken)
{
    CTqUserIO* pUserIO = pDoc->GetTqUserIO();
    const OdEdCommand* pCommand = pToken ? pToken->GetCommand() : nullptr;
    const bool bQuietPrompt =
        IsCommandOutputSuppressed()
        || (pCommand && pCommand->globalName() == OdString(OD_T("_SETACTIVEDOCUMENT")));
    if (!bQuietPrompt || pDoc->GetCommandStackDepth() == 0) {
        if (!pUserIO->GetCurrentPrompt().isEmpty() && pDoc->GetCommandStackDepth() != 0)
            ExactWrite(pUserIO->GetCurrentPrompt());
        else if (hasFlag(pCommand, kDocumentStartup) && pDoc->GetCommandStackDepth() == 0)
            // A drawing's first command says nothing, but the drawing's
            // line still opens on the idle prompt, as after any command.
            writeToDocument(pDoc, CTqString(OD_T("\n")));
        else
            ExactWrite(CTqString(OD_T("\n")));
        if (CTqCommandWindowBase* pWindow = GetTqCommandWindow())
            pWindow->UpdateCommandLine(true);
    }

    if (CTqScriptEngineImpl::IsRunning()) {
        // A script loaded while a script runs takes its place: the rest of
        // the running one goes, and the run that sent it sends the new one
        // once this stack is back there. A script that loads itself again
        // so runs for ever in constant space.
        if (CTqScriptEngineImpl::GetRunParser() == this
            && (CTqScriptEngineImpl::IsEnding() || !pDoc->GetExpressionToExecute().isNull()))
            ClearBuffer();
    } else if (!pDoc->GetExpressionToExecute().isNull()) {
        RunLoadedScripts(pDoc);
    }

    CTqSystemServices::CTqExpressionParserData hidden;
    hidden.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);

    if (pDoc->GetCommandStackDepth() != 0) {
        // A command still runs: the selection set it works on drops what
        // this token's command erased, so it never hands out dead objects.
        if (CTqSelectionSetImplPrivate* pSet = pUserIO->GetTqCurrentSelectionSet())
            pSet->RemoveInvalid(pSet->GetRemoveFlags(), pDoc->GetTqInputPointManager(), false);
        return;
    }
    if (OdResBufPtr pPosted = CTqPostedExpressions::Take()) {
        TqSendCommand(true, tqDocument(pDoc), &hidden, pPosted);
        return;
    }
    if (!pDoc->IsScriptActive())
        pUserIO->Fire_BeginQuiescentState();
}

void CTqCommandParser::RunLoadedScripts(CTqCommandDocument* pDoc)
{
    CTqSystemServices::CTqExpressionParserData hidden;
    hidden.Set(CTqSystemServices::CTqExpressionParserData::kHiddenCommandAllowed);
    CTqScriptEngine* pEngine = pDoc->GetTqScriptEngine();
    CTqScriptEngineImpl::BeginRun();
    while (OdResBufPtr pScript = pDoc->GetExpressionToExecute()) {
        pDoc->SetExpressionToExecute(OdResBufPtr());
        // What a failed script loaded before it stopped does not run.
        if (CTqScriptEngineImpl::IsEnding())
            break;
        CTqScriptEngineImpl::ForgetRunParser();
        if (pEngine)
            pEngine->SetActive(true);
        TqSendCommand(true, tqDocument(pDoc), &hidden, pScript);
        if (pEngine)
            pEngine->SetActive(false);
        // The script's lines were gathered while it ran; they are shown now.
        if (CTqCommandWindowBase* pWindow = GetTqCommandWindow())
            pWindow->EnablePostponedOutput(false);
    }
    CTqScriptEngineImpl::EndRun();
}

void CTqCommandParser::EndScript(CTqCommandDocument* pDoc, TqScriptEnd end, const CTqString& at)
{
    if (!pDoc || !pDoc->IsScriptActive())
        return;
    CTqScriptEngineImpl::NoteEnd(end, at);
    ClearBuffer();
}

void CTqCommandParser::ExecuteCommand(const CTqCommandToken& token, OdResBufPtr& pResult)
{
    CTqCommandDocument* pDoc = Document();
    // A LISP command of another document is no command here.
    const OdString lispGroup = CTqCommand::GetLISPGroupName(tqDocument(pDoc));
    const auto otherDocumentsLISP = [&lispGroup](const OdEdCommand* pFound) {
        OdString group = pFound->groupName();
        group.makeUpper();
        return group.find(L"LISP") >= 0 && group.iCompare(lispGroup.c_str()) != 0;
    };
    OdEdCommandPtr pCommand = token.GetCommand();
    if (!pCommand.isNull() && token.IsLISPRegisteredCommand() && otherDocumentsLISP(pCommand.get()))
        pCommand = OdEdCommandPtr();

    if (token.IsQuoted() && pDoc && pDoc->GetCommandStackDepth() > 1
        && !hasFlag(pCommand.get(), kTransparent)) {
        pDoc->GetTqUserIO()->Write(
            CTqUtils::quoteString(
                CTqString(tr("Command cannot be activated while another command is active")),
                true));
        pResult = item(TqResult::kNone);
        return;
    }
    if (!pCommand.isNull())
        TqNotifyExtensionInterface(10, pCommand->globalName());

    OdEdCommandContext* pContext = pDoc ? static_cast<CTqCommandContext*>(pDoc) : nullptr;
    // A command that did not end well ends multiple mode, and the script (or
    // LISP program) that sent it does not go on.
    const auto stopped = [&](int code, bool bAlsoLISP) {
        CTqCommandsHistoryImpl::SetCurrentCommand(nullptr);
        pResult = item(code);
        if (!pDoc)
            return;
        pDoc->EnableMultipleMode(false);
        EndScript(pDoc, code == TqResult::kCancel ? TqScriptEnd::kCancelled
                                                  : TqScriptEnd::kCommandFailed,
                  token.GetCommandName());
        if (bAlsoLISP && pDoc->IsLISPActive())
            ClearBuffer();
    };
    {
        ExecutionModeScope mode(GetExecutionContext(), CTqExecutionContext::kCommand);
        try {
            if (pCommand.isNull()) {
                pCommand = odedFireUnknownCommand(odedRegCmds(), token.GetCommandName(), pContext);
                // The second look-up knows nothing of what the token hid: a
                // LISP command of another document or an undefined command.
                if (!pCommand.isNull()) {
                    const auto* pTqCommand = dynamic_cast<const CTqCommand*>(pCommand.get());
                    if (otherDocumentsLISP(pCommand.get())
                        || (pTqCommand && pTqCommand->isUndefined()))
                        pCommand = OdEdCommandPtr();
                }
                // A script does not go on after a name it did not know, even
                // when a listener supplied a command for it: the job has not
                // run as written.
                EndScript(pDoc, TqScriptEnd::kCommandFailed, token.GetCommandName());
            }
            if (pCommand.isNull()) {
                CTqCommandsHistoryImpl::SetCurrentCommand(token.GetCommandName());
                CTqCommandsHistoryImpl::SetCurrentCommand(nullptr);
                const QString helpKey =
                    QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::NativeText);
                WriteLine(CTqString(tr("Unrecognized command") + QLatin1Char(' ')
                                    + token.GetCommandName().toQString() + QLatin1String(". ")
                                    + tr("Press %1 for help.").arg(helpKey)));
                pResult = item(TqResult::kNone);
            } else {
                CTqCommandsHistoryImpl::SetCurrentCommand(pCommand.get());
                odedRegCmds()->executeCommand(pCommand.get(), pContext);
                CTqCommandsHistoryImpl::SetCurrentCommand(nullptr);
                pResult = item(TqResult::kNone);
            }
        } catch (const OdEdCancel&) {
            stopped(TqResult::kCancel, true);
        } catch (const OdError& error) {
            if (CTqCIPExceptionRecorder* pRecorder = GetCIPExceptionRecorder()) {
                pRecorder->RecordException(tqDocument(pDoc),
                                           pCommand.isNull() ? CTqString()
                                                             : CTqString(pCommand->globalName()),
                                           CTqString(error.description()));
            }
            stopped(TqResult::kError, false);
        } catch (...) {
            // Nothing crosses the command boundary, whatever a command throws.
            stopped(TqResult::kError, false);
        }
    }
    if (pDoc && pDoc->GetActionRecorder()->IsPlaying())
        ClearBuffer();
    const int code = pResult->restype();
    TqNotifyExtensionInterface(
        11, CTqString(QString::number(code == TqResult::kCancel || code == TqResult::kNone
                                          ? code
                                          : TqResult::kError)));
    if (pDoc)
        pDoc->SetInitdia(0);
}

void CTqCommandParser::ExecuteLISP(const CTqString& expression, OdResBufPtr& pResult)
{
    CTqCommandDocument* pDoc = Document();
    if (!pDoc)
        return;
    OdEdCommandContext* pContext = static_cast<CTqCommandContext*>(pDoc);
    Fire_lispWillStart(pContext, expression);
    const bool bWanted = IsLispResultWanted() && pDoc->GetCommandStackDepth() > 1;
    if (!bWanted)
        pResult = item(TqResult::kNone);
    CTqExecutionContext* pExecution = GetExecutionContext();
    if (pExecution)
        pExecution->SetExecutionMode(CTqExecutionContext::kLISP);
    CTqCommandsHistoryImpl::SetCurrentCommand(expression);
    // An expression the user typed at the idle prompt, echoed there, shows
    // its value on a line of its own; one of a script, a menu macro (only
    // raw input ignores macro symbols) or an answer to a prompt does not.
    const bool bShowValue = !bWanted && IsMacroSymbolsIgnored() && !IsCommandNamesSuppressed()
                            && !IsSystemOutputSuppressed() && !pDoc->IsScriptActive()
                            && pDoc->GetCommandStackDepth() == 1;
    CTqString printed;
    pDoc->GetLISPProcessor()->ExecuteLISP(withoutValuePrefix(expression), pResult, bWanted,
                                          bShowValue ? &printed : nullptr);
    CTqCommandsHistoryImpl::SetCurrentCommand(nullptr);
    if (!printed.isEmpty())
        WriteLine(printed);
    if (isResult(pResult, TqResult::kCancel) || isResult(pResult, TqResult::kError))
        EndScript(pDoc,
                  isResult(pResult, TqResult::kCancel) ? TqScriptEnd::kCancelled
                                                       : TqScriptEnd::kCommandFailed,
                  expression);
    if (isResult(pResult, TqResult::kCancel)) {
        pResult = item(TqResult::kNone);
        Fire_lispCancelled(pContext);
    }
    if (pExecution)
        pExecution->SetExecutionMode(CTqExecutionContext::kNormal);
    Fire_lispEnded(pContext);
}

void CTqCommandParser::QueueInput(const OdResBufPtr& pItem)
{
    const OdResBufPtr pLeft = GetBuffer();
    if (pLeft.isNull()) {
        SetBuffer(pItem, false);
        return;
    }
    // Behind the input that is being read now, and before the rest of it.
    if (!pLeft->next().isNull())
        pItem->last()->setNext(pLeft->next().get());
    pLeft->setNext(pItem.get());
    SetBuffer(pLeft, false);
}

CTqString CTqCommandParser::FlushInputToken(const CTqDocument* pDocument)
{
    // The parser took the typed text: it stays on the line, no longer
    // editable, and is not echoed again.
    CTqCommandWindowBase* pWindow = GetTqCommandWindow();
    CTqCommandWindowContext* pLine = pWindow ? pWindow->GetContext(pDocument) : nullptr;
    if (pLine) {
        CTqString* pParts = pLine->GetLineData();
        pParts[CTqCommandWindowContext::kFlushed] += pParts[CTqCommandWindowContext::kInput];
        pParts[CTqCommandWindowContext::kInput] = CTqString();
    }
    return CTqString();
}

void CTqCommandParser::Fire_lispWillStart(OdEdCommandContext* pCmdCtx, const OdString& expression)
{
    fireLisp(
        [&](OdEdLispEngineReactor* pReactor) { pReactor->lispWillStart(pCmdCtx, expression); });
}

void CTqCommandParser::Fire_lispEnded(OdEdCommandContext* pCmdCtx)
{
    fireLisp([&](OdEdLispEngineReactor* pReactor) { pReactor->lispEnded(pCmdCtx); });
}

void CTqCommandParser::Fire_lispCancelled(OdEdCommandContext* pCmdCtx)
{
    fireLisp([&](OdEdLispEngineReactor* pReactor) { pReactor->lispCancelled(pCmdCtx); });
}

void CTqCommandParser::Write(const CTqString& text) const
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->Write(text, GetTqDocument());
}

void CTqCommandParser::WriteLine(const CTqString& text) const
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(text, GetTqDocument());
}

void CTqCommandParser::ExactWrite(const CTqString& text) const
{
    if (IsSystemOutputSuppressed())
        return;
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWrite(text, GetTqDocument());
}

void CTqCommandParser::ExactWriteLine(const CTqString& text) const
{
    if (IsSystemOutputSuppressed())
        return;
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWriteLine(text, GetTqDocument());
}
