#include "support/TqPointInputFixture.h"

#include "support/TqPrinters.h"

#include <input/TqGetPointModifier.h>

#include <kernel/TqExpressionParser.h>
#include <kernel/TqTracker.h>

#include <kit/OdError.h>

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

const QString kInvalid = "\nInvalid point.";
const QString kKeywordRequired = "\nPoint or option keyword required.";
const QString kOutside = "\nOutside drawing boundaries\n";

std::optional<OdGePoint3d> pt(double x, double y, double z = 0.0)
{
    return OdGePoint3d(x, y, z);
}

// What one point request was given and what it gave back.
struct PointRequest
{
    int flags = 0;
    std::vector<CTqString> keywords = {};   // global names; the local ones drop the "_"
    std::optional<OdGePoint3d> base = std::nullopt;
    std::optional<OdGePoint3d> def = std::nullopt;
};

struct PointAnswer
{
    int code = 0;
    OdGePoint3d point;
    QString userInput;
};

class TqPointInputTest : public TqPointInputFixture
{
protected:
    PointAnswer Ask(const PointRequest& request, const QStringList& answers)
    {
        AnswerAll(answers);
        PointAnswer answer;
        Run([&] {
            std::vector<CTqString> locals;
            for (const CTqString& global : request.keywords)
                locals.push_back(QString(global).mid(1));
            m_pUserIO->Initget(request.flags, request.keywords, locals);
            answer.code = m_pUserIO->GetPoint(L"Point: ", request.def ? &*request.def : nullptr,
                                              request.base ? &*request.base : nullptr,
                                              answer.point, &m_tracker, nullptr, false, nullptr,
                                              nullptr);
            answer.userInput = m_pUserIO->GetUserInput();
        });
        return answer;
    }

    CTqEdInputTracker m_tracker;
};

