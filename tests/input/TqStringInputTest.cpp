#include "support/TqScalarInputFixture.h"
#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"

#include <app/TqApplication.h>
#include <app/TqEventFilter.h>
#include <input/TqUserIOImpl.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqModule.h>

#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace TqScalarReplies;

namespace
{

const QString kCancel = QStringLiteral("\u201CCancel\u201D");
const QString kError = QStringLiteral("\u201CError\u201D");
const QString kInvalidString = QStringLiteral("\nInvalid string value.");
const QString kInvalidKeyword = QStringLiteral("\nInvalid option keyword.");

struct Outcome {
    int code = 0;
    QString text;
    QString userInput;
};

class TqStringInputTest : public TqScalarInputFixture
{
protected:
    Outcome AskString(bool bAllowSpaces, const wchar_t* defaultValue, int flags, bool bKeywords,
        const std::vector<TqReply>& replies)
    {
        Outcome outcome;
        Run(
            [&] {
                Restrict(flags, bKeywords);
                CTqString text(L"left over");
                outcome.code = m_pUserIO->GetString(bAllowSpaces, L"Text:", defaultValue, &text);
                outcome.text = text.toQString();
                outcome.userInput = m_pUserIO->GetUserInput().toQString();
            },
            replies);
        return outcome;
    }
    Outcome AskKeyword(const wchar_t* defaultValue, int flags, const std::vector<TqReply>& replies)
    {
        Outcome outcome;
        Run(
            [&] {
                Restrict(flags, true);
                CTqString keyword(L"left over");
                outcome.code = m_pUserIO->GetKeyword(L"Option:", defaultValue, &keyword);
                outcome.text = keyword.toQString();
                outcome.userInput = m_pUserIO->GetUserInput().toQString();
            },
            replies);
        return outcome;
    }
};

} // namespace

