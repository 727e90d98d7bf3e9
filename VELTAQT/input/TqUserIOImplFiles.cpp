#include "TqUserIOImpl.h"
#include "TqInputAnswer.h"

#include "commands/TqCommandRecords.h"

#include <commandsbase/TqUserIOTracker.h>

#include <kernel/TqExpressionParser.h>
#include <kernel/TqHistoryArg.h>
#include <kernel/TqHistoryCommand.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdCharMapper.h>

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <iterator>

namespace {

// The code page the last typed CODEPAGE option chose, for every document:
// callers keep a pointer to it and see later choices there.
OdCodePageId s_codepageId = CP_UNDEFINED;

// The code pages the CODEPAGE option offers, by their ids.
constexpr int kFirstCodepage = 1;
constexpr int kLastCodepage = 43;

const OdChar* const kCodepageKeyword = L"_CODEPAGE";

// One request of its own: its context, with the default trackers of its
// input kind, is on the stack, and it owns the parser pause its input may
// cause. Both go on every way out, the context first.
class RequestScope
{
public:
    RequestScope(CTqUserIOImpl* pUserIO, int inputKind) : m_pause(pUserIO, true), m_pUserIO(pUserIO)
    {
        m_pUserIO->BeginInput();
        m_pUserIO->GetCurrentIOContext()->SetDefaultTrackers(inputKind);
    }
    ~RequestScope() { m_pUserIO->EndInput(); }
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;

private:
    CTqUserIOImpl::ParserPauseScope m_pause;
    CTqUserIOImpl* m_pUserIO;
};

// What a file-name request changes for its time, put back on every way
// out: the parser takes blanks as part of a queued name, and the request
// counts as pending (also while a dialog is open).
class FileNameScope
{
public:
    explicit FileNameScope(CTqUserIOImpl* pUserIO)
        : m_pParser(pUserIO->GetParameterParser()), m_pContext(pUserIO->GetCurrentInputContext())
    {
        if (m_pParser) {
            m_bWhiteSpaceIgnored = m_pParser->IsWhiteSpaceIgnored();
            m_pParser->SetIgnoreWhiteSpace(true);
        }
        m_pContext->IncrementPending();
    }
    ~FileNameScope()
    {
        m_pContext->DecrementPending();
        if (m_pParser)
            m_pParser->SetIgnoreWhiteSpace(m_bWhiteSpaceIgnored);
    }
    FileNameScope(const FileNameScope&) = delete;
    FileNameScope& operator=(const FileNameScope&) = delete;

private:
    CTqExpressionParser* m_pParser;
    CTqInputContext* m_pContext;
    bool m_bWhiteSpaceIgnored = false;
};

// A name queued in the document's parser (a script's or a menu macro's),
// taken in place of the dialog: false when none is queued. Otherwise code
// is -5001 for a queued cancel or error, else 0 with text the name (empty
// for an answer that is no text), trailing blanks and line feeds cut.
bool takeQueuedName(CTqUserIOImpl* pUserIO, CTqString& text, int& code)
{
    pUserIO->SetUserInput(CTqString());
    text = CTqString();
    code = 0;
    CTqExpressionParser* pParser = pUserIO->GetParameterParser();
    OdResBufPtr pToken;
    if (!pParser || !pParser->GetToken(pToken))
        return false;
    OdResBufPtr pAnswer;
    pParser->ProcessToken(pToken, pAnswer);
    if (CTqHistoryCommand* pCommand = TqCurrentCommandRecord())
        pCommand->AddChild(CTqHistoryArg::Create(pAnswer));
    const int type = TqInputAnswer::TypeOf(pAnswer);
    if (type == TqResult::kCancel || type == TqResult::kError)
        code = TqResult::kError;
    else if (type == OdResBuf::kRtString)
        text = CTqUserIOImpl::TrimmedAnswer(pAnswer->getString());
    return true;
}

// The CODEPAGE option: asks for a code page by its name and, when it is
// one, keeps it in s_codepageId and points *ppCodePage (when given) at it.
void askCodepage(CTqUserIOImpl* pUserIO, OdCodePageId** ppCodePage)
{
    CTqKeywordArray keywords;
    for (int id = kFirstCodepage; id <= kLastCodepage; ++id) {
        OdString description;
        if (OdCharMapper::codepageIdToDesc(static_cast<OdCodePageId>(id), description) == eOk)
            keywords.push_back(description, description);
    }
    CTqString defaultValue;
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        const int system = pServices->GetSystemCodepage();
        OdString description;
        if (system >= kFirstCodepage && system <= kLastCodepage
            && OdCharMapper::codepageIdToDesc(static_cast<OdCodePageId>(system), description)
                   == eOk)
            defaultValue = description;
    }
    pUserIO->Initget(0, keywords);
    const CTqString line = pUserIO->GetPromptString(CTqUserIOImpl::Translated("Input codepage"), &defaultValue);
    CTqString answer;
    const int code = pUserIO->GetString(true, line, defaultValue, &answer);
    // A description chosen as a keyword comes back in its global form, with
    // the underscore the resolver puts before it.
    if (code == TqResult::kText && answer.getLength() > 1 && answer.getAt(0) == L'_')
        answer = answer.mid(1);
    OdCodePageId id = s_codepageId;
    if (OdCharMapper::codepageDescToId(answer, id) != eOk)
        return;
    s_codepageId = id;
    if (ppCodePage)
        *ppCodePage = &s_codepageId;
}

