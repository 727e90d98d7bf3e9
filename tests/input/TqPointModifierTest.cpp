#include "support/TqPointInputFixture.h"

#include "support/TqPrinters.h"

#include <input/TqGetPointModifier.h>

#include <commandsbase/TqTrackingTracker.h>

#include <cmath>

namespace {

const QString kInvalid = "\nInvalid point.";

class TqPointModifierTest : public TqPointInputFixture
{
protected:
    // One point request (no base point) answered by typing answers in
    // turn; the prompts of its waits and its code are kept.
    OdGePoint3d Ask(const QStringList& answers)
    {
        AnswerAll(answers);
        const int before = CTqTestInputAnswers::Prompts().size();
        OdGePoint3d point;
        Run([&] {
            m_code = m_pUserIO->GetPoint(L"Point: ", nullptr, nullptr, point, nullptr, nullptr,
                                         false, nullptr, nullptr);
        });
        m_prompts = CTqTestInputAnswers::Prompts().mid(before);
        return point;
    }

    int m_code = 0;
    QStringList m_prompts;
};

// Modifiers typed at a point prompt, their own prompts and the point they
// give; refused answers inside them are asked for again.
TEST_F(TqPointModifierTest, ModifiersAskTheirOwnPromptsAndGiveThePoint)
{
    struct Row
    {
        const char* why;
        QStringList answers;
        OdGePoint3d point;
        QStringList prompts;   // after the first "Point: "
        QStringList refusals;
    };
    const Row rows[] = {
        {".xy, then a number for Z", {".xy", "1,2", "7"}, {1, 2, 7}, {"\nof ", "(need Z) "}, {}},
        {".x typed inside .y switches to X",
         {".y", ".x", "3,4", "5,6,7"},
         {3, 6, 7},
         {"\nof ", "\nof ", "(need YZ) "},
         {}},
        {".xyz needs one point", {".xyz", "1,2,3"}, {1, 2, 3}, {"\nof "}, {}},
        {"the middle of two points", {"mtp", "0,0,0", "2,4,6"}, {1, 2, 3},
         {"\nFirst point of mid", "\nSecond point of mid"}, {}},
        {"M2P is the same", {"m2p", "0,0", "4,0"}, {2, 0, 0},
         {"\nFirst point of mid", "\nSecond point of mid"}, {}},
        {"Enter at the first tracking point gives it", {"tk", "1,1", ""}, {1, 1, 0},
         {"\nFirst temporary point", "\nNext point (Press ENTER to end inferencing) "}, {}},
        {"tracking moves along the nearer axis", {"tra", "1,1", "5,2", "", }, {5, 1, 0},
         {"\nFirst temporary point", "\nNext point (Press ENTER to end inferencing) ",
          "\nNext point (Press ENTER to end inferencing) "},
         {}},
        {"a temporary track point gives no point: asked again",
         {"tt", "2,2", "3,3"},
         {3, 3, 0},
         {"\nSpecify temporary point: ", "Point: "},
         {kInvalid}},
        {"a temporary track point inside one is refused (-5003)",
         {"tt", "tt", "2,2", "3,3"},
         {3, 3, 0},
         {"\nSpecify temporary point: ", "\nSpecify temporary point: ", "Point: "},
         {kInvalid, kInvalid}},
        {"a snap override inside one ends both with no point",
         {"end", "end", "1,1"},
         {1, 1, 0},
         {"\nof ", "Point: "},
         {kInvalid}},
        {"a word at a filter's prompt", {".x", "abc", "1,1", "2,2,2"}, {1, 2, 2},
         {"\nof ", "\nof ", "(need YZ) "}, {kInvalid}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGePoint3d point = Ask(row.answers);
        EXPECT_EQ(m_code, 5100);
        EXPECT_TRUE(IsNear(point, row.point)) << ::testing::PrintToString(point);
        EXPECT_EQ(m_prompts.mid(1), row.prompts);
        EXPECT_EQ(Refusals(), row.refusals);
        EXPECT_EQ(CTqGetPointModifier::GetType(), nullptr);
    }
}

// From: the offset is relative to the base point, which LASTPOINT and the
// input-point manager hold meanwhile; LASTPOINT goes through the
// database's announced setter, and the request then stores its result.
TEST_F(TqPointModifierTest, FromOffsetsFromTheBasePoint)
{
    OdStaticRxObject<CTqLastPointReactor> reactor;
    m_pDb->addReactor(&reactor);
    m_pDb->setLASTPOINTImpl(OdGePoint3d(7, 7, 0));
    const OdGePoint3d managerBase(9, 9, 0);
    m_pUserIO->SetBasePoint(managerBase);
    OdGePoint3d lastPointAtOffset;
    OdGePoint3d baseAtOffset;
    AnswerTyping("fro");
    AnswerTyping("1,1");
    AnswerTyping("@2,3", [&] {
        lastPointAtOffset = m_pDb->getLASTPOINT();
        baseAtOffset = m_pUserIO->GetBasePoint();
    });
    OdGePoint3d point;
    int code = 0;
    Run([&] {
        code = m_pUserIO->GetPoint(L"Point: ", nullptr, nullptr, point, nullptr, nullptr, false,
                                   nullptr, nullptr);
    });
    EXPECT_EQ(code, 5100);
    EXPECT_EQ(point, OdGePoint3d(3, 4, 0));
    EXPECT_EQ(lastPointAtOffset, OdGePoint3d(1, 1, 0));
    EXPECT_EQ(baseAtOffset, OdGePoint3d(1, 1, 0));
    EXPECT_EQ(m_pUserIO->GetBasePoint(), managerBase) << "the manager's base point is back";
    EXPECT_EQ(m_pDb->getLASTPOINT(), OdGePoint3d(3, 4, 0));
    EXPECT_EQ(reactor.m_nAnnounced, 1) << "only From announces its LASTPOINT";
    EXPECT_EQ(CTqTestInputAnswers::Prompts().mid(1),
              QStringList({"\nBase point", "(Offset)"}));
    m_pDb->removeReactor(&reactor);
}

// "end" runs the endpoint override: the snap point found at its prompt is
// the answer; without one the override says so and the prompt asks again.
// The intersection snaps find none until their tracker exists.
TEST_F(TqPointModifierTest, SnapOverridesTakeTheSnapPointOrSayNoneWasFound)
{
    const OdGePoint3d snap(5, 6, 0);
    AnswerTyping("end");
    AnswerTyping("3,3", [&] { m_pUserIO->SetOsnapPoint(&snap); });
    OdGePoint3d point = Ask({});
    EXPECT_EQ(m_code, 5100);
    EXPECT_EQ(point, snap);
    EXPECT_EQ(m_prompts.mid(1), QStringList({"\nof "}));

    struct Row
    {
        const char* typed;
        QString prompt;
        QString notFound;
    };
    const Row rows[] = {
        {"end", "\nof ", "\nNo End point found for specified point."},
        {"_nea", "\nto ", "\nNo Nearest found for specified point."},
        {"int", "\nof ", "\nNo Intersection found for specified point."},
        {"app", "\nof ", "\nNo Virtual intersection found for specified point."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        point = Ask({row.typed, "3,3", "1,1"});
        EXPECT_EQ(m_code, 5100);
        EXPECT_EQ(point, OdGePoint3d(1, 1, 0));
        EXPECT_EQ(m_prompts.mid(1), QStringList({row.prompt, "Point: "}));
        EXPECT_EQ(Lines(), QStringList({row.notFound}));
        EXPECT_EQ(Refusals(), QStringList({kInvalid}));
    }
    // The override's own switches are the request's again.
    EXPECT_FALSE(m_pUserIO->IsOsnapCalculationEnabled());
}

// Snap names are global names or their starts, with the underscore: a
// typed word reaches them only through the point prompt's modifier list.
TEST_F(TqPointModifierTest, SnapModesByNameAndTheirDisplayNames)
{
    struct Row
    {
        const wchar_t* text;
        int code;
        int mode;
    };
    const Row rows[] = {
        {L"_end", 5100, 1},        {L"_ENDpoint", 5100, 1}, {L"_nea", 5100, 10},
        {L"_app", 5100, 12},       {L"_ext", 5100, 13},     {L"_non", 5100, 0},
        {L"nea", -5001, -1},       {L"_n", -5001, -1},      {L"_xyz", -5001, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.text).toStdString());
        int mode = -1;
        EXPECT_EQ(CTqGetPointModifier::GetOsnapMode(row.text, mode), row.code);
        if (row.code == 5100) {
            EXPECT_EQ(mode, row.mode);
        }
        EXPECT_EQ(CTqGetPointModifier::IsOsnapMode(row.text, nullptr), row.code == 5100);
    }
    EXPECT_EQ(QString(CTqGetPointModifier::ConvertToString(12)), "Virtual intersection");
    EXPECT_EQ(QString(CTqGetPointModifier::ConvertToString(0)), "None");
    EXPECT_EQ(QString(CTqGetPointModifier::ConvertToString(11)), "ESnaps");
}

// A tracking step moves along one axis only: the one the point (or the
// cursor, for a distance) lies farther along.
TEST(TqTrackingTrackerTest, TrackingStepsMoveAlongTheNearerAxis)
{
    CTqTrackingTracker tracker(OdGePoint3d(1, 1, 2));
    EXPECT_EQ(tracker.GetTrackingPoint(OdGePoint3d(5, 2, 9)), OdGePoint3d(5, 1, 2));
    EXPECT_EQ(tracker.GetTrackingPoint(OdGePoint3d(0, -4, 9)), OdGePoint3d(1, -4, 2));
    EXPECT_EQ(tracker.GetTrackingPoint(3.0), OdGePoint3d(1, 1, 2)) << "the cursor on the point";
    tracker.SetCursor(OdGePoint3d(1.5, 10, 0));
    EXPECT_EQ(tracker.GetTrackingPoint(3.0), OdGePoint3d(1, 4, 2));
    EXPECT_EQ(tracker.GetTrackingPoint(-3.0), OdGePoint3d(1, -2, 2));
    tracker.SetCursor(OdGePoint3d(-8, 2, 0));
    EXPECT_EQ(tracker.GetTrackingPoint(2.0), OdGePoint3d(-1, 1, 2));
}

} // namespace
