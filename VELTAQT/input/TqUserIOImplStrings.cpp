#include "TqUserIOImpl.h"
#include "TqInputAnswer.h"

#include <kernel/TqResult.h>

#include <commandsbase/TqUserIOTracker.h>
#include <kernel/TqExpressionParser.h>

namespace
{

// A string request reads its answer with parser settings of its own: blanks
// end the answer only when it does not allow spaces, LISP is not evaluated
// and double quotes keep blanks inside them. The parser gets its settings
// back when the answer is in, and also when an error leaves the request.
class StringParserSettings
{
public:
    StringParserSettings(CTqExpressionParser* pParser, bool bAllowSpaces)
        : m_pParser(pParser)
    {
        if (!m_pParser)
            return;
        m_bWhiteSpaceIgnored = m_pParser->IsWhiteSpaceIgnored();
        m_bLISPIgnored = m_pParser->IsLISPIgnored();
        m_bDoubleQuotesIgnored = m_pParser->IsDoubleQuotesIgnored();
        m_pParser->SetIgnoreWhiteSpace(bAllowSpaces);
        m_pParser->SetIgnoreLISP(true);
        m_pParser->SetIgnoreDoubleQuotes(false);
    }
    ~StringParserSettings() { Restore(); }
    StringParserSettings(const StringParserSettings&) = delete;
    StringParserSettings& operator=(const StringParserSettings&) = delete;

    void Restore()
    {
        if (!m_pParser)
            return;
        m_pParser->SetIgnoreWhiteSpace(m_bWhiteSpaceIgnored);
        m_pParser->SetIgnoreLISP(m_bLISPIgnored);
        m_pParser->SetIgnoreDoubleQuotes(m_bDoubleQuotesIgnored);
        m_pParser = nullptr;
    }

private:
    CTqExpressionParser* m_pParser;
    bool m_bWhiteSpaceIgnored = false;
    bool m_bLISPIgnored = false;
    bool m_bDoubleQuotesIgnored = false;
};

} // namespace

CTqUserIOImpl::ScalarRequestScope::ScalarRequestScope(CTqUserIOImpl* pUserIO, int inputKind,
    const CTqString& prompt, bool bNoObjectSnap, const std::function<void()>& begin)
    : m_pUserIO(pUserIO)
{
    m_pUserIO->BeginInput();
    m_pUserIO->GetCurrentIOContext()->SetDefaultTrackers(inputKind);
    if (bNoObjectSnap) {
        m_pUserIO->EnableOsnapCalculation(false);
        m_pUserIO->EnableOtrackCalculation(false);
    }
    m_pUserIO->SetCurrentPrompt(prompt, false);
    begin();
    m_pPause = std::make_unique<ParserPauseScope>(m_pUserIO, true);
}

CTqUserIOImpl::ScalarRequestScope::~ScalarRequestScope()
{
    m_pUserIO->EndInput();
    m_pPause.reset();
}

OdResBufPtr CTqUserIOImpl::TakeScalarAnswer(CTqEdInputTracker* pTracker, const CTqString& prompt,
    bool bAllowSpaces, const std::vector<CTqTracker*>* pExtra,
    const std::function<void(CTqString&)>& prepare)
{
    m_userInput = CTqString();
    CTqUserIOTracker passTracker(pTracker);
    OdResBufPtr pAnswer;
    GetInput(&passTracker, prompt, false, false, bAllowSpaces, pExtra, pAnswer);
    if (TqInputAnswer::TypeOf(pAnswer) != OdResBuf::kRtString)
        return pAnswer;
    CTqString text = TrimmedAnswer(pAnswer->getString(), bAllowSpaces);
    if (prepare)
        prepare(text);
    return ProcessKeywords(text, nullptr, pExtra, false);
}

int CTqUserIOImpl::RunScalarPasses(CTqEdInputTracker* pTracker, const CTqString& prompt,
    bool bAllowSpaces, const std::vector<CTqTracker*>* pExtra, const ScalarReading& read,
    const std::function<void(CTqString&)>& prepare)
{
    for (;;) {
        const OdResBufPtr pAnswer =
            TakeScalarAnswer(pTracker, prompt, bAllowSpaces, pExtra, prepare);
        switch (TqInputAnswer::TypeOf(pAnswer)) {
        case TqResult::kCancel:
        case TqResult::kNil:
            PrintCancel();
            return TqResult::kCancel;
        case TqResult::kError:
            PrintParameter(pAnswer);
            return TqResult::kError;
        default:
            if (const std::optional<int> result = read(pAnswer))
                return *result;
        }
    }
}

void CTqUserIOImpl::PrintCancel()
{
    PrintParameter(OdResBuf::newRb(TqResult::kCancel));
}

