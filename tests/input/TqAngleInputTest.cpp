#include "support/TqTypedInputFixture.h"

#include "support/TqPrinters.h"
#include "support/TqTestInputAnswers.h"

#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <kit/OdError.h>
#include <kit/OdGePlane.h>

#include <cmath>
#include <functional>

namespace {

const QString kSecond = "<b>Specify second point</b>&raquo;";
const QString kAngleRefusal = "\nRequires valid numeric angle or two points.";
const QString kAngleRefusalKeywords =
    "\nRequires valid numeric angle or two points, or option keyword.";
const QString kSecondRefusal = "\nRequires a valid numeric angle or a second point.";

class TqAngleInputTest : public TqTypedInputFixture
{
protected:
    // Rows of angles in degrees.
    void CheckAngles(TqValueRequest request, const std::vector<TqRequestRow>& rows)
    {
        CheckRows(request, rows, kDegree);
    }
};

} // namespace

// A typed angle or two points; the second point may be a distance along the
// rubber band. Refused answers are asked for again with the step's text.
TEST_F(TqAngleInputTest, AnglesFromTypedAnglesPointsAndDistances)
{
    TqRequestArgs initget1;
    initget1.initget = 1;
    TqRequestArgs initget128;
    initget128.initget = 128;
    TqRequestArgs keywords;
    keywords.bKeywords = true;
    TqRequestArgs withDefault;
    withDefault.defaultValue = 45 * kDegree;

    const std::vector<TqRequestRow> rows = {
        {"a typed angle ends at once", {}, {Typed(L"30")}, 5100, 30, {"Value:"}, {}},
        {"two typed points", {}, {Typed(L"1,1"), Typed(L"4,4")}, 5100, 45, {"Value:", kSecond}, {}},
        {"a number in the second step is a distance along the rubber band",
         {}, {Typed(L"1,1"), TypedAt(L"5", OdGePoint3d(1, 3, 0))}, 5100, 90,
         {"Value:", kSecond}, {}},
        {"a distance with the cursor on the first point gives the first point",
         {}, {Typed(L"1,1"), TypedAt(L"5", OdGePoint3d(1, 1 + 1e-12, 0))}, 5100, 0,
         {"Value:", kSecond}, {}},
        {"a sent real is an angle in AUNITS", {}, {Sent(30)}, 5100, 30, {"Value:"}, {}},
        {"a sent real in the second step is an angle too",
         {}, {Typed(L"1,1"), Sent(20)}, 5100, 20, {"Value:", kSecond}, {}},
        {"a word is refused", {}, {Typed(L"abc"), Typed(L"10")}, 5100, 10,
         {"Value:", "Value:"}, {kAngleRefusal}},
        {"with keywords the text names them", keywords, {Typed(L"abc"), Typed(L"10")}, 5100, 10,
         {"Value:", "Value:"}, {kAngleRefusalKeywords}},
        {"a keyword", keywords, {Typed(L"r")}, -5005, 0, {"Value:"}, {}, "_Right"},
        {"a word in the second step is refused there",
         {}, {Typed(L"1,1"), Typed(L"abc"), Typed(L"1,3")}, 5100, 90,
         {"Value:", kSecond, kSecond}, {kSecondRefusal}},
        {"an empty answer takes the default as it is", withDefault, {Typed(L"")}, 5100, 45,
         {"Value:"}, {}},
        {"an empty answer without a default is text", {}, {Typed(L"")}, -5005, 0, {"Value:"}, {},
         ""},
        {"initget 1 refuses an empty answer", initget1, {Typed(L""), Typed(L"15")}, 5100, 15,
         {"Value:", "Value:"}, {kAngleRefusal}},
        {"initget 128 takes any text", initget128, {Typed(L"north")}, -5005, 0, {"Value:"}, {},
         "north"},
        {"Esc", {}, {Esc()}, -5002, 0, {"Value:"}, {}},
        {"Esc in the second step", {}, {Typed(L"1,1"), Esc()}, -5002, 0, {"Value:", kSecond}, {}},
        {"with a base point only the second point is asked for; 30 is an angle",
         Base(OdGePoint3d(0, 0, 0)), {Typed(L"30")}, 5100, 30, {"Value:"}, {}},
        {"with a base point a point gives the angle from it",
         Base(OdGePoint3d(0, 0, 0)), {Typed(L"2,0")}, 5100, 0, {"Value:"}, {}},
        {"relative points are taken from the first point",
         {}, {Typed(L"5,5"), Typed(L"@-1,0")}, 5100, 180, {"Value:", kSecond}, {}},
    };
    CheckAngles(&CTqUserIOImpl::GetAngle, rows);
}