// The text a string request returns for each kind of answer, and what the
// command line shows meanwhile: the prompt, the echo of the answer, and for
// a refused answer the refusal and the prompt again.
TEST_F(TqStringInputTest, EachAnswerGivesItsTextOrIsRefused)
{
    struct Row {
        const char* why;
        bool bAllowSpaces;
        const wchar_t* defaultValue;
        bool bKeywords;
        std::vector<TqReply> replies;
        int code;
        QString text;
        QStringList said;
    };
    const Row rows[] = {
        { "a word", false, L"", false, { Typed("word") }, 5100, "word", { "Text:", "word\n" } },
        { "blanks after a word end it when spaces are not allowed", false, L"", false,
            { Sent(SentText(L"word   ")) }, 5100, "word", { "Text:", "word\n" } },
        { "with spaces allowed a blank is part of the text, trailing ones too", true, L"", false,
            { Typed("a b  ") }, 5100, "a b  ", { "Text:", "a b  \n" } },
        { "the line feed is always cut", true, L"", false, { Sent(SentText(L"x \n\n")) }, 5100,
            "x ", { "Text:", "x \n" } },
        { "double quotes keep a blank and go", false, L"", false, { Typed("\"a b\"") }, 5100, "a b",
            { "Text:", "a b\n" } },
        { "a lone double quote stays", false, L"", false, { Typed("\"") }, 5100, "\"",
            { "Text:", "&quot;\n" } },
        { "a text that only ends with a quote stays", false, L"", false, { Typed("abc\"") }, 5100,
            "abc\"", { "Text:", "abc&quot;\n" } },
        { "an empty answer takes the default", false, L"dflt", false, { Typed("") }, 5100, "dflt",
            { "Text:" } },
        { "an empty answer without a default is text for the command", false, L"", false,
            { Typed("") }, -5005, "", { "Text:" } },
        { "a keyword gives its global form", false, L"", true, { Typed("n") }, -5005, "_No",
            { "Text:", "_No\n" } },
        { "a sent 16-bit integer is its decimal text", false, L"", false, { Sent(SentShort(-12)) },
            5100, "-12", { "Text:", "-12\n" } },
        { "a point is refused, then Esc", false, L"", false, { Sent(SentPoint(1, 2)), Esc() },
            -5002, "", { "Text:", kInvalidString, "Text:", kCancel } },
        { "a sent nil is a cancel", false, L"", false, { Sent(SentNil()) }, -5002, "",
            { "Text:", kCancel } },
        { "a sent error", false, L"", false, { Sent(OdResBuf::newRb(-5001)) }, -5001, "",
            { "Text:", kError } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Outcome outcome =
            AskString(row.bAllowSpaces, row.defaultValue, 0, row.bKeywords, row.replies);
        EXPECT_EQ(outcome.code, row.code);
        EXPECT_EQ(outcome.text, row.text);
        EXPECT_EQ(Said(), row.said);
        EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
    }
    // The keyword is also the engine's user input, for the kit's adapter.
    const Outcome keyword = AskString(false, L"", 0, true, { Typed("y") });
    EXPECT_EQ(keyword.userInput, "_Yes");
}

// A keyword request: a keyword gives its global form; an empty answer the
// default in upper case, else text for the command or a refusal under
// initget 1; other text is refused unless initget 128 lets any text answer.
TEST_F(TqStringInputTest, EachAnswerGivesAKeywordOrIsRefused)
{
    struct Row {
        const char* why;
        const wchar_t* defaultValue;
        int flags;
        std::vector<TqReply> replies;
        int code;
        QString keyword;
        QString userInput;
        QStringList said;
    };
    const Row rows[] = {
        { "a keyword", L"", 0, { Typed("y") }, 5100, "_Yes", "_Yes", { "Option:", "_Yes\n" } },
        { "an empty answer takes the default in upper case", L"yes", 0, { Typed("") }, 5100, "YES",
            "YES", { "Option:" } },
        { "an empty answer without a default", L"", 0, { Typed("") }, -5005, "", "",
            { "Option:" } },
        { "initget 1 refuses an empty answer", L"", 1, { Typed(""), Typed("no") }, 5100, "_No",
            "_No", { "Option:", kInvalidKeyword, "Option:", "_No\n" } },
        { "initget 129: an empty answer goes to the command", L"", 129, { Typed("") }, -5005, "",
            "", { "Option:" } },
        { "initget 128: any text answers", L"", 128, { Typed("maybe") }, 5100, "maybe", "",
            { "Option:", "maybe\n" } },
        { "other text is refused", L"", 0, { Typed("maybe"), Esc() }, -5002, "maybe", "",
            { "Option:", "maybe\n", kInvalidKeyword, "Option:", kCancel } },
        { "a number is refused as well", L"", 0, { Sent(SentReal(2)), Typed("n") }, 5100, "_No",
            "_No", { "Option:", kInvalidKeyword, "Option:", "_No\n" } },
        { "a sent nil is a cancel", L"yes", 0, { Sent(SentNil()) }, -5002, "", "",
            { "Option:", kCancel } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Outcome outcome = AskKeyword(row.defaultValue, row.flags, row.replies);
        EXPECT_EQ(outcome.code, row.code);
        EXPECT_EQ(outcome.text, row.keyword);
        EXPECT_EQ(outcome.userInput, row.userInput);
        EXPECT_EQ(Said(), row.said);
        EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
    }
}

namespace
{

// Pauses like a pause token, then fails: an error raised while a request
// waits.
class CTqPausingFailingParser : public CTqExpressionParser
{
public:
    explicit CTqPausingFailingParser(CTqDocument* pDocument)
        : CTqExpressionParser(pDocument, OdResBufPtr())
    {
    }
    void ProcessToken(const OdResBufPtr&, OdResBufPtr&) override
    {
        SetPaused(true);
        throw OdError(eInvalidInput);
    }
};

class CTqLogReactor : public CTqInputContextReactor
{
public:
    void BeginGetString(CTqUserIO*) override { m_log << "BeginGetString"; }
    void EndGetString(int result, CTqUserIO*, const CTqString& text) override
    {
        m_log << QStringLiteral("EndGetString %1 %2").arg(result).arg(text.toQString());
    }
    void BeginGetKeyword(CTqUserIO*) override { m_log << "BeginGetKeyword"; }
    void EndGetKeyword(int result, CTqUserIO*, const CTqString& keyword) override
    {
        m_log << QStringLiteral("EndGetKeyword %1 %2").arg(result).arg(keyword.toQString());
    }
    void BeginGetReal(const double* pDefault, CTqUserIO*) override
    {
        m_log << QStringLiteral("BeginGetReal %1").arg(pDefault ? *pDefault : -1);
    }
    void EndGetReal(int result, CTqUserIO*, double value) override
    {
        m_log << QStringLiteral("EndGetReal %1 %2").arg(result).arg(value);
    }
    void BeginGetInteger(const int* pDefault, CTqUserIO*) override
    {
        m_log << QStringLiteral("BeginGetInteger %1").arg(pDefault ? *pDefault : -1);
    }
    void EndGetInteger(int result, CTqUserIO*, int value) override
    {
        m_log << QStringLiteral("EndGetInteger %1 %2").arg(result).arg(value);
    }

    QStringList m_log;
};

} // namespace

// An error raised while a request waits leaves the request, and nothing of
// the request stays behind: its context, its pending count, the parser's
// pause and the parser settings the string request changed are as before.
TEST_F(TqStringInputTest, AnErrorInAWaitLeavesNoStateBehind)
{
    CTqPausingFailingParser parser(m_pDocument);
    parser.SetIgnoreWhiteSpace(false);
    parser.SetIgnoreLISP(false);
    parser.SetIgnoreDoubleQuotes(true);
    m_pUserIO->SetParameterParser(&parser);

    struct Row {
        const char* name;
        std::function<void()> request;
        bool bSetsStringSettings; // while it waits
    };
    CTqString text;
    double real = 0;
    int integer = 0;
    const Row rows[] = {
        { "string", [&] { m_pUserIO->GetString(true, L"Text:", L"", &text); }, true },
        { "keyword", [&] { m_pUserIO->GetKeyword(L"Option:", L"", &text); }, false },
        { "real", [&] { m_pUserIO->GetDouble(L"Real:", nullptr, &real); }, false },
        { "integer", [&] { m_pUserIO->GetInt(L"Integer:", nullptr, &integer); }, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int contextsInWait = 0;
        bool bStringSettingsInWait = false;
        CTqTestInputAnswers::Answer("a token that fails", [&](CTqDocument* pDocument) {
            contextsInWait = m_pUserIO->GetInputContextCount();
            bStringSettingsInWait = parser.IsWhiteSpaceIgnored() && parser.IsLISPIgnored()
                && !parser.IsDoubleQuotesIgnored();
            parser.SetBuffer(SentText(L"x\n"), false);
            CTqCustomEvent event(CTqCustomEvent::kInputToken, pDocument);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        });
        EXPECT_THROW(row.request(), OdError);

        EXPECT_EQ(contextsInWait, 2);
        EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
        EXPECT_EQ(m_pUserIO->GetCurrentIOContext()->GetPendingCount(), 0);
        EXPECT_FALSE(m_pUserIO->IsPending());
        EXPECT_FALSE(m_pUserIO->OwnsParserPause());
        EXPECT_FALSE(parser.IsPaused()) << "the request owned the pause and released it";
        EXPECT_FALSE(parser.IsWhiteSpaceIgnored());
        EXPECT_FALSE(parser.IsLISPIgnored());
        EXPECT_TRUE(parser.IsDoubleQuotesIgnored());
        EXPECT_TRUE(m_pUserIO->GetCurrentPrompt().isEmpty());
        EXPECT_TRUE(CTqApplication::GetTqEventFilter()->GetModalLoops().empty());
        EXPECT_EQ(bStringSettingsInWait, row.bSetsStringSettings);
        // A pause left behind would hold back the next row's token.
        parser.SetPaused(false);
        parser.ClearBuffer();
    }
    m_pUserIO->SetParameterParser(nullptr);
}

// Each request tells the input observers when it begins, with its default,
// and when it ends, with its result and value.
TEST_F(TqStringInputTest, RequestsTellTheObserversTheirBeginAndEnd)
{
    OdStaticRxObject<CTqLogReactor> reactor;
    m_pUserIO->AddInputContextReactor(&reactor);
    Run(
        [&] {
            CTqString text;
            m_pUserIO->GetString(false, L"Text:", L"", &text);
            Restrict(0, true);
            m_pUserIO->GetKeyword(L"Option:", L"", &text);
            const double realDefault = 2.5;
            double real = 0;
            m_pUserIO->GetDouble(L"Real:", &realDefault, &real);
            int integer = 0;
            m_pUserIO->GetInt(L"Integer:", nullptr, &integer);
        },
        { Typed("abc"), Typed("n"), Typed(""), Esc() });
    m_pUserIO->RemoveInputContextReactor(&reactor);
    EXPECT_EQ(reactor.m_log,
        QStringList({ "BeginGetString", "EndGetString 5100 abc", "BeginGetKeyword",
            "EndGetKeyword 5100 _No", "BeginGetReal 2.5", "EndGetReal 5100 2.5",
            "BeginGetInteger -1", "EndGetInteger -5002 0" }));
}