// One answer of a typed message box: its global name and its local name.
struct BoxKeyword
{
    const OdChar* global;
    const char* local;
};

constexpr BoxKeyword kBoxOk{L"_OK", QT_TRANSLATE_NOOP("CTqUserIOImpl", "OK")};
constexpr BoxKeyword kBoxCancel{L"_Cancel", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Cancel")};
constexpr BoxKeyword kBoxAbort{L"_Abort", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Abort")};
constexpr BoxKeyword kBoxRetry{L"_Retry", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Retry")};
constexpr BoxKeyword kBoxIgnore{L"_Ignore", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Ignore")};
constexpr BoxKeyword kBoxYes{L"_Yes", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Yes")};
constexpr BoxKeyword kBoxNo{L"_No", QT_TRANSLATE_NOOP("CTqUserIOImpl", "No")};
constexpr BoxKeyword kBoxSave{L"_Save", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Save")};
constexpr BoxKeyword kBoxDiscard{L"_Discard", QT_TRANSLATE_NOOP("CTqUserIOImpl", "Discard")};

// The answers of each type of box (the low four bits), in prompt order; a
// type not listed has none.
struct BoxAnswers
{
    unsigned int type;
    BoxKeyword keywords[3];   // unused places have no global name
};
constexpr BoxAnswers kBoxAnswers[] = {
    {0, {kBoxOk}},
    {1, {kBoxOk, kBoxCancel}},
    {2, {kBoxAbort, kBoxRetry, kBoxIgnore}},
    {3, {kBoxCancel, kBoxYes, kBoxNo}},
    {4, {kBoxYes, kBoxNo}},
    {5, {kBoxCancel, kBoxRetry}},
    {9, {kBoxSave, kBoxDiscard, kBoxCancel}},
};
// Type 9 (save before closing) also takes Yes and No, without showing them.
constexpr unsigned int kSaveDiscardCancel = 9;

// The user input of each button of the system message box; null for
// Cancel.
const OdChar* const kBoxButtons[] = {
    nullptr, L"_OK", nullptr, L"_ABORT", L"_RETRY", L"_IGNORE", L"_YES", L"_NO",
};
constexpr int kButtonCancel = 2;

void pushBoxKeyword(CTqKeywordArray& keywords, const BoxKeyword& keyword)
{
    keywords.push_back(keyword.global,
                       CTqUserIOImpl::Translated(keyword.local, "[MESSAGE BOX] Command Option: Upper- and "
                                                 "Lowercase letters are relevant."));
}

} // namespace

int CTqUserIOImpl::GetFileName(bool& bUseDialog, const CTqString& prompt,
                               const CTqString& defaultValue, CTqUserIO::_FileNameRetVal* pRetVal,
                               CTqString* pResult, int nDialogId, CTqUserIO::_FileNameType type,
                               const CTqString& caption, const CTqString& defaultExtension,
                               const CTqString& filter, const CTqString& initialName,
                               int* pFilterIndex, CTqString* pChosenFilter,
                               CTqUserIO::_FileNameFlags flags,
                               OdCodePageId** /*ppCodePage*/)
{
    // A single name has no code page to choose: the dialog gets none.
    const auto dialog = [&]() {
        CTqSystemServices* pServices = GetTqSystemServices();
        return pServices ? pServices->FileDialog(pRetVal, pResult, nDialogId, type, caption,
                                                 defaultExtension, filter, initialName,
                                                 pFilterIndex, pChosenFilter, flags, nullptr)
                         : TqResult::kError;
    };
    const RequestScope request(this, kInputFileName);
    Fire_BeginGetFileName();

    // Nobody can answer a dialog: the name is typed, as with FILEDIA 0.
    if (CTqTestUtils::IsUnattended())
        bUseDialog = false;
    int code = TqResult::kError;
    if (pResult) {
        FileNameScope scope(this);
        CTqString text;
        if (!bUseDialog) {
            code = GetString(true, GetPromptString(prompt, &defaultValue), defaultValue,
                             pResult);
            if (code == TqResult::kSuccess && *pResult == CTqString(L"~")) {
                bUseDialog = true;
                code = dialog();
            }
        } else if (!takeQueuedName(this, text, code)) {
            code = dialog();
        } else if (code == 0) {
            if (text.isEmpty())
                text = defaultValue;
            *pResult = text;
            code = text.isEmpty() ? TqResult::kText : TqResult::kSuccess;
        }
    }
    Fire_EndGetFileName(code, pResult ? *pResult : CTqString());
    return code;
}

int CTqUserIOImpl::GetFileNames(bool& bUseDialog, const CTqString& prompt,
                                const CTqString& defaultValue,
                                CTqUserIO::_FileNameRetVal* pRetVal,
                                std::vector<CTqString>* pResults, int nDialogId,
                                CTqUserIO::_FileNameType type, const CTqString& caption,
                                const CTqString& defaultExtension, const CTqString& filter,
                                const CTqString& initialName, int* pFilterIndex,
                                CTqString* pChosenFilter, CTqUserIO::_FileNameFlags flags,
                                OdCodePageId** ppCodePage)
{
    const auto dialog = [&]() {
        CTqSystemServices* pServices = GetTqSystemServices();
        return pServices ? pServices->FileDialog(pRetVal, pResults, nDialogId, type, caption,
                                                 defaultExtension, filter, initialName,
                                                 pFilterIndex, pChosenFilter, flags, ppCodePage)
                         : TqResult::kError;
    };

    const RequestScope request(this, kInputFileName);
    Fire_BeginGetFileNames();

    if (CTqTestUtils::IsUnattended())
        bUseDialog = false;
    int code = TqResult::kError;
    if (pResults) {
        FileNameScope scope(this);
        CTqString text;
        if (!bUseDialog) {
            code = 0;
            while (code == 0) {
                CTqKeywordArray keywords;
                keywords.push_back(kCodepageKeyword,
                                   CTqUserIOImpl::Translated("CODEPAGE", "Command Option: Codepage conversion."));
                Initget(0, keywords);
                CTqString name;
                const int answer =
                    GetString(true, GetPromptString(prompt, &defaultValue), defaultValue, &name);
                if (answer == TqResult::kSuccess && name == CTqString(L"~")) {
                    bUseDialog = true;
                    code = dialog();
                } else if (answer == TqResult::kSuccess) {
                    if (std::find(pResults->begin(), pResults->end(), name) == pResults->end())
                        pResults->push_back(name);
                    code = TqResult::kSuccess;
                } else if (answer == TqResult::kText) {
                    if (GetUserInput().iCompare(kCodepageKeyword) == 0)
                        askCodepage(this, ppCodePage);
                } else {
                    code = answer;
                }
            }
        } else if (!takeQueuedName(this, text, code)) {
            code = dialog();
        } else if (code == 0) {
            const int length = text.getLength();
            if (length > 2 && text.getAt(0) == L'"' && text.getAt(length - 1) == L'"')
                text = text.mid(1, length - 2);
            if (text.isEmpty())
                text = defaultValue;
            if (!text.isEmpty())
                pResults->push_back(text);
            code = text.isEmpty() ? TqResult::kText : TqResult::kSuccess;
        }
    }
    Fire_EndGetFileNames(code, pResults ? *pResults : std::vector<CTqString>());
    return code;
}

int CTqUserIOImpl::MessageBox(bool bUseDialog, const CTqString& text, const CTqString& caption,
                              unsigned int type)
{
    if (bUseDialog) {
        CTqSystemServices* pServices = GetTqSystemServices();
        const int button = pServices ? pServices->MessageBox(text, caption, type) : 0;
        if (button == kButtonCancel)
            return TqResult::kCancel;
        if (button < 0 || button >= static_cast<int>(std::size(kBoxButtons))
            || !kBoxButtons[button])
            return TqResult::kError;
        m_userInput = kBoxButtons[button];
        return TqResult::kText;
    }

    CTqKeywordArray keywords;
    const unsigned int buttons = type & 15;
    for (const BoxAnswers& answers : kBoxAnswers) {
        if (answers.type != buttons)
            continue;
        for (const BoxKeyword& keyword : answers.keywords) {
            if (keyword.global)
                pushBoxKeyword(keywords, keyword);
        }
    }
    Initget(0, keywords);
    const CTqString line = GetPrompt(text);
    if (buttons == kSaveDiscardCancel) {
        pushBoxKeyword(keywords, kBoxYes);
        pushBoxKeyword(keywords, kBoxNo);
        Initget(0, keywords);
    }
    CTqString answer;
    const int code = GetKeyword(line, CTqString(), &answer);
    if (answer.iCompare(kBoxCancel.global) == 0)
        return TqResult::kCancel;
    return code == TqResult::kSuccess ? TqResult::kText : code;
}

void CTqUserIOImpl::Fire_BeginGetFileName()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetFileName, this);
}

void CTqUserIOImpl::Fire_EndGetFileName(int result, const CTqString& name)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetFileName, result, this, name);
}

void CTqUserIOImpl::Fire_BeginGetFileNames()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetFileNames, this);
}

void CTqUserIOImpl::Fire_EndGetFileNames(int result, const std::vector<CTqString>& names)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetFileNames, result, this, names);
}
