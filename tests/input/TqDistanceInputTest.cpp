#include "support/TqTypedInputFixture.h"

#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"

#include <kit/OdError.h>

#include <limits>

namespace {

const QString kSecond = "Specify second point: ";
const QString kTwoPoints = "\nRequires valid numeric distance or two points.";
const QString kSecondPoint = "\nRequires valid numeric distance or second point.";
const QString kPositive = "\nRequires a positive non zero value.";

TqRequestArgs Flags(int initget)
{
    TqRequestArgs args;
    args.initget = initget;
    return args;
}

TqRequestArgs Range(double minimum, double maximum, bool bKeywords = false)
{
    TqRequestArgs args;
    args.range = CTqUserIO::CTqRange<double>{minimum, maximum};
    args.bKeywords = bKeywords;
    return args;
}

constexpr double kTiny = std::numeric_limits<double>::min();
constexpr double kHuge = std::numeric_limits<double>::max();

class TqDistanceInputTest : public TqTypedInputFixture
{
};

} // namespace

// A typed distance, or two points; a typed number is always the distance
// itself, in either step.
TEST_F(TqDistanceInputTest, DistancesFromNumbersAndPoints)
{
    TqRequestArgs keywords;
    keywords.bKeywords = true;
    TqRequestArgs withDefault = Range(5, 6);
    withDefault.defaultValue = 2.0;
    const CTqString ownText(L"Give a length.");
    TqRequestArgs refusalGiven;
    refusalGiven.pRefusal = &ownText;
    CheckRows(&CTqUserIOImpl::GetDist, {
        {"a typed number", {}, {Typed(L"12.5")}, 5100, 12.5, {"Value:"}, {}},
        {"two typed points", {}, {Typed(L"1,1"), Typed(L"4,5")}, 5100, 5, {"Value:", kSecond}, {}},
        {"a number in the second step is the distance, not along a band",
         {}, {Typed(L"1,1"), TypedAt(L"7", OdGePoint3d(1, 3, 0))}, 5100, 7, {"Value:", kSecond},
         {}},
        {"a sent real", {}, {Sent(3.25)}, 5100, 3.25, {"Value:"}, {}},
        {"three dimensions", {}, {Typed(L"0,0,0"), Typed(L"3,4,12")}, 5100, 13,
         {"Value:", kSecond}, {}},
        {"initget 64 leaves Z out", Flags(64), {Typed(L"0,0,0"), Typed(L"3,4,12")}, 5100, 5,
         {"Value:", kSecond}, {}},
        {"with a base point only the second point is asked for, with the command's prompt",
         Base(OdGePoint3d(1, 1, 0)), {Typed(L"4,5")}, 5100, 5, {"Value:"}, {}},
        {"a word is refused", {}, {Typed(L"abc"), Typed(L"2")}, 5100, 2, {"Value:", "Value:"},
         {kTwoPoints}},
        {"the command's refusal text, as it is", refusalGiven, {Typed(L"abc"), Typed(L"2")},
         5100, 2, {"Value:", "Value:"}, {}},
        {"with keywords the text names them", keywords, {Typed(L"abc"), Typed(L"2")}, 5100, 2,
         {"Value:", "Value:"}, {"\nRequires valid numeric distance or two points, or option keyword."}},
        {"a keyword", keywords, {Typed(L"L")}, -5005, 0, {"Value:"}, {}, "_Left"},
        {"a word in the second step", {}, {Typed(L"1,1"), Typed(L"abc"), Typed(L"1,4")}, 5100, 3,
         {"Value:", kSecond, kSecond}, {kSecondPoint}},
        {"an empty answer takes the default without the range test", withDefault, {Typed(L"")},
         5100, 2, {"Value:"}, {}},
        {"Esc", {}, {Esc()}, -5002, 0, {"Value:"}, {}},
        {"Esc in the second step", {}, {Typed(L"1,1"), Esc()}, -5002, 0, {"Value:", kSecond}, {}},
    });
    // The refusal text the command gave is written unchanged.
    const TqRequestOutcome outcome =
        Run(&CTqUserIOImpl::GetDist, refusalGiven, {Typed(L"abc"), Typed(L"2")});
    bool bWritten = false;
    for (const auto& output : m_hub.m_exactOutput)
        bWritten = bWritten || output.first == "Give a length.";
    EXPECT_TRUE(bWritten);
}

