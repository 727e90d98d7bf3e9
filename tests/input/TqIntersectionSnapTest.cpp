#include "support/TqPointInputFixture.h"

#include "support/TqPrinters.h"
#include "support/TqUndoTestDrawing.h"

#include <input/TqUserIOExtendedIntersectionTracker.h>
#include <input/TqUserImageTracker.h>

#include <renderbase/TqTrackerContext.h>

#include <kernel/TqOsnapPoint.h>
#include <kernel/TqToolTip.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbText.h>
#include <kit/OdGePlane.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr double kPi = 3.14159265358979323846;

OdDbEntityPtr Line(const OdGePoint3d& from, const OdGePoint3d& to)
{
    OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pLine->setStartPoint(from);
    pLine->setEndPoint(to);
    return pLine;
}

OdDbEntityPtr Circle(const OdGePoint3d& center, double radius,
                     const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
    OdSmartPtr<OdDbCircle> pCircle = OdRxObjectImpl<OdDbCircle>::createObject();
    pCircle->setNormal(normal);
    pCircle->setCenter(center);
    pCircle->setRadius(radius);
    return pCircle;
}

OdDbEntityPtr Arc(const OdGePoint3d& center, double radius, double startDegrees, double endDegrees)
{
    OdSmartPtr<OdDbArc> pArc = OdRxObjectImpl<OdDbArc>::createObject();
    pArc->setCenter(center);
    pArc->setRadius(radius);
    pArc->setStartAngle(startDegrees * kPi / 180.0);
    pArc->setEndAngle(endDegrees * kPi / 180.0);
    return pArc;
}

struct Vertex
{
    double x;
    double y;
    double bulge;
};

OdDbEntityPtr Polyline(std::initializer_list<Vertex> vertices)
{
    OdSmartPtr<OdDbPolyline> pPolyline = OdRxObjectImpl<OdDbPolyline>::createObject();
    for (const Vertex& vertex : vertices)
        pPolyline->addVertexAt(pPolyline->numVerts(), OdGePoint2d(vertex.x, vertex.y), vertex.bulge);
    return pPolyline;
}

QString Describe(const OdGePoint3dArray& points)
{
    QStringList texts;
    for (const OdGePoint3d& point : points) {
        const auto number = [](double value) {
            const double rounded = std::round(value * 1e6) / 1e6;
            return QString::number(rounded == 0.0 ? 0.0 : rounded);
        };
        texts << number(point.x) + ',' + number(point.y) + ',' + number(point.z);
    }
    return texts.join(' ');
}

// A view as a test wants it: tracking or not, and the two matrices of its
// mapping to pixels.
class CTqTestView : public CTqTrackerContext
{
public:
    CTqTestView(CTqInputPointManagerImpl* pManager, OdGsView* pView) : CTqTrackerContext(pManager, pView) {}

    bool IsTracking() const override { return m_bTracking; }
    OdGeMatrix3d GetWorldToEyeMatrix() const override { return m_eye; }
    OdGeMatrix3d GetEyeToDeviceMatrix() const override { return m_device; }

    bool m_bTracking = true;
    OdGeMatrix3d m_eye;
    OdGeMatrix3d m_device;
};

// Ten pixels a drawing unit, y downwards.
OdGeMatrix3d TenPixelsPerUnit()
{
    OdGeMatrix3d device = OdGeMatrix3d::scaling(10.0);
    device.entry[1][1] = -10.0;
    return device;
}

} // namespace