bool CTqUserIOImpl::HasKeywords() const
{
    return !GetKeywordsResolver()->GetKeywords().empty();
}

int CTqUserIOImpl::GetString(bool bAllowSpaces, const CTqString& prompt,
    const CTqString& defaultValue, CTqString* pResult, CTqEdInputTracker* pTracker,
    std::vector<CTqTracker*>* pExtra)
{
    // Copies: the caller may hand its output as the default.
    const CTqString promptText = prompt;
    const CTqString defaultText = defaultValue;
    if (pResult)
        *pResult = CTqString();
    ScalarRequestScope request(
        this, kInputString, promptText, true, [this] { Fire_BeginGetString(); });
    CTqString output;
    StringParserSettings settings(GetParameterParser(), bAllowSpaces);

    // "a b" typed with its quotes is the text a b.
    const auto unquote = [this](CTqString& text) {
        const CTqExpressionParser* pParser = GetParameterParser();
        const int length = text.getLength();
        if (pParser && !pParser->IsDoubleQuotesIgnored() && length >= 2 && text.getAt(0) == L'"'
            && text.getAt(length - 1) == L'"')
            text = text.mid(1, length - 2);
    };
    const auto read = [&](const OdResBufPtr& pAnswer) -> std::optional<int> {
        switch (TqInputAnswer::TypeOf(pAnswer)) {
        case TqResult::kText:
            PrintParameter(pAnswer);
            output = pAnswer->getString();
            return TqResult::kText;
        case OdResBuf::kRtString:
            PrintParameter(pAnswer);
            output = pAnswer->getString();
            if (!output.isEmpty())
                return TqResult::kSuccess;
            // A bare Enter: the default, or no text for the command.
            output = defaultText;
            return defaultText.isEmpty() ? TqResult::kText : TqResult::kSuccess;
        case OdResBuf::kRtInt16:
            PrintParameter(pAnswer);
            output = CTqString(QString::number(pAnswer->getInt16()));
            return TqResult::kSuccess;
        default:
            WriteRefusal(L"\n" + Translated("Invalid string value."));
            return std::nullopt;
        }
    };
    const int result = RunScalarPasses(pTracker, promptText, bAllowSpaces, pExtra, read, unquote);
    settings.Restore();
    if (pResult)
        *pResult = output;
    Fire_EndGetString(result, output);
    return result;
}

int CTqUserIOImpl::GetKeyword(const CTqString& prompt, const CTqString& defaultValue,
    CTqString* pResult, CTqEdInputTracker* pTracker, std::vector<CTqTracker*>* pExtra)
{
    const CTqString promptText = prompt;
    const CTqString defaultText = defaultValue;
    if (pResult)
        *pResult = CTqString();
    ScalarRequestScope request(
        this, kInputKeyword, promptText, true, [this] { Fire_BeginGetKeyword(); });
    CTqString output;

    // The result for an answer, or nothing for one that is refused.
    const auto judge = [&](const OdResBufPtr& pAnswer) -> std::optional<int> {
        const int flags = GetInitGetFlags();
        const bool bAnyText = (flags & 128) != 0;
        switch (TqInputAnswer::TypeOf(pAnswer)) {
        case TqResult::kText:
            PrintParameter(pAnswer);
            output = pAnswer->getString();
            return TqResult::kSuccess;
        case OdResBuf::kRtString: {
            PrintParameter(pAnswer);
            const CTqString text = pAnswer->getString();
            if (!text.isEmpty()) {
                // Text that is no keyword answers only where any text may.
                output = text;
                return bAnyText ? std::optional<int>(TqResult::kSuccess) : std::nullopt;
            }
            if (!defaultText.isEmpty()) {
                output = defaultText;
                output.makeUpper();
                m_userInput = output;
                return TqResult::kSuccess;
            }
            if (bAnyText || (flags & 1) == 0)
                return TqResult::kText;
            return std::nullopt;
        }
        default:
            return std::nullopt;
        }
    };
    const auto read = [&](const OdResBufPtr& pAnswer) {
        const std::optional<int> result = judge(pAnswer);
        if (!result)
            WriteRefusal(L"\n" + Translated("Invalid option keyword."));
        return result;
    };
    const int result = RunScalarPasses(pTracker, promptText, false, pExtra, read);
    if (pResult)
        *pResult = output;
    Fire_EndGetKeyword(result, output);
    return result;
}

void CTqUserIOImpl::Fire_BeginGetString()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetString, this);
}

void CTqUserIOImpl::Fire_EndGetString(int result, const CTqString& text)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetString, result, this, text);
}

void CTqUserIOImpl::Fire_BeginGetKeyword()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetKeyword, this);
}

void CTqUserIOImpl::Fire_EndGetKeyword(int result, const CTqString& keyword)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetKeyword, result, this, keyword);
}