// Typed answers and what the request returns; refused answers are asked
// for again after a message, compared exactly.
TEST_F(TqPointInputTest, TypedAnswersGiveTheirValueOrAreRefusedAndAskedAgain)
{
    const double polar = 3.0 / std::sqrt(2.0);
    struct Row
    {
        const char* why;
        PointRequest request;
        QStringList answers;
        int code;
        OdGePoint3d point;
        QString userInput;
        QStringList refusals;
    };
    const Row rows[] = {
        {"a 2D point has z 0", {}, {"1,2"}, 5100, {1, 2, 0}, "1,2", {}},
        {"a 3D point", {}, {"1,2,3"}, 5100, {1, 2, 3}, "1,2,3", {}},
        {"relative polar from the base point", {0, {}, pt(1, 1), {}}, {"@3<45"}, 5100,
         {1 + polar, 1 + polar, 0}, "@3<45", {}},
        {"a word without keywords is no point", {}, {"abc", "4,5"}, 5100, {4, 5, 0}, "4,5",
         {kInvalid}},
        {"a word with keywords asks for either", {0, {L"_Undo"}}, {"abc", "u"}, -5005, {},
         "_Undo", {kKeywordRequired}},
        {"two letters are never a snap: they go to the keywords", {0, {L"_ENtity"}}, {"en"},
         -5005, {}, "_ENtity", {}},
        {"initget 128 takes any word", {128}, {"abc"}, -5005, {}, "abc", {}},
        {"initget 128 takes a number as text", {128}, {"5"}, -5005, {}, "5", {}},
        {"Enter takes the default", {0, {}, {}, pt(4, 5)}, {""}, 5100, {4, 5, 0}, "", {}},
        {"initget 1 refuses Enter", {1}, {"", "1,1"}, 5100, {1, 1, 0}, "1,1", {kInvalid}},
        {"Enter without a default is an empty text", {}, {""}, -5005, {}, "", {}},
        {"initget 1 with 128: Enter is an empty text", {129}, {""}, -5005, {}, "", {}},
        {"drag asks again silently", {}, {"drag", "2,3"}, 5100, {2, 3, 0}, "2,3", {}},
        {"Esc cancels", {}, {"<Esc>"}, -5002, {}, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_tracker.EnablePreview(false);
        const PointAnswer answer = Ask(row.request, row.answers);
        EXPECT_EQ(answer.code, row.code);
        if (row.code == 5100) {
            EXPECT_TRUE(IsNear(answer.point, row.point)) << ::testing::PrintToString(answer.point);
        }
        EXPECT_EQ(answer.userInput, row.userInput);
        EXPECT_EQ(Refusals(), row.refusals);
    }
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
    EXPECT_FALSE(m_pUserIO->IsPending());
}

TEST_F(TqPointInputTest, DragTurnsOnTheCommandTrackersPreview)
{
    const PointAnswer answer = Ask({}, {"DRAG", "1,1"});
    EXPECT_EQ(answer.code, 5100);
    EXPECT_TRUE(m_tracker.IsPreviewEnabled());
}

// A number is a distance from the base point toward the cursor (its snap
// point first); with the cursor on the base point, the base point itself.
TEST_F(TqPointInputTest, ANumberIsADirectDistanceTowardTheCursor)
{
    struct Row
    {
        const char* why;
        OdGePoint3d cursor;
        QString typed;
        OdGePoint3d point;
    };
    const Row rows[] = {
        {"toward the cursor", {10, 1, 0}, "5", {6, 1, 0}},
        {"a negative distance points away", {1, 11, 0}, "-2", {1, -1, 0}},
        {"the cursor on the base point", {1, 1, 0}, "5", {1, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pUserIO->SetRubberLinePoints(&row.cursor, nullptr);
        const PointAnswer answer = Ask({0, {}, pt(1, 1), {}}, {row.typed});
        EXPECT_EQ(answer.code, 5100);
        EXPECT_TRUE(IsNear(answer.point, row.point)) << ::testing::PrintToString(answer.point);
    }

    // The snap point under the cursor gives the direction before the
    // rubber line does.
    const OdGePoint3d cursor(10, 0, 0);
    const OdGePoint3d snap(1, 5, 0);
    m_pUserIO->SetRubberLinePoints(&cursor, nullptr);
    AnswerTyping("3", [&] { m_pUserIO->SetOsnapPoint(&snap); });
    OdGePoint3d point;
    int code = 0;
    Run([&] {
        const OdGePoint3d base(1, 1, 0);
        m_pUserIO->EnableOsnapCalculation(true);
        code = m_pUserIO->GetPoint(L"Point: ", nullptr, &base, point, nullptr, nullptr, false,
                                   nullptr, nullptr);
    });
    EXPECT_EQ(code, 5100);
    EXPECT_TRUE(IsNear(point, OdGePoint3d(1, 4, 0))) << ::testing::PrintToString(point);
}

// With LIMCHECK on a point outside LIMMIN..LIMMAX (bounds included, z not
// tested) is refused, typed or reached by a distance; initget 8 lets it
// through.
TEST_F(TqPointInputTest, PointsOutsideTheLimitsAreRefusedWhileLimcheckIsOn)
{
    SetLimits(true);
    struct Row
    {
        const char* why;
        PointRequest request;
        QStringList answers;
        OdGePoint3d point;
        QStringList refusals;
    };
    const Row rows[] = {
        {"the upper corner is inside", {}, {"12,9,-40"}, {12, 9, -40}, {}},
        {"just beyond x", {}, {"12.001,9", "0,0"}, {0, 0, 0}, {kOutside}},
        {"below y", {}, {"3,-1", "3,1"}, {3, 1, 0}, {kOutside}},
        {"a distance beyond the limits", {0, {}, pt(11, 1), {}}, {"5", "1"}, {12, 1, 0},
         {kOutside}},
        {"initget 8 takes any point", {8}, {"100,100"}, {100, 100, 0}, {}},
    };
    const OdGePoint3d cursor(20, 1, 0);
    m_pUserIO->SetRubberLinePoints(&cursor, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const PointAnswer answer = Ask(row.request, row.answers);
        EXPECT_EQ(answer.code, 5100);
        EXPECT_TRUE(IsNear(answer.point, row.point)) << ::testing::PrintToString(answer.point);
        EXPECT_EQ(Refusals(), row.refusals);
    }
    SetLimits(false);
    EXPECT_EQ(Ask({}, {"100,100"}).code, 5100) << "LIMCHECK off";
}

// LASTPOINT holds the base point while the request waits and the result
// after a point, else its old value; all of it quietly (no notice).
TEST_F(TqPointInputTest, LastPointHoldsTheBaseWhileWaitingAndTheResultAfter)
{
    OdStaticRxObject<CTqLastPointReactor> reactor;
    m_pDb->addReactor(&reactor);
    struct Row
    {
        const char* why;
        std::optional<OdGePoint3d> base;
        QString typed;
        OdGePoint3d waiting;   // LASTPOINT seen during the wait
        OdGePoint3d after;
    };
    const OdGePoint3d old(7, 7, 0);
    const Row rows[] = {
        {"a point with a base", pt(1, 1), "2,3", {1, 1, 0}, {2, 3, 0}},
        {"a point without a base", {}, "2,3", old, {2, 3, 0}},
        {"a cancel with a base", pt(1, 1), "<Esc>", {1, 1, 0}, old},
        {"a keyword", pt(1, 1), "u", {1, 1, 0}, old},
        {"a refused word, then a cancel", pt(1, 1), "abc", {1, 1, 0}, old},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDb->setLASTPOINTImpl(old);
        OdGePoint3d waiting(-1, -1, -1);
        const auto see = [&] { waiting = m_pDb->getLASTPOINT(); };
        if (row.typed == "<Esc>")
            AnswerEsc(see);
        else
            AnswerTyping(row.typed, see);
        if (row.typed == "abc")
            AnswerEsc();
        OdGePoint3d point;
        Run([&] {
            m_pUserIO->Initget(0, {L"_Undo"}, {L"Undo"});
            m_pUserIO->GetPoint(L"Point: ", nullptr, row.base ? &*row.base : nullptr, point,
                                nullptr, nullptr, false, nullptr, nullptr);
        });
        EXPECT_EQ(waiting, row.waiting);
        EXPECT_EQ(m_pDb->getLASTPOINT(), row.after);
    }
    EXPECT_EQ(reactor.m_nAnnounced, 0);
    m_pDb->removeReactor(&reactor);
}

// A tracker that fails when the click reaches it; by its name it lets a
// release give a point.
class CTqFailingDragEnabler : public CTqTracker
{
public:
    CTqFailingDragEnabler() : CTqTracker(QStringLiteral("CTqPickDragEnablerTracker")) {}
    bool TrackEvent(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseButtonRelease)
            throw OdError(eInvalidInput);
        return false;
    }
};

// A parser whose tokens are the answers; the text "boom" fails.
class CTqFailingParser : public CTqExpressionParser
{
public:
    CTqFailingParser(CTqDocument* pDocument, const OdResBufPtr& pChain)
        : CTqExpressionParser(pDocument, pChain)
    {
    }
    void ProcessToken(const OdResBufPtr& pToken, OdResBufPtr& pResult) override
    {
        if (pToken->restype() == OdResBuf::kRtString && pToken->getString().toQString() == "boom")
            throw OdError(eInvalidInput);
        pResult = pToken;
    }
};

OdResBufPtr textChain(const QStringList& texts)
{
    OdResBufPtr pFirst;
    OdResBufPtr pLast;
    for (const QString& text : texts) {
        OdResBufPtr pItem = OdResBuf::newRb(OdResBuf::kRtString);
        pItem->setString(OdString(text));
        if (pLast.isNull())
            pFirst = pItem;
        else
            pLast->setNext(pItem.get());
        pLast = pItem;
    }
    return pFirst;
}

// An error raised inside the wait (a tracker failing on the click) leaves
// nothing of the request behind: its context, the pending count,
// LASTPOINT, the base point, the parser pause and the trackers.
TEST_F(TqPointInputTest, AnErrorInTheWaitLeavesNoStateBehind)
{
    const OdGePoint3d old(7, 7, 0);
    m_pDb->setLASTPOINTImpl(old);
    CTqFailingDragEnabler failing;
    const std::vector<CTqTracker*> extra{&failing};
    QWidget* pWindow = m_pDocument->GetOverallWindow();
    CTqTestInputAnswers::Answer("a failing click", [pWindow](CTqDocument*) {
        QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    });
    bool bThrown = false;
    Run([&] {
        const OdGePoint3d base(1, 1, 0);
        OdGePoint3d point;
        try {
            m_pUserIO->GetPoint(L"Point: ", nullptr, &base, point, nullptr, nullptr, false, &extra,
                                nullptr);
        } catch (const OdError&) {
            bThrown = true;
        }
    });
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
    EXPECT_FALSE(m_pUserIO->IsPending());
    EXPECT_FALSE(m_pUserIO->OwnsParserPause());
    EXPECT_EQ(m_pDb->getLASTPOINT(), old);
    EXPECT_EQ(m_pUserIO->GetRequestBasePoint(), nullptr);
    EXPECT_FALSE(m_pUserIO->HasTracker(&failing));
}

// The same for errors raised while an answer is processed, in a corner
// request and inside modifiers: every modifier state is popped.
TEST_F(TqPointInputTest, AnErrorWhileAnAnswerIsProcessedLeavesNoStateBehind)
{
    const OdGePoint3d old(7, 7, 0);
    struct Row
    {
        const char* why;
        bool bCorner;
        QStringList chain;
    };
    const Row rows[] = {
        {"a corner", true, {"boom"}},
        {"a corner inside a snap override", true, {"end", "boom"}},
        {"a point inside a snap override", false, {"end", "boom"}},
        {"a point inside a snap inside a filter", false, {".xy", "end", "boom"}},
        {"a point at From's offset", false, {"fro", "1,1", "boom"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDb->setLASTPOINTImpl(old);
        CTqFailingParser parser(m_pDocument, textChain(row.chain));
        m_pUserIO->SetParameterParser(&parser);
        m_pUserIO->Initget(8, {L"_Undo"}, {L"Undo"});
        const OdGePoint3d base(1, 1, 0);
        OdGePoint3d point;
        if (row.bCorner)
            EXPECT_THROW(m_pUserIO->GetCorner(L"Corner: ", nullptr, base, point, nullptr, nullptr,
                                              nullptr, nullptr),
                         OdError);
        else
            EXPECT_THROW(m_pUserIO->GetPoint(L"Point: ", nullptr, &base, point, nullptr, nullptr,
                                             false, nullptr, nullptr),
                         OdError);
        m_pUserIO->SetParameterParser(nullptr);
        EXPECT_EQ(CTqGetPointModifier::GetType(), nullptr);
        EXPECT_EQ(m_pUserIO->GetInputContextCount(), 1);
        EXPECT_FALSE(m_pUserIO->IsPending());
        EXPECT_FALSE(parser.IsPaused());
        EXPECT_FALSE(m_pUserIO->OwnsParserPause());
        EXPECT_EQ(m_pDb->getLASTPOINT(), old);
    }
    m_pUserIO->Initget(0);
}

// A corner: typed relative to the base corner, a number along the rubber
// line, the limits, and LASTPOINT left at the base corner after a corner.
TEST_F(TqPointInputTest, CornersAreRelativeToTheBaseAndKeepItAsLastPoint)
{
    SetLimits(true);
    const OdGePoint3d cursor(20, 1, 0);
    m_pUserIO->SetRubberLinePoints(&cursor, nullptr);
    const OdGePoint3d old(7, 7, 0);
    struct Row
    {
        const char* why;
        QStringList answers;
        int code;
        OdGePoint3d corner;
        QStringList refusals;
        OdGePoint3d lastPoint;
    };
    const Row rows[] = {
        {"a typed corner", {"4,5"}, 5100, {4, 5, 0}, {}, {1, 1, 0}},
        {"relative to the base corner", {"@2,3"}, 5100, {3, 4, 0}, {}, {1, 1, 0}},
        {"a number toward the cursor", {"10"}, 5100, {11, 1, 0}, {}, {1, 1, 0}},
        {"outside the limits, then inside", {"12.001,9", "12,9,5"}, 5100, {12, 9, 5},
         {kOutside}, {1, 1, 0}},
        {"a word", {"abc", "<Esc>"}, -5002, {}, {kInvalid}, old},
        {"a cancel", {"<Esc>"}, -5002, {}, {}, old},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDb->setLASTPOINTImpl(old);
        AnswerAll(row.answers);
        int code = 0;
        OdGePoint3d corner;
        Run([&] {
            code = m_pUserIO->GetCorner(L"Other corner: ", nullptr, OdGePoint3d(1, 1, 0), corner,
                                        nullptr, nullptr, nullptr, nullptr);
        });
        EXPECT_EQ(code, row.code);
        if (row.code == 5100) {
            EXPECT_TRUE(IsNear(corner, row.corner)) << ::testing::PrintToString(corner);
        }
        EXPECT_EQ(Refusals(), row.refusals);
        EXPECT_EQ(m_pDb->getLASTPOINT(), row.lastPoint);
    }
}

// The limits test alone: LIMMIN (0,0) to LIMMAX (12,9) by default.
TEST_F(TqPointInputTest, CheckLimitsTestsXAndYWithinTheBoundsIncluded)
{
    SetLimits(true);
    EXPECT_TRUE(m_pUserIO->CheckLimits(OdGePoint3d(0, 0, 1000)));
    EXPECT_TRUE(m_pUserIO->CheckLimits(OdGePoint3d(12, 9, 0)));
    EXPECT_FALSE(m_pUserIO->CheckLimits(OdGePoint3d(12.001, 9, 0)));
    EXPECT_FALSE(m_pUserIO->CheckLimits(OdGePoint3d(0, -0.001, 0)));
    m_pUserIO->Initget(8);
    EXPECT_TRUE(m_pUserIO->CheckLimits(OdGePoint3d(100, 100, 0)));
    m_pUserIO->Initget(0);
    SetLimits(false);
    EXPECT_TRUE(m_pUserIO->CheckLimits(OdGePoint3d(100, 100, 0)));
}

} // namespace