// Two points give their angle measured from ANGBASE counter-clockwise,
// whichever way ANGDIR counts; a sent number converts by AUNITS; a default
// is not converted.
TEST_F(TqAngleInputTest, TheDrawingsAngleSettingsApplyToTheResult)
{
    SetHeader(L"ANGBASE", 90 * kDegree);
    TqRequestArgs withDefault;
    withDefault.defaultValue = 45 * kDegree;
    CheckAngles(&CTqUserIOImpl::GetAngle,
          {
              {"straight up is ANGBASE itself", {}, {Typed(L"0,0"), Typed(L"0,1")}, 5100, 0,
               {"Value:", kSecond}, {}},
              {"along +X is three quarters round", {}, {Typed(L"0,0"), Typed(L"1,0")}, 5100, 270,
               {"Value:", kSecond}, {}},
              {"from a base point", Base(OdGePoint3d(0, 0, 0)), {Typed(L"2,0")}, 5100, 270,
               {"Value:"}, {}},
              {"the default is not converted", withDefault, {Typed(L"")}, 5100, 45, {"Value:"},
               {}},
          });

    SetHeader(L"ANGBASE", 0.0);
    SetHeader(L"ANGDIR", 1);
    CheckAngles(&CTqUserIOImpl::GetAngle, {{"clockwise ANGDIR", {}, {Typed(L"0,0"), Typed(L"1,1")},
                                      5100, 45, {"Value:", kSecond}, {}}});

    SetHeader(L"ANGDIR", 0);
    SetHeader(L"AUNITS", 2);
    CheckAngles(&CTqUserIOImpl::GetAngle,
          {{"a sent 100 in grads", {}, {Sent(100)}, 5100, 90, {"Value:"}, {}}});
}

// A typed angle names a direction in the drawing's angle settings; the
// request gives back that direction measured from ANGBASE.
TEST_F(TqAngleInputTest, ATypedAngleIsMeasuredFromAngbase)
{
    struct Setting
    {
        double angbase;
        int angdir;
    };
    for (const Setting& setting : {Setting{0.0, 0}, Setting{90.0, 0}, Setting{30.0, 1}}) {
        SCOPED_TRACE(setting.angbase);
        SCOPED_TRACE(setting.angdir);
        SetHeader(L"ANGBASE", setting.angbase * kDegree);
        SetHeader(L"ANGDIR", setting.angdir);
        double direction = 0.0;
        ASSERT_EQ(m_pDb->GetUnitsFormatter()->StringToAngle(direction, L"30", 0), 5100);
        const double expected = CTqUtils::getRemAngleOf(direction, setting.angdir != 0,
                                                        setting.angbase * kDegree);
        const TqRequestOutcome outcome = Run(&CTqUserIOImpl::GetAngle, {}, {Typed(L"30")});
        EXPECT_EQ(outcome.code, 5100);
        EXPECT_NEAR(outcome.value, expected, 1e-12);
    }
}

// An orientation is absolute: two points along +X give 0 whatever ANGBASE
// is. Its first step does not take point modifiers and has texts of its
// own; a sent real in its second step is a distance unless the command
// gave the base point.
TEST_F(TqAngleInputTest, OrientationsAreMeasuredFromTheXAxis)
{
    SetHeader(L"ANGBASE", 90 * kDegree);
    TqRequestArgs keywords;
    keywords.bKeywords = true;
    CheckAngles(&CTqUserIOImpl::GetOrient,
          {
              {"two points along +X", {}, {Typed(L"1,1"), Typed(L"6,1")}, 5100, 0,
               {"Value:", kSecond}, {}},
              {"from a base point", Base(OdGePoint3d(0, 0, 0)), {Typed(L"0,5")}, 5100, 90,
               {"Value:"}, {}},
              {"its own refusal text", {}, {Typed(L"abc"), Typed(L"0,0"), Typed(L"0,-2")}, 5100,
               270, {"Value:", "Value:", kSecond},
               {"\nRequires a valid numeric angle or two points."}},
              {"its own refusal text with keywords", keywords, {Typed(L"abc"), Esc()}, -5002, 0,
               {"Value:", "Value:"},
               {"\nRequires a valid numeric angle or two points, or an option keyword."}},
          });

    // The cursor end of the band is where the view left it.
    SetRubberLinePoint(OdGePoint3d(1, 3, 0));
    CheckAngles(&CTqUserIOImpl::GetOrient,
          {{"a sent 5 goes 5 along the band", {}, {Typed(L"1,1"), Sent(5)}, 5100, 90,
            {"Value:", kSecond}, {}},
           {"with a base point a sent real is an angle", Base(OdGePoint3d(0, 0, 0)), {Sent(20)},
            5100, 20, {"Value:"}, {}}});
}

