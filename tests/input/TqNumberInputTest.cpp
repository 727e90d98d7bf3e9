#include "support/TqScalarInputFixture.h"
#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"

#include <input/TqUserIOImpl.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

using namespace TqScalarReplies;

namespace
{

const QString kCancel = QStringLiteral("\u201CCancel\u201D");
const QString kNumeric = QStringLiteral("\nRequires numeric value.");
const QString kInteger = QStringLiteral("\nRequires an integer value.");

template <typename T> struct Outcome {
    int code = 0;
    T value = 0;
    QString userInput;
};

// The restrictions of one request, built up: Limits<double>().Flags(1).Range(r).
template <typename T> struct Limits {
    int flags = 0;
    bool bKeywords = false;
    std::optional<T> defaultValue;
    std::optional<CTqUserIO::CTqRange<T>> range;
    const wchar_t* refusal = L"";

    Limits Flags(int value) const
    {
        Limits copy = *this;
        copy.flags = value;
        return copy;
    }
    Limits Keywords() const
    {
        Limits copy = *this;
        copy.bKeywords = true;
        return copy;
    }
    Limits Default(T value) const
    {
        Limits copy = *this;
        copy.defaultValue = value;
        return copy;
    }
    Limits Range(T minimum, T maximum) const
    {
        Limits copy = *this;
        copy.range = CTqUserIO::CTqRange<T> { minimum, maximum };
        return copy;
    }
    Limits Refusal(const wchar_t* text) const
    {
        Limits copy = *this;
        copy.refusal = text;
        return copy;
    }
};

class TqNumberInputTest : public TqScalarInputFixture
{
protected:
    // Runs request(prompt, default, output, range, tracker, refusal) with
    // the limits, the output 99 before it.
    template <typename T, typename Request>
    Outcome<T> Ask(Request request, const Limits<T>& limits, const std::vector<TqReply>& replies)
    {
        Outcome<T> outcome;
        Run(
            [&] {
                Restrict(limits.flags, limits.bKeywords);
                std::optional<CTqUserIO::CTqRange<T>> range = limits.range;
                T value = 99;
                outcome.code = std::invoke(request, m_pUserIO, L"Number:",
                    limits.defaultValue ? &*limits.defaultValue : nullptr, &value,
                    range ? &*range : nullptr, nullptr, limits.refusal, nullptr);
                outcome.value = value;
                outcome.userInput = m_pUserIO->GetUserInput().toQString();
            },
            replies);
        return outcome;
    }
    Outcome<double> AskReal(const Limits<double>& limits, const std::vector<TqReply>& replies)
    {
        return Ask(&CTqUserIOImpl::GetDouble, limits, replies);
    }
    Outcome<int> AskInteger(const Limits<int>& limits, const std::vector<TqReply>& replies)
    {
        return Ask(&CTqUserIOImpl::GetInt, limits, replies);
    }
};

} // namespace