// Where curves meet, as the kit answers for the snaps: as drawn or
// extended, in space or seen along a plane's normal, and what it refuses.
TEST(TqCurveIntersectionTest, CurvesMeetAsDrawnExtendedOrSeenAlongAPlane)
{
    const OdGePlane plan(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);
    struct Row
    {
        const char* why;
        OdDbEntityPtr pThis;
        OdDbEntityPtr pOther;
        OdDb::Intersect type;
        const OdGePlane* pPlane;
        OdResult result;
        QString points;
    };
    const Row rows[] = {
        {"segments that stop short meet only extended",
         Line({0, 0, 0}, {10, 0, 0}), Line({20, 5, 0}, {20, 10, 0}), OdDb::kOnBothOperands, nullptr, eOk, ""},
        {"extending both", Line({0, 0, 0}, {10, 0, 0}), Line({20, 5, 0}, {20, 10, 0}), OdDb::kExtendBoth,
         nullptr, eOk, "20,0,0"},
        {"extending only the one that reaches is not enough", Line({0, 0, 0}, {10, 0, 0}),
         Line({20, 5, 0}, {20, 10, 0}), OdDb::kExtendArg, nullptr, eOk, ""},
        {"lines at different heights never meet in space", Line({0, 0, 0}, {10, 10, 0}),
         Line({0, 10, 5}, {10, 0, 5}), OdDb::kExtendBoth, nullptr, eOk, ""},
        {"seen from above they cross, on this curve", Line({0, 0, 0}, {10, 10, 0}),
         Line({0, 10, 5}, {10, 0, 5}), OdDb::kExtendBoth, &plan, eOk, "5,5,0"},
        {"and on the other when it is this one", Line({0, 10, 5}, {10, 0, 5}), Line({0, 0, 0}, {10, 10, 0}),
         OdDb::kExtendBoth, &plan, eOk, "5,5,5"},
        {"parallel lines", Line({0, 0, 0}, {10, 0, 0}), Line({0, 5, 0}, {10, 5, 0}), OdDb::kExtendBoth,
         nullptr, eOk, ""},
        {"an arc misses a line its circle crosses", Arc({0, 0, 0}, 10, 0, 90), Line({-20, -6, 0}, {20, -6, 0}),
         OdDb::kOnBothOperands, nullptr, eOk, ""},
        {"extended round its circle it meets it twice", Arc({0, 0, 0}, 10, 0, 90),
         Line({-20, -6, 0}, {20, -6, 0}), OdDb::kExtendThis, nullptr, eOk, "-8,-6,0 8,-6,0"},
        {"an arc past the zero angle", Arc({0, 0, 0}, 10, 270, 45), Line({-20, -6, 0}, {20, -6, 0}),
         OdDb::kOnBothOperands, nullptr, eOk, "8,-6,0"},
        {"a tangent line touches once", Circle({0, 0, 0}, 5), Line({-10, 5, 0}, {10, 5, 0}),
         OdDb::kOnBothOperands, nullptr, eOk, "0,5,0"},
        {"two circles", Circle({0, 0, 0}, 5), Circle({8, 0, 0}, 5), OdDb::kOnBothOperands, nullptr, eOk,
         "4,-3,0 4,3,0"},
        {"circles in crossing planes", Circle({0, 0, 0}, 5), Circle({3, 0, 0}, 4, OdGeVector3d::kXAxis),
         OdDb::kOnBothOperands, nullptr, eOk, "3,-4,0 3,4,0"},
        {"a polyline segment by segment", Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
         Line({2, -2, 0}, {14, 10, 0}), OdDb::kOnBothOperands, nullptr, eOk, "4,0,0 10,6,0"},
        {"a positive bulge turns counter-clockwise: below a chord run rightwards", Polyline({{0, 0, 1}, {10, 0, 0}}),
         Line({5, -10, 0}, {5, 10, 0}), OdDb::kOnBothOperands, nullptr, eOk, "5,-5,0"},
        {"a circle tilted from the plane would be an ellipse", Circle({0, 0, 0}, 5, OdGeVector3d::kXAxis),
         Line({0, -10, 0}, {0, 10, 0}), OdDb::kExtendBoth, &plan, eNotImplementedYet, ""},
        {"text is no curve", Line({0, 0, 0}, {10, 0, 0}), OdRxObjectImpl<OdDbText>::createObject(),
         OdDb::kExtendBoth, nullptr, eNotImplementedYet, ""},
        {"no entity", Line({0, 0, 0}, {10, 0, 0}), OdDbEntityPtr(), OdDb::kExtendBoth, nullptr, eInvalidInput,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdDbCurve* pCurve = dynamic_cast<const OdDbCurve*>(row.pThis.get());
        ASSERT_NE(pCurve, nullptr);
        OdGePoint3dArray points;
        const OdResult result = row.pPlane
                                    ? pCurve->intersectWith(row.pOther.get(), row.type, *row.pPlane, points)
                                    : pCurve->intersectWith(row.pOther.get(), row.type, points);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(Describe(points), row.points);
    }
}

namespace {

// A drawing whose model space holds groups of curves a thousand units
// apart, each group a case of the intersection snaps, and a point request
// answered by typing. Picks lie on the curves and well away from the
// others of their group, whatever the snap aperture.
class TqIntersectionSnapTest : public TqPointInputFixture
{
protected:
    void SetUp() override
    {
        TqPointInputFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (OdGsView* pView = m_pDocument->GetActiveTqView()) {
            // A tenth of a unit per pixel: the aperture is about a unit.
            pView->onSize(1000, 1000);
            pView->setView(OdGePoint3d(0, 0, 0), 100.0);
        }
        const auto add = [this](double offset, const std::function<OdDbEntityPtr(double)>& make) {
            const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(
                m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
            pModel->appendOdDbEntity(make(offset).get());
        };
        // 0: crossing lines. 1: the same seen from above, the second 10
        // higher. 2: a short line and one that reaches it only extended.
        // 3: parallel lines. 4: overlapping lines. 5: a line through a
        // circle. 6: a polyline's last segment and a line beyond its end.
        add(0, [](double x) { return Line({x, 0, 0}, {x + 100, 100, 0}); });
        add(0, [](double x) { return Line({x, 100, 0}, {x + 100, 0, 0}); });
        add(1000, [](double x) { return Line({x, 0, 0}, {x + 100, 100, 0}); });
        add(1000, [](double x) { return Line({x, 100, 10}, {x + 100, 0, 10}); });
        add(2000, [](double x) { return Line({x, 0, 0}, {x + 10, 0, 0}); });
        add(2000, [](double x) { return Line({x + 60, 10, 0}, {x + 60, 100, 0}); });
        add(3000, [](double x) { return Line({x, 0, 0}, {x + 100, 0, 0}); });
        add(3000, [](double x) { return Line({x, 50, 0}, {x + 100, 50, 0}); });
        add(4000, [](double x) { return Line({x, 0, 0}, {x + 100, 0, 0}); });
        add(4000, [](double x) { return Line({x + 50, 0, 0}, {x + 150, 0, 0}); });
        add(5000, [](double x) { return Line({x, 0, 0}, {x + 100, 0, 0}); });
        add(5000, [](double x) { return Circle({x + 50, 0, 0}, 40); });
        add(6000, [](double x) { return Polyline({{x, 0, 0}, {x + 40, 0, 0}, {x + 40, 40, 0}}); });
        add(6000, [](double x) { return Line({x + 60, 80, 0}, {x + 90, 80, 0}); });
    }

    // One point request answered by typing answers in turn; the prompts
    // after its own and its code are kept.
    OdGePoint3d Ask(const QStringList& answers)
    {
        AnswerAll(answers);
        const int before = CTqTestInputAnswers::Prompts().size();
        OdGePoint3d point;
        Run([&] {
            m_code = m_pUserIO->GetPoint(L"Point: ", nullptr, nullptr, point, nullptr, nullptr, false,
                                         nullptr, nullptr);
        });
        m_prompts = CTqTestInputAnswers::Prompts().mid(before + 1);
        return point;
    }

    int m_code = 0;
    QStringList m_prompts;
};

const QStringList kBothPicks = {"\nof ", "\nand "};
const QString kNoIntersection = "\nNo Intersection found for specified point.";
const QString kNoApparent = "\nNo Virtual intersection found for specified point.";

} // namespace

// The nearest point of a curve is measured as the view shows it, and a
// polyline answers for the segment nearest the pick. (In the drawing
// fixture: a turned view copies the curve, which needs the kit running.)
TEST_F(TqIntersectionSnapTest, NearestPointOfACurveAsTheViewShowsIt)
{
    struct Row
    {
        const char* why;
        OdDbEntityPtr pCurve;
        OdGePoint3d pick;
        OdGeMatrix3d worldToEye;
        QString points;
    };
    const Row rows[] = {
        {"a line in plan", Line({0, 0, 0}, {10, 0, 0}), {3, 4, 0}, OdGeMatrix3d(), "3,0,0"},
        {"a raised line keeps its height", Line({0, 0, 7}, {10, 0, 7}), {3, 4, 0}, OdGeMatrix3d(), "3,0,7"},
        {"past the end", Line({0, 0, 0}, {10, 0, 0}), {15, 1, 0}, OdGeMatrix3d(), "10,0,0"},
        {"a view turned a quarter", Line({0, 0, 0}, {10, 0, 0}), {3, 4, 0},
         OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis), "3,0,0"},
        {"a circle", Circle({0, 0, 0}, 5), {0, 10, 0}, OdGeMatrix3d(), "0,5,0"},
        {"the polyline segment nearest", Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), {12, 6, 0},
         OdGeMatrix3d(), "10,6,0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdDbCurve* pCurve = dynamic_cast<const OdDbCurve*>(row.pCurve.get());
        OdGePoint3dArray points;
        EXPECT_EQ(pCurve->getOsnapPoints(OdDb::kOsModeNear, -1, row.pick, OdGePoint3d::kOrigin,
                                         row.worldToEye, points),
                  eOk);
        EXPECT_EQ(Describe(points), row.points);
    }
    OdGePoint3dArray points;
    EXPECT_EQ(dynamic_cast<const OdDbCurve*>(Line({0, 0, 0}, {1, 0, 0}).get())
                  ->getOsnapPoints(OdDb::kOsModeEnd, -1, OdGePoint3d::kOrigin, OdGePoint3d::kOrigin,
                                   OdGeMatrix3d(), points),
              eNotImplementedYet);
}

// "int" and "app" at a point prompt: the first pick finds one curve, the
// second another, and the crossing nearest the second pick is the point.
// Without one the override says so and the prompt asks again.
TEST_F(TqIntersectionSnapTest, PicksOnTwoCurvesGiveTheirCrossing)
{
    struct Row
    {
        const char* why;
        QStringList answers;
        OdGePoint3d point;
        QStringList prompts;
        QStringList lines;
    };
    const QStringList again = kBothPicks + QStringList{"Point: "};
    const Row rows[] = {
        {"crossing lines", {"int", "20,20", "20,80"}, {50, 50, 0}, kBothPicks, {}},
        {"lines at different heights do not meet", {"int", "1020,20", "1020,80", "1,1"}, {1, 1, 0}, again,
         {kNoIntersection}},
        {"but seem to from above", {"app", "1020,20", "1020,80"}, {1050, 50, 0}, kBothPicks, {}},
        {"the point is on the first curve picked", {"_app", "1020,80", "1020,20"}, {1050, 50, 10},
         kBothPicks, {}},
        {"both lines extended", {"int", "2005,0", "2060,50"}, {2060, 0, 0}, kBothPicks, {}},
        {"parallel lines", {"int", "3050,0", "3050,50", "1,1"}, {1, 1, 0}, again, {kNoIntersection}},
        {"parallel lines seen from above", {"app", "3050,0", "3050,50", "1,1"}, {1, 1, 0}, again,
         {kNoApparent}},
        {"two curves under the first pick", {"int", "4075,0", "1,1"}, {1, 1, 0}, {"\nof ", "Point: "},
         {kNoIntersection}},
        {"nothing under the first pick", {"int", "500,500", "1,1"}, {1, 1, 0}, {"\nof ", "Point: "},
         {kNoIntersection}},
        {"of two crossings the one nearer the second pick", {"int", "5050,40", "5070,0"}, {5090, 0, 0},
         kBothPicks, {}},
        {"the other one", {"int", "5050,40", "5030,0"}, {5010, 0, 0}, kBothPicks, {}},
        {"a polyline's segment under the pick, extended", {"int", "6040,30", "6075,80"}, {6040, 80, 0},
         kBothPicks, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdGePoint3d point = Ask(row.answers);
        EXPECT_EQ(m_code, 5100);
        EXPECT_TRUE(IsNear(point, row.point)) << Describe(OdGePoint3dArray{point}).toStdString();
        EXPECT_EQ(m_prompts, row.prompts);
        EXPECT_EQ(Lines(), row.lines);
    }
}

// Following the cursor: nothing without a tracking view; over one curve the
// snap's name shows, over none it hides, and the second stage hides it
// too. The second curve's crossing becomes the manager's snap point.
TEST_F(TqIntersectionSnapTest, TheTrackerFollowsTheCursorAndNamesTheSnap)
{
    struct Row
    {
        int mode;
        QString name;
    };
    const Row rows[] = {
        {CTqOsnapPoint::kOsModeIntersec, "Extended Intersection"},
        {CTqOsnapPoint::kOsModeApint, "Apparent Extended Intersection"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        CTqTestView view(m_pUserIO, m_pDocument->GetActiveTqView());
        m_pUserIO->SetOsnapPoint(nullptr);
        m_pUserIO->SetCurrentOSMODE(0);
        CTqUserIOExtendedIntersectionTracker tracker(nullptr, row.mode);
        tracker.SetContext(&view);
        CTqToolTip::ClearShown();

        view.m_bTracking = false;
        tracker.SetValue(OdGePoint3d(20, 20, 0));
        EXPECT_TRUE(tracker.GetFirstObject().objectIds().empty());
        EXPECT_TRUE(CTqToolTip::GetShown().empty());

        view.m_bTracking = true;
        tracker.SetValue(OdGePoint3d(20, 20, 0));
        ASSERT_EQ(tracker.GetFirstObject().objectIds().size(), 1u);
        ASSERT_FALSE(CTqToolTip::GetShown().empty());
        EXPECT_EQ(CTqToolTip::GetShown().back().kind, CTqToolTip::kSnapToolTip);
        EXPECT_EQ(QString(CTqToolTip::GetShown().back().text), row.name);

        tracker.SetValue(OdGePoint3d(500, 500, 0));
        EXPECT_TRUE(tracker.GetFirstObject().objectIds().empty());
        EXPECT_TRUE(CTqToolTip::GetShown().back().text.isEmpty());

        tracker.SetValue(OdGePoint3d(20, 20, 0));
        tracker.SetSecondStage(true);
        EXPECT_TRUE(CTqToolTip::GetShown().back().text.isEmpty());
        tracker.SetValue(OdGePoint3d(20, 80, 0));
        EXPECT_TRUE(tracker.IsIntersectionFound());
        EXPECT_TRUE(IsNear(tracker.GetIntersectionPoint(), OdGePoint3d(50, 50, 0)));
        const OdGePoint3d* pSnap = m_pUserIO->GetOsnapPoint(true);
        ASSERT_NE(pSnap, nullptr);
        EXPECT_TRUE(IsNear(*pSnap, OdGePoint3d(50, 50, 0)));
        EXPECT_EQ(m_pUserIO->GetOsnapPointMode(), row.mode);
        m_pUserIO->SetOsnapPoint(nullptr);
    }
}

// The on-screen size of a user image: square to the screen only, at least
// 10 pixels each way, at most 2048, whole pixels.
TEST(TqUserImageTrackerTest, ImageSizeOnScreen)
{
    struct Row
    {
        const char* why;
        OdGePoint3d lower;
        OdGePoint3d upper;
        OdGeMatrix3d eye;
        int width;
        int height;
    };
    const Row rows[] = {
        {"plain view", {0, 0, 0}, {20, 10, 0}, OdGeMatrix3d(), 200, 100},
        {"a moved camera", {0, 0, 0}, {20, 10, 0}, OdGeMatrix3d::translation(OdGeVector3d(-5, 7, 0)), 200, 100},
        {"corners given the other way round", {20, 10, 0}, {0, 0, 0}, OdGeMatrix3d(), 200, 100},
        {"seen from below", {0, 0, 0}, {20, 10, 0}, OdGeMatrix3d::rotation(kPi, OdGeVector3d::kXAxis), 200,
         100},
        {"a turned view", {0, 0, 0}, {20, 10, 0}, OdGeMatrix3d::rotation(kPi / 6, OdGeVector3d::kZAxis), -1, -1},
        {"a quarter turn", {0, 0, 0}, {20, 10, 0}, OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis), -1,
         -1},
        {"exactly ten pixels", {0, 0, 0}, {1, 1, 0}, OdGeMatrix3d(), 10, 10},
        {"under ten wide", {0, 0, 0}, {0.99, 10, 0}, OdGeMatrix3d(), -1, -1},
        {"under ten high", {0, 0, 0}, {20, 0.5, 0}, OdGeMatrix3d(), -1, -1},
        {"whole pixels", {0, 0, 0}, {2.55, 1.99, 0}, OdGeMatrix3d(), 25, 19},
        {"capped", {0, 0, 0}, {1000, 150, 0}, OdGeMatrix3d(), 2048, 1500},
        {"capped both ways", {0, 0, 0}, {1000, 300, 0}, OdGeMatrix3d(), 2048, 2048},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqTestView view(nullptr, nullptr);
        view.m_eye = row.eye;
        view.m_device = TenPixelsPerUnit();
        CTqUserImageTracker tracker(nullptr);
        EXPECT_EQ(tracker.GetImageWidth(), -1);
        tracker.SetImageRectangle(row.lower, row.upper);
        tracker.CalculateImageSize(view);
        EXPECT_EQ(tracker.GetImageWidth(), row.width);
        EXPECT_EQ(tracker.GetImageHeight(), row.height);
    }
}

// The image tracker forgets its document when that one goes, not another.
TEST_F(TqIntersectionSnapTest, TheImageTrackerForgetsOnlyItsOwnDocument)
{
    CTqUserImageTracker tracker(m_pDocument);
    tracker.SetActive(true);
    tracker.DocumentToBeDestroyed(nullptr);
    EXPECT_EQ(tracker.GetDocument(), m_pDocument);
    EXPECT_TRUE(tracker.IsActive());
    tracker.DocumentToBeDestroyed(m_pDocument);
    EXPECT_EQ(tracker.GetDocument(), nullptr);
    EXPECT_FALSE(tracker.IsActive());
}

namespace {

class TqIntersectionSnapDrawingTest : public TqUndoTestDrawing
{
};

} // namespace

// LINE takes its second point from "_INT" and two picks on crossing lines.
TEST_F(TqIntersectionSnapDrawingTest, LineEndsOnTheCrossingPicked)
{
    {
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject(OdDb::kForWrite).get());
        pModel->appendOdDbEntity(Line({0, 0, 0}, {100, 100, 0}).get());
        pModel->appendOdDbEntity(Line({0, 100, 0}, {100, 0, 0}).get());
    }
    Type(L"LINE\n300,300\n_INT\n20,20\n20,80\n\n");
    const OdDbBlockTableRecordPtr pModel =
        OdDbBlockTableRecord::cast(Db()->getModelSpaceId().openObject().get());
    const std::vector<OdDbObjectId> ids = pModel->entityIds();
    ASSERT_EQ(ids.size(), 3u);
    const OdSmartPtr<OdDbLine> pLine = OdDbLine::cast(ids.back().openObject().get());
    ASSERT_FALSE(pLine.isNull());
    EXPECT_TRUE(IsNear(pLine->startPoint(), OdGePoint3d(300, 300, 0)));
    EXPECT_TRUE(IsNear(pLine->endPoint(), OdGePoint3d(50, 50, 0)));
}