// In a plane turned 30 degrees about X, the request measures in the
// plane's own axes: its X axis is 0, its Y axis 90, and a default given in
// those axes comes back unchanged.
TEST_F(TqAngleInputTest, DirectionsAreMeasuredInTheirPlane)
{
    const double c = std::cos(30 * kDegree);
    const double s = std::sin(30 * kDegree);
    const OdGePlane tilted(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d(0, c, s));
    TqRequestArgs inPlane;
    inPlane.pPlane = &tilted;
    TqRequestArgs withDefault = inPlane;
    withDefault.defaultValue = 60 * kDegree;
    const auto exact = [](double value) { return QString::number(value, 'g', 17); };
    const std::wstring diagonal = QString("1,%1,%2").arg(exact(c), exact(s)).toStdWString();
    const std::wstring up = QString("0,%1,%2").arg(exact(2 * c), exact(2 * s)).toStdWString();
    CheckAngles(&CTqUserIOImpl::GetDirection,
          {
              {"the plane's diagonal", inPlane, {Typed(L"0,0,0"), Typed(diagonal.c_str())}, 5100,
               45, {"Value:", kSecond}, {}},
              {"the plane's Y axis", inPlane, {Typed(L"0,0,0"), Typed(up.c_str())}, 5100, 90,
               {"Value:", kSecond}, {}},
              {"a typed angle", inPlane, {Typed(L"30")}, 5100, 30, {"Value:"}, {}},
              {"the default", withDefault, {Typed(L"")}, 5100, 60, {"Value:"}, {}},
              {"Esc", inPlane, {Esc()}, -5002, 0, {"Value:"}, {}},
          });
    EXPECT_EQ(m_pUserIO->InitgetFlags(), 0) << "the plane's initget bit went with the request";
}

// LASTPOINT while an angle request waits and after it: the command's base
// point while it waits (the first point in the second step), and after it
// the old value, except that a success with a base point leaves the base
// point. No notice or undo: the quiet setter.
TEST_F(TqAngleInputTest, LastPointDuringAndAfterAnAngle)
{
    const OdGePoint3d old(9, 9, 9);
    const OdGePoint3d base(3, 4, 0);
    struct LastPointRow
    {
        const char* why;
        TqValueRequest request;
        std::optional<OdGePoint3d> base;
        std::vector<const wchar_t*> answers;   // null: Esc
        std::vector<OdGePoint3d> whileWaiting;
        OdGePoint3d after;
    };
    const LastPointRow rows[] = {
        {"typed angle", &CTqUserIOImpl::GetAngle, {}, {L"30"}, {old}, old},
        {"two points", &CTqUserIOImpl::GetAngle, {}, {L"1,1", L"2,2"},
         {old, OdGePoint3d(1, 1, 0)}, old},
        {"base point, success", &CTqUserIOImpl::GetAngle, base, {L"30"}, {base}, base},
        {"base point, Esc", &CTqUserIOImpl::GetAngle, base, {nullptr}, {base}, old},
        {"base point, refused then success", &CTqUserIOImpl::GetAngle, base, {L"x", L"1,1"},
         {base, base}, base},
        {"orientation, base point", &CTqUserIOImpl::GetOrient, base, {L"30"}, {base}, base},
        {"orientation, two points", &CTqUserIOImpl::GetOrient, {}, {L"1,1", nullptr},
         {old, OdGePoint3d(1, 1, 0)}, old},
    };
    for (const LastPointRow& row : rows) {
        SCOPED_TRACE(row.why);
        SetLastPoint(old);
        std::vector<OdGePoint3d> seen;
        for (const wchar_t* answer : row.answers)
            AnswerTypingAfter(answer, [&] { seen.push_back(LastPoint()); });
        TqRequestArgs args;
        args.base = row.base;
        RunCommand([&] {
            double value = 0.0;
            std::invoke(row.request, m_pUserIO, L"Angle:", nullptr,
                        args.base ? &*args.base : nullptr, &value, nullptr, nullptr, nullptr,
                        false, nullptr, nullptr);
        });
        EXPECT_EQ(seen, row.whileWaiting);
        EXPECT_EQ(LastPoint(), row.after);
    }
}

// An error raised inside the wait leaves the request through the command:
// LASTPOINT, the context, the pending count and the parser pause are as
// before it.
TEST_F(TqAngleInputTest, AnErrorInTheWaitLeavesNothingBehind)
{
    const OdGePoint3d old(9, 9, 9);
    for (TqValueRequest request : {&CTqUserIOImpl::GetAngle, &CTqUserIOImpl::GetOrient}) {
        SetLastPoint(old);
        CTqClickFailingTracker failing;
        std::vector<CTqTracker*> extra{&failing};
        AnswerFailingClick(m_pDocument);
        bool bThrown = false;
        RunCommand([&] {
            const OdGePoint3d base(1, 2, 0);
            double value = 0.0;
            try {
                std::invoke(request, m_pUserIO, L"Angle:", nullptr, &base, &value, nullptr,
                            nullptr, nullptr, false, &extra, nullptr);
            } catch (const OdError&) {
                bThrown = true;
            }
        });
        EXPECT_TRUE(bThrown);
        EXPECT_EQ(LastPoint(), old);
        ExpectNothingLeftOfTheRequest(m_pUserIO);
    }
}