// The value a real request returns for each answer, and what the command
// line shows meanwhile; a refused answer is told and the prompt comes
// again. The value refused last stays the output when the request ends
// otherwise.
TEST_F(TqNumberInputTest, EachAnswerGivesARealOrIsRefused)
{
    using L = Limits<double>;
    struct Row {
        const char* why;
        L limits;
        std::vector<TqReply> replies;
        int code;
        double value;
        QStringList said;
    };
    const Row rows[] = {
        { "typed", L(), { Typed("2.5") }, 5100, 2.5, { "Number:", "2.5\n" } },
        { "a sent real", L(), { Sent(SentReal(1.5)) }, 5100, 1.5, { "Number:", "1.5\n" } },
        { "a sent 16-bit integer", L(), { Sent(SentShort(7)) }, 5100, 7, { "Number:", "7\n" } },
        { "a sent 32-bit integer", L(), { Sent(SentLong(-70000)) }, 5100, -70000,
            { "Number:", "-70000\n" } },
        { "initget 6 refuses zero", L().Flags(6), { Typed("0"), Typed("3") }, 5100, 3,
            { "Number:", "0\n", "\nValue must be positive and nonzero.", "Number:", "3\n" } },
        { "initget 2 refuses zero", L().Flags(2), { Typed("0"), Typed("-3") }, 5100, -3,
            { "Number:", "0\n", "\nValue must be nonzero.", "Number:", "-3\n" } },
        { "initget 4 refuses a negative value; the refused value stays", L().Flags(4),
            { Typed("-2.5"), Esc() }, -5002, -2.5,
            { "Number:", "-2.5\n", "\nValue must be positive.", "Number:", kCancel } },
        { "the range's end is in it", L().Range(1.0, 10.0), { Typed("10") }, 5100, 10,
            { "Number:", "10\n" } },
        { "just past the range's end", L().Range(1.0, 10.0), { Typed("10.0001"), Typed("5") }, 5100,
            5,
            { "Number:", "10.0001\n", "\nRequires a number between 1 and 10.", "Number:", "5\n" } },
        { "out of range with keywords", L().Keywords().Range(1.0, 10.0),
            { Typed("0.5"), Typed("1") }, 5100, 1,
            { "Number:", "0.5\n", "\nRequires a number between 1 and 10, or option keyword.",
                "Number:", "1\n" } },
        { "an empty answer takes the default, out of the range too",
            L().Flags(1).Default(3.5).Range(1.0, 2.0), { Typed("") }, 5100, 3.5, { "Number:" } },
        { "an empty answer without a default goes to the command", L(), { Typed("") }, -5005, 0,
            { "Number:" } },
        { "initget 1 refuses an empty answer", L().Flags(1), { Typed(""), Typed("4") }, 5100, 4,
            { "Number:", kNumeric, "Number:", "4\n" } },
        { "a word is no number", L(), { Typed("abc"), Typed("1") }, 5100, 1,
            { "Number:", "abc\n", kNumeric, "Number:", "1\n" } },
        { "a word is no number nor keyword", L().Keywords(), { Typed("abc"), Typed("1") }, 5100, 1,
            { "Number:", "abc\n", "\nRequires numeric value or option keyword.",
                "Number:", "1\n" } },
        { "the caller's refusal, unchanged", L().Refusal(L"Give a number!"),
            { Typed("abc"), Typed("1") }, 5100, 1,
            { "Number:", "abc\n", "Give a number!", "Number:", "1\n" } },
        { "initget 128: a word goes to the command", L().Flags(128), { Typed("abc") }, -5005, 0,
            { "Number:", "abc\n" } },
        { "a keyword", L().Keywords(), { Typed("y") }, -5005, 0, { "Number:", "_Yes\n" } },
        { "a point is refused unechoed", L(), { Sent(SentPoint(1, 2)), Typed("1") }, 5100, 1,
            { "Number:", kNumeric, "Number:", "1\n" } },
        { "a sent nil is a cancel", L(), { Sent(SentNil()) }, -5002, 0, { "Number:", kCancel } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Outcome<double> outcome = AskReal(row.limits, row.replies);
        EXPECT_EQ(outcome.code, row.code);
        EXPECT_EQ(outcome.value, row.value);
        EXPECT_EQ(Said(), row.said);
        EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
    }
}

// What a real request leaves as the engine's user input: the typed text,
// the keyword's global form, or the text of a sent value.
TEST_F(TqNumberInputTest, ARealRequestKeepsWhatWasEnteredAsUserInput)
{
    using L = Limits<double>;
    EXPECT_EQ(AskReal(L().Flags(128), { Typed("abc") }).userInput, "abc");
    EXPECT_EQ(AskReal(L().Keywords(), { Typed("n") }).userInput, "_No");
    EXPECT_EQ(AskReal(L(), { Sent(SentReal(0.25)) }).userInput, "0.25");
    EXPECT_EQ(AskReal(L(), { Sent(SentPoint(1, 2)), Typed("3") }).userInput, "3");
}

// The value an integer request returns for each answer, with its refusals:
// the range texts name its ends, and a real sent to it must be a whole
// 32-bit number or the request fails.
TEST_F(TqNumberInputTest, EachAnswerGivesAnIntegerOrIsRefused)
{
    using L = Limits<int>;
    struct Row {
        const char* why;
        L limits;
        std::vector<TqReply> replies;
        int code;
        int value;
        QString userInput;
        QStringList said;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {
        { "typed", L(), { Typed("42") }, 5100, 42, "42", { "Number:", "42\n" } },
        { "a sent 16-bit integer", L(), { Sent(SentShort(-7)) }, 5100, -7, "-7",
            { "Number:", "-7\n" } },
        { "a sent 32-bit integer", L(), { Sent(SentLong(70000)) }, 5100, 70000, "70000",
            { "Number:", "70000\n" } },
        { "a sent whole real", L(), { Sent(SentReal(4.0)) }, 5100, 4, "4", { "Number:", "4\n" } },
        { "a sent real with a fraction fails, cut toward zero", L(), { Sent(SentReal(4.5)) }, -5001,
            4, "4.5", { "Number:", "4.5\n" } },
        { "a sent real past 32 bits fails, the output untouched", L(), { Sent(SentReal(3e9)) },
            -5001, 99, "3e+09", { "Number:", "3e+09\n" } },
        { "a sent NaN fails, the output untouched", L(), { Sent(SentReal(nan)) }, -5001, 99, "nan",
            { "Number:", "nan\n" } },
        { "two values allowed", L().Range(0, 1), { Typed("5"), Typed("1") }, 5100, 1, "1",
            { "Number:", "5\n", "\nRequires 0 or 1 only.", "Number:", "1\n" } },
        { "two values allowed, with keywords", L().Keywords().Range(0, 1),
            { Typed("5"), Typed("0") }, 5100, 0, "0",
            { "Number:", "5\n", "\nRequires 0 or 1 only, or option keyword.", "Number:", "0\n" } },
        { "a range", L().Range(1, 3), { Typed("5"), Typed("3") }, 5100, 3, "3",
            { "Number:", "5\n", "\nRequires an integer between 1 and 3.", "Number:", "3\n" } },
        { "a range, with keywords", L().Keywords().Range(1, 3), { Typed("0"), Typed("2") }, 5100, 2,
            "2",
            { "Number:", "0\n", "\nRequires an integer between 1 and 3, or an option keyword.",
                "Number:", "2\n" } },
        { "a word, with a range", L().Range(1, 3), { Typed("abc"), Typed("2") }, 5100, 2, "2",
            { "Number:", "abc\n", "\nRequires an integer between 1 and 3.", "Number:", "2\n" } },
        { "a fraction typed is no integer", L(), { Typed("2.5"), Typed("3") }, 5100, 3, "3",
            { "Number:", "2.5\n", kInteger, "Number:", "3\n" } },
        { "a word, with keywords", L().Keywords(), { Typed("abc"), Typed("3") }, 5100, 3, "3",
            { "Number:", "abc\n", "\nRequires an integer value or option keyword.",
                "Number:", "3\n" } },
        { "the caller's refusal for no integer, the range's for a value out of it",
            L().Range(1, 3).Refusal(L"Whole numbers!"), { Typed("abc"), Typed("9"), Typed("2") },
            5100, 2, "2",
            { "Number:", "abc\n", "Whole numbers!", "Number:", "9\n",
                "\nRequires an integer between 1 and 3.", "Number:", "2\n" } },
        { "initget 2 refuses zero", L().Flags(2), { Typed("0"), Typed("-1") }, 5100, -1, "-1",
            { "Number:", "0\n", "\nValue must be nonzero.", "Number:", "-1\n" } },
        { "initget 4 refuses a negative value", L().Flags(4), { Typed("-1"), Esc() }, -5002, -1, "",
            { "Number:", "-1\n", "\nValue must be positive.", "Number:", kCancel } },
        { "initget 1 refuses an empty answer", L().Flags(1), { Typed(""), Typed("2") }, 5100, 2,
            "2", { "Number:", kInteger, "Number:", "2\n" } },
        { "an empty answer takes the default, out of the range too", L().Default(9).Range(1, 3),
            { Typed("") }, 5100, 9, "", { "Number:" } },
        { "an empty answer without a default goes to the command", L(), { Typed("") }, -5005, 99,
            "", { "Number:" } },
        { "initget 128: a word goes to the command", L().Flags(128), { Typed("abc") }, -5005, 99,
            "abc", { "Number:", "abc\n" } },
        { "a keyword", L().Keywords(), { Typed("n") }, -5005, 99, "_No", { "Number:", "_No\n" } },
        { "a point goes to the command as its text, unechoed", L(), { Sent(SentPoint(1, 2)) },
            -5005, 99, "1,2,0", { "Number:" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const Outcome<int> outcome = AskInteger(row.limits, row.replies);
        EXPECT_EQ(outcome.code, row.code);
        EXPECT_EQ(outcome.value, row.value);
        EXPECT_EQ(outcome.userInput, row.userInput);
        EXPECT_EQ(Said(), row.said);
        EXPECT_EQ(CTqTestInputAnswers::PendingCount(), 0);
    }
}