// Initget 2 and 4 and the range refuse values; a negative second-step value
// after a typed first point is a length the other way.
TEST_F(TqDistanceInputTest, RestrictedDistancesAreAskedForAgain)
{
    const OdGePoint3d origin(0, 0, 0);
    TqRequestArgs positiveBase = Range(kTiny, kHuge);
    positiveBase.base = origin;
    CheckRows(&CTqUserIOImpl::GetDist, {
        {"initget 2: two equal points ask for the second again", Flags(2),
         {Typed(L"1,1"), Typed(L"1,1"), Typed(L"1,2")}, 5100, 1, {"Value:", kSecond, kSecond},
         {"\nValue must be nonzero."}},
        {"initget 6: zero", Flags(6), {Typed(L"0"), Typed(L"1")}, 5100, 1, {"Value:", "Value:"},
         {"\nValue must be positive and nonzero."}},
        {"initget 4, typed first point: -3 is 3", Flags(4), {Typed(L"1,1"), Typed(L"-3")}, 5100, 3,
         {"Value:", kSecond}, {}},
        {"initget 4, the command's base point: -3 is refused", Base(origin, 4),
         {Typed(L"-3"), Typed(L"3")}, 5100, 3, {"Value:", "Value:"}, {"\nValue must be positive."}},
        {"the positive range has its own text", Range(kTiny, kHuge), {Typed(L"0"), Typed(L"2")},
         5100, 2, {"Value:", "Value:"}, {kPositive}},
        {"the positive range with keywords", Range(kTiny, kHuge, true), {Typed(L"-1"), Esc()},
         -5002, 0, {"Value:", "Value:"},
         {"\nRequires a positive non zero value, or option keyword."}},
        {"another range names its bounds", Range(1, 5), {Typed(L"7"), Typed(L"5")}, 5100, 5,
         {"Value:", "Value:"}, {"\nRequires a number between 1 and 5."}},
        {"with keywords", Range(1.5, 5, true), {Typed(L"0.5"), Typed(L"1.5")}, 5100, 1.5,
         {"Value:", "Value:"}, {"\nRequires a number between 1.5 and 5, or option keyword."}},
        {"in the second step the positive range names its bounds", positiveBase,
         {Typed(L"0"), Typed(L"2")}, 5100, 2, {"Value:", "Value:"},
         {"\nRequires a number between 2.22507e-308 and 1.79769e+308."}},
        {"two points are not tested against the range", Range(1, 5),
         {Typed(L"0,0"), Typed(L"0,9")}, 5100, 9, {"Value:", kSecond}, {}},
    });
}

// LASTPOINT while a distance request waits and after it: the command's base
// point while it waits, never the typed first point; after it, always the
// value it started with.
TEST_F(TqDistanceInputTest, LastPointIsRestoredAfterADistance)
{
    const OdGePoint3d old(9, 9, 9);
    const OdGePoint3d base(3, 4, 0);
    struct LastPointRow
    {
        const char* why;
        std::optional<OdGePoint3d> base;
        std::vector<const wchar_t*> answers;   // null: Esc
        std::vector<OdGePoint3d> whileWaiting;
    };
    const LastPointRow rows[] = {
        {"typed distance", {}, {L"12.5"}, {old}},
        {"two points", {}, {L"1,1", L"4,5"}, {old, old}},
        {"base point, success", base, {L"4,5"}, {base}},
        {"base point, Esc", base, {nullptr}, {base}},
    };
    for (const LastPointRow& row : rows) {
        SCOPED_TRACE(row.why);
        SetLastPoint(old);
        std::vector<OdGePoint3d> seen;
        for (const wchar_t* answer : row.answers)
            AnswerTypingAfter(answer, [&] { seen.push_back(LastPoint()); });
        RunCommand([&] {
            double value = 0.0;
            m_pUserIO->GetDist(L"Distance:", nullptr, row.base ? &*row.base : nullptr, &value,
                               nullptr, nullptr, nullptr, false, nullptr, nullptr);
        });
        EXPECT_EQ(seen, row.whileWaiting);
        EXPECT_EQ(LastPoint(), old);
    }

    // An error raised inside the wait: nothing of the request is left.
    CTqClickFailingTracker failing;
    std::vector<CTqTracker*> extra{&failing};
    AnswerFailingClick(m_pDocument);
    bool bThrown = false;
    RunCommand([&] {
        double value = 0.0;
        try {
            m_pUserIO->GetDist(L"Distance:", nullptr, &base, &value, nullptr, nullptr, nullptr,
                               false, &extra, nullptr);
        } catch (const OdError&) {
            bThrown = true;
        }
    });
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(LastPoint(), old);
    ExpectNothingLeftOfTheRequest(m_pUserIO);
}
