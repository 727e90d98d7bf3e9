#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdError.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeEllipArc3d.h>
#include <kit/OdGeLine3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdGeRay3d.h>
#include <kit/OdGeSphere.h>
#include <kit/TqGeExtension.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kRoot2 = std::sqrt(2.0);

// The kit's own answers throughout: no hook is installed in these tests
// unless one says so, and that one takes it back.
class CurveOperations : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(GetTqGeExtension(), nullptr); }

    // The quarter of the circle of radius 2 about the origin in the XY
    // plane, from the x axis to the y axis.
    const OdGeCircArc3d m_quarter{OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 0.0, kPi / 2};
    // The upper half of the ellipse 4 by 2 about (1, 1, 0).
    const OdGeEllipArc3d m_half{OdGePoint3d(1, 1, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 4.0, 2.0, 0.0, kPi};
    const OdGeLine3d m_xAxis{OdGePoint3d(), OdGeVector3d(2, 0, 0)};
    const OdGeRay3d m_ray{OdGePoint3d(1, 0, 0), OdGeVector3d(2, 0, 0)};
    const OdGeLineSeg3d m_segment{OdGePoint3d(1, 0, 0), OdGePoint3d(5, 0, 0)};
    const OdGeSphere m_ball{OdGePoint3d(0, 0, 1), 3.0};
};

} // namespace

TEST_F(CurveOperations, SetKeepsEachClassesFormAndRefusesADirectionlessLine)
{
    OdGeCircArc3d arc;
    arc.set(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 0, 5), OdGeVector3d(1, 0, 1), 2.0, 0.5, 1.5);
    EXPECT_EQ(arc.normal(), OdGeVector3d::kZAxis);
    EXPECT_EQ(arc.refVec(), OdGeVector3d::kXAxis) << "made square to the normal and unit";
    EXPECT_EQ(arc.startAng(), 0.5);

    OdGeEllipArc3d ellipse;
    ellipse.set(OdGePoint3d(), OdGeVector3d(3, 0, 0), OdGeVector3d(1, 1, 0), 3.0, 1.0, 0.0, kPi);
    EXPECT_EQ(ellipse.majorAxis(), OdGeVector3d::kXAxis);
    EXPECT_EQ(ellipse.minorAxis(), OdGeVector3d::kYAxis);

    OdGeLineSeg3d segment;
    segment.set(OdGePoint3d(0.1, 0, 0), OdGePoint3d(0.3, 0, 0));
    EXPECT_EQ(segment.pointOnLine(), OdGePoint3d(0.1, 0, 0));
    EXPECT_EQ(segment.direction(), OdGeVector3d(0.2, 0, 0));
    EXPECT_EQ(segment.boundingBox().maxPoint().x, 0.3) << "the end exactly as given";

    OdGeSphere sphere;
    sphere.set(OdGePoint3d(1, 1, 1), 4.0);
    EXPECT_EQ(sphere.center(), OdGePoint3d(1, 1, 1));
    EXPECT_EQ(sphere.radius(), 4.0);

    OdGeLine3d line;
    OdGeRay3d ray;
    EXPECT_EQ(codeOf([&] { line.set(OdGePoint3d(), OdGeVector3d()); }), eInvalidInput);
    EXPECT_EQ(codeOf([&] { ray.set(OdGePoint3d(), OdGeVector3d()); }), eInvalidInput);
    EXPECT_EQ(codeOf([&] { OdGeLineSeg3d(OdGePoint3d(1, 1, 1), OdGePoint3d(1, 1, 1)); }), eOk)
        << "a segment may shrink to a point";
    EXPECT_EQ(line.direction(), OdGeVector3d::kXAxis) << "a refused set changes nothing";
}

TEST_F(CurveOperations, ClosestPointsStayWithinEachEntitysInterval)
{
    struct Case
    {
        const char* why;
        std::function<OdGePoint3d(const OdGePoint3d&)> closest;
        OdGePoint3d point;
        OdGePoint3d expected;
    };
    const Case cases[] = {
        {"line: the foot", [&](const OdGePoint3d& p) { return m_xAxis.closestPointTo(p); }, {3, 4, 5}, {3, 0, 0}},
        {"line: behind its point too", [&](const OdGePoint3d& p) { return m_xAxis.closestPointTo(p); },
         {-7, 1, 0}, {-7, 0, 0}},
        {"ray: behind its start, the start", [&](const OdGePoint3d& p) { return m_ray.closestPointTo(p); },
         {-7, 1, 0}, {1, 0, 0}},
        {"ray: ahead, the foot", [&](const OdGePoint3d& p) { return m_ray.closestPointTo(p); },
         {70, 1, 0}, {70, 0, 0}},
        {"segment: within", [&](const OdGePoint3d& p) { return m_segment.closestPointTo(p); }, {2, -1, 1}, {2, 0, 0}},
        {"segment: past the end", [&](const OdGePoint3d& p) { return m_segment.closestPointTo(p); },
         {9, 1, 0}, {5, 0, 0}},
        {"arc: above its plane, within the sweep", [&](const OdGePoint3d& p) { return m_quarter.closestPointTo(p); },
         {3, 3, 5}, {kRoot2, kRoot2, 0}},
        {"arc: off the sweep, the nearer end", [&](const OdGePoint3d& p) { return m_quarter.closestPointTo(p); },
         {1, -5, 0}, {2, 0, 0}},
        {"arc: off the sweep, the other end", [&](const OdGePoint3d& p) { return m_quarter.closestPointTo(p); },
         {-5, 1, 0}, {0, 2, 0}},
        {"arc: opposite the sweep's middle", [&](const OdGePoint3d& p) { return m_quarter.closestPointTo(p); },
         {-1, -0.9, 0}, {0, 2, 0}},
        {"arc: on its axis, the start", [&](const OdGePoint3d& p) { return m_quarter.closestPointTo(p); },
         {0, 0, 7}, {2, 0, 0}},
        {"sphere: outside", [&](const OdGePoint3d& p) { return m_ball.closestPointTo(p); }, {0, 0, 10}, {0, 0, 4}},
        {"sphere: inside", [&](const OdGePoint3d& p) { return m_ball.closestPointTo(p); }, {0, -1, 1}, {0, -3, 1}},
        {"sphere: its centre, along x", [&](const OdGePoint3d& p) { return m_ball.closestPointTo(p); },
         {0, 0, 1}, {3, 0, 1}},
    };
    for (const Case& row : cases) {
        const OdGePoint3d found = row.closest(row.point);
        EXPECT_NEAR(found.distanceTo(row.expected), 0.0, 1e-12) << row.why << ": " << found.x << ", " << found.y
                                                                 << ", " << found.z;
    }
}

TEST_F(CurveOperations, APointIsOnAnEntityOnlyWithinItsIntervalAndTolerance)
{
    const OdGeTol tol(1e-6, 1e-6);
    // From -pi/4 to pi/4: its sweep crosses the reference axis.
    const OdGeEllipArc3d acrossAxis(OdGePoint3d(), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 4.0, 2.0, -kPi / 4,
                                    kPi / 4);
    struct Case
    {
        const char* why;
        std::function<bool(const OdGePoint3d&)> isOn;
        OdGePoint3d point;
        bool expected;
    };
    const Case cases[] = {
        {"behind a ray's start: on its line", [&](const OdGePoint3d& p) { return m_xAxis.isOn(p, tol); },
         {-3, 0, 0}, true},
        {"behind a ray's start: not on the ray", [&](const OdGePoint3d& p) { return m_ray.isOn(p, tol); },
         {-3, 0, 0}, false},
        {"a ray's start, short by less than tol", [&](const OdGePoint3d& p) { return m_ray.isOn(p, tol); },
         {1 - 5e-7, 0, 0}, true},
        {"off a line by more than tol", [&](const OdGePoint3d& p) { return m_xAxis.isOn(p, tol); },
         {3, 2e-6, 0}, false},
        {"a segment's end, past by less than tol", [&](const OdGePoint3d& p) { return m_segment.isOn(p, tol); },
         {5 + 5e-7, 0, 0}, true},
        {"a segment's line, past its end", [&](const OdGePoint3d& p) { return m_segment.isOn(p, tol); },
         {5 + 2e-6, 0, 0}, false},
        {"the arc's circle within the sweep", [&](const OdGePoint3d& p) { return m_quarter.isOn(p, tol); },
         {kRoot2, kRoot2, 0}, true},
        {"the arc's circle outside the sweep", [&](const OdGePoint3d& p) { return m_quarter.isOn(p, tol); },
         {-kRoot2, kRoot2, 0}, false},
        {"above the arc's plane", [&](const OdGePoint3d& p) { return m_quarter.isOn(p, tol); },
         {kRoot2, kRoot2, 1e-3}, false},
        {"the elliptic arc's top", [&](const OdGePoint3d& p) { return m_half.isOn(p, tol); }, {1, 3, 0}, true},
        {"the elliptic arc's ellipse below it", [&](const OdGePoint3d& p) { return m_half.isOn(p, tol); },
         {1, -1, 0}, false},
        {"inside the ellipse", [&](const OdGePoint3d& p) { return m_half.isOn(p, tol); }, {1, 2.9, 0}, false},
        {"an elliptic arc across its axis, below the axis",
         [&](const OdGePoint3d& p) { return acrossAxis.isOn(p, tol); }, acrossAxis.evalPoint(-0.5), true},
        {"an elliptic arc across its axis, past its end",
         [&](const OdGePoint3d& p) { return acrossAxis.isOn(p, tol); }, acrossAxis.evalPoint(1.0), false},
        {"the sphere's surface", [&](const OdGePoint3d& p) { return m_ball.isOn(p, tol); }, {0, 3, 1}, true},
        {"inside the sphere", [&](const OdGePoint3d& p) { return m_ball.isOn(p, tol); }, {0, 2, 1}, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(row.isOn(row.point), row.expected) << row.why;
    }
}

TEST_F(CurveOperations, ParametersAreMultiplesOfTheDirectionOrAnglesNextToTheSweep)
{
    // From 3 pi / 2 to 5 pi / 2: the right half of the circle, across the
    // reference axis.
    const OdGeCircArc3d rightHalf(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, 1.5 * kPi,
                                  2.5 * kPi);
    struct Case
    {
        const char* why;
        std::function<double(const OdGePoint3d&)> paramOf;
        OdGePoint3d point;
        double expected;
    };
    const Case cases[] = {
        {"line: multiples of its direction", [&](const OdGePoint3d& p) { return m_xAxis.paramOf(p); },
         {5, 1, 1}, 2.5},
        {"line: behind its point", [&](const OdGePoint3d& p) { return m_xAxis.paramOf(p); }, {-3, 0, 0}, -1.5},
        {"ray: behind its start, negative", [&](const OdGePoint3d& p) { return m_ray.paramOf(p); }, {0, 0, 0}, -0.5},
        {"segment: a quarter of the way", [&](const OdGePoint3d& p) { return m_segment.paramOf(p); },
         {2, 3, 0}, 0.25},
        {"segment: its end", [&](const OdGePoint3d& p) { return m_segment.paramOf(p); }, {5, 0, 0}, 1.0},
        {"arc: the reference axis inside the sweep", [&](const OdGePoint3d& p) { return rightHalf.paramOf(p); },
         {2, 0, 0}, 2 * kPi},
        {"arc: just short of the start, next to it",
         [&](const OdGePoint3d& p) { return rightHalf.paramOf(p); },
         rightHalf.evalPoint(1.5 * kPi - 0.1), 1.5 * kPi - 0.1},
        {"arc: just past the end, next to it", [&](const OdGePoint3d& p) { return rightHalf.paramOf(p); },
         rightHalf.evalPoint(2.5 * kPi + 0.1), 2.5 * kPi + 0.1},
        {"arc: off its plane, by its direction", [&](const OdGePoint3d& p) { return m_quarter.paramOf(p); },
         {1, 1, 4}, kPi / 4},
        {"elliptic arc: a point of it", [&](const OdGePoint3d& p) { return m_half.paramOf(p); },
         m_half.evalPoint(1.0), 1.0},
        {"elliptic arc: the left end", [&](const OdGePoint3d& p) { return m_half.paramOf(p); }, {-3, 1, 0}, kPi},
    };
    for (const Case& row : cases) {
        EXPECT_NEAR(row.paramOf(row.point), row.expected, 1e-12) << row.why;
    }
}

TEST_F(CurveOperations, LinearEntitiesMeetAtOnePointWithinBothIntervals)
{
    const OdGeTol tol(1e-9, 1e-9);
    const OdGeLine3d diagonal(OdGePoint3d(0, -3, 0), OdGeVector3d(1, 1, 0));
    struct Case
    {
        const char* why;
        const OdGeLinearEnt3d& first;
        const OdGeLinearEnt3d& second;
        bool meets;
        OdGePoint3d expected;
    };
    const OdGeLine3d parallel(OdGePoint3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
    const OdGeLine3d alongTheAxis(OdGePoint3d(7, 0, 0), OdGeVector3d(3, 0, 0));
    const OdGeLine3d skew(OdGePoint3d(3, 0, 1), OdGeVector3d::kYAxis);
    const OdGeRay3d upFromTwo(OdGePoint3d(2, 0, 0), OdGeVector3d::kYAxis);
    const OdGeRay3d upFromZero(OdGePoint3d(0, 1, 0), OdGeVector3d::kYAxis);
    const OdGeLineSeg3d shortOfTheAxis(OdGePoint3d(3, 3, 0), OdGePoint3d(3, 1, 0));
    const OdGeLineSeg3d touchingTheSegmentsEnd(OdGePoint3d(5, 2, 0), OdGePoint3d(5, 1e-10, 0));
    const Case cases[] = {
        {"two lines crossing", m_xAxis, diagonal, true, {3, 0, 0}},
        {"parallel lines do not meet", m_xAxis, parallel, false, {}},
        {"nor do lines on one another", m_xAxis, alongTheAxis, false, {}},
        {"skew lines pass each other", m_xAxis, skew, false, {}},
        {"a line and a ray from it", m_xAxis, upFromTwo, true, {2, 0, 0}},
        {"a ray whose line crosses behind its start", m_xAxis, upFromZero, false, {}},
        {"a segment short of the line", m_xAxis, shortOfTheAxis, false, {}},
        {"a segment's end, within tol", m_segment, touchingTheSegmentsEnd, true, {5, 0, 0}},
        {"a ray starting on a segment", m_segment, upFromTwo, true, {2, 0, 0}},
        {"a ray crossing a segment's line beyond its start", m_ray, diagonal, true, {3, 0, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        OdGePoint3d point(9, 9, 9);
        ASSERT_EQ(row.first.intersectWith(row.second, point, tol), row.meets);
        ASSERT_EQ(row.second.intersectWith(row.first, point, tol), row.meets) << "either way round";
        if (row.meets) {
            EXPECT_NEAR(point.distanceTo(row.expected), 0.0, 1e-9);
        }
    }
}

TEST_F(CurveOperations, AnArcMeetsALinearEntityOnlyWithinItsSweep)
{
    const OdGeTol tol(1e-9, 1e-9);
    struct Case
    {
        const char* why;
        const OdGeLinearEnt3d& line;
        std::vector<OdGePoint3d> expected;
    };
    const OdGeLine3d diagonal(OdGePoint3d(), OdGeVector3d(1, 1, 0));
    const OdGeLine3d antiDiagonal(OdGePoint3d(), OdGeVector3d(1, -1, 0));
    const OdGeLine3d acrossBothEnds(OdGePoint3d(2, 0, 0), OdGeVector3d(-1, 1, 0));
    const OdGeLine3d tangentAtTheStart(OdGePoint3d(2, -5, 0), OdGeVector3d::kYAxis);
    const OdGeLine3d throughThePlaneOnTheArc(OdGePoint3d(kRoot2, kRoot2, -4), OdGeVector3d(0, 0, 2));
    const OdGeLine3d throughThePlaneOffTheArc(OdGePoint3d(1, 1, -4), OdGeVector3d(0, 0, 2));
    const OdGeLine3d aboveThePlane(OdGePoint3d(0, 0, 1), OdGeVector3d(1, 1, 0));
    const OdGeLineSeg3d insideTheCircle(OdGePoint3d(), OdGePoint3d(1, 1, 0));
    const OdGeRay3d outwardsFromTheCentre(OdGePoint3d(), OdGeVector3d(-1, 1, 0));
    const OdGeRay3d fromTheChordsMiddle(OdGePoint3d(1, 1, 0), OdGeVector3d(1, -1, 0));
    const Case cases[] = {
        {"a line through the centre: only the point within the sweep", diagonal, {{kRoot2, kRoot2, 0}}},
        {"a line through the centre outside the sweep", antiDiagonal, {}},
        {"a chord from end to end: both, in its direction", acrossBothEnds, {{2, 0, 0}, {0, 2, 0}}},
        {"a tangent at the start: once", tangentAtTheStart, {{2, 0, 0}}},
        {"through the plane at a point of the arc", throughThePlaneOnTheArc, {{kRoot2, kRoot2, 0}}},
        {"through the plane inside the circle", throughThePlaneOffTheArc, {}},
        {"parallel to the plane, above it", aboveThePlane, {}},
        {"a segment within the circle", insideTheCircle, {}},
        {"a ray from the centre, away from the sweep", outwardsFromTheCentre, {}},
        {"a ray from the middle of the ends' chord: the start only", fromTheChordsMiddle, {{2, 0, 0}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        int count = -1;
        OdGePoint3d p1;
        OdGePoint3d p2;
        ASSERT_EQ(m_quarter.intersectWith(row.line, count, p1, p2, tol), !row.expected.empty());
        ASSERT_EQ(count, static_cast<int>(row.expected.size()));
        if (count > 0)
            EXPECT_NEAR(p1.distanceTo(row.expected[0]), 0.0, 1e-9);
        if (count > 1)
            EXPECT_NEAR(p2.distanceTo(row.expected[1]), 0.0, 1e-9);
    }
}

TEST_F(CurveOperations, ASphereMeetsALinearEntityTwiceOnceOrNotAtAll)
{
    const OdGeTol tol(1e-9, 1e-9);
    struct Case
    {
        const char* why;
        const OdGeLinearEnt3d& line;
        std::vector<OdGePoint3d> expected;
    };
    const OdGeLine3d throughTheCentre(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 0, -5));
    const OdGeLine3d tangent(OdGePoint3d(-9, 0, 4), OdGeVector3d::kXAxis);
    const OdGeLine3d missing(OdGePoint3d(-9, 0, 4.5), OdGeVector3d::kXAxis);
    const OdGeRay3d fromInside(OdGePoint3d(0, 0, 1), OdGeVector3d::kYAxis);
    const OdGeLineSeg3d inside(OdGePoint3d(-1, 0, 1), OdGePoint3d(1, 0, 1));
    const OdGeLineSeg3d outOfIt(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, -9));
    const Case cases[] = {
        {"a line through the centre: twice, along its direction", throughTheCentre, {{0, 0, 4}, {0, 0, -2}}},
        {"a tangent: once", tangent, {{0, 0, 4}}},
        {"a line passing by", missing, {}},
        {"a ray from the centre: once", fromInside, {{0, 3, 1}}},
        {"a segment within", inside, {}},
        {"a segment leaving it", outOfIt, {{0, 0, -2}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        int count = -1;
        OdGePoint3d p1;
        OdGePoint3d p2;
        ASSERT_EQ(m_ball.intersectWith(row.line, count, p1, p2, tol), !row.expected.empty());
        ASSERT_EQ(count, static_cast<int>(row.expected.size()));
        if (count > 0)
            EXPECT_NEAR(p1.distanceTo(row.expected[0]), 0.0, 1e-9);
        if (count > 1)
            EXPECT_NEAR(p2.distanceTo(row.expected[1]), 0.0, 1e-9);
    }
}

TEST_F(CurveOperations, IntervalsHoldTheirEndsExactlyOrWithinTolAlongTheCurve)
{
    // Long entities: a tolerance along them is a small parameter slack.
    const OdGeLineSeg3d tenLong(OdGePoint3d(), OdGePoint3d(10, 0, 0));
    const OdGeRay3d ray(OdGePoint3d(), OdGeVector3d(10, 0, 0));
    const OdGeCircArc3d arc(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 100.0, 0.0, 1.0);
    const OdGeEllipArc3d ellipse(OdGePoint3d(), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 100.0, 10.0, 0.0, 1.0);
    const OdGeTol tol(1e-3, 1e-3);
    struct Case
    {
        const char* why;
        std::function<bool(double)> plain;
        std::function<bool(double)> withTol;
        double param;
        bool inPlain;
        bool inWithTol;
    };
    const auto segmentPlain = [&](double t) { return tenLong.checkInterval(t); };
    const auto segmentTol = [&](double t) { return tenLong.checkIntervalEx(t, tol); };
    const auto rayPlain = [&](double t) { return ray.checkInterval(t); };
    const auto rayTol = [&](double t) { return ray.checkIntervalEx(t, tol); };
    const auto arcPlain = [&](double t) { return arc.checkInterval(t); };
    const auto arcTol = [&](double t) { return arc.checkIntervalEx(t, tol); };
    const auto ellipsePlain = [&](double t) { return ellipse.checkInterval(t); };
    const auto ellipseTol = [&](double t) { return ellipse.checkIntervalEx(t, tol); };
    const Case cases[] = {
        {"segment: its start", segmentPlain, segmentTol, 0.0, true, true},
        {"segment: its end", segmentPlain, segmentTol, 1.0, true, true},
        {"segment: past its end by half of tol", segmentPlain, segmentTol, 1.0 + 5e-5, false, true},
        {"segment: past its end by twice tol", segmentPlain, segmentTol, 1.0 + 2e-4, false, false},
        {"segment: before its start by half of tol", segmentPlain, segmentTol, -5e-5, false, true},
        {"ray: far along", rayPlain, rayTol, 1e12, true, true},
        {"ray: before its start by half of tol", rayPlain, rayTol, -5e-5, false, true},
        {"ray: before its start by twice tol", rayPlain, rayTol, -2e-4, false, false},
        {"arc: its end", arcPlain, arcTol, 1.0, true, true},
        {"arc: past its end by half of tol", arcPlain, arcTol, 1.0 + 5e-6, false, true},
        {"arc: past its end by twice tol", arcPlain, arcTol, 1.0 + 2e-5, false, false},
        {"arc: before its start by half of tol", arcPlain, arcTol, -5e-6, false, true},
        {"elliptic arc: inside", ellipsePlain, ellipseTol, 0.5, true, true},
        {"elliptic arc: past its end by half of tol at the fastest", ellipsePlain, ellipseTol, 1.0 + 5e-6, false,
         true},
        {"elliptic arc: past its end by far", ellipsePlain, ellipseTol, 1.1, false, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(row.plain(row.param), row.inPlain) << row.why;
        EXPECT_EQ(row.withTol(row.param), row.inWithTol) << row.why << ", within tol";
    }
}

namespace {

// Answers two of the curve operations its own way and keeps what it was
// asked, so a test sees the kit's classes ask the installed hook.
class OwnCurveAnswers : public CTqGeExtension
{
public:
    using CTqGeExtension::intersectWith;
    using CTqGeExtension::isOn;

    bool isOn(const OdGeRay3d& ray, const OdGePoint3d& /*point*/, const OdGeTol& /*tol*/) const override
    {
        m_pAsked = &ray;
        return true;
    }
    bool intersectWith(const OdGeSphere& sphere, const OdGeLinearEnt3d& line, int& count, OdGePoint3d& p1,
                       OdGePoint3d& p2, const OdGeTol& tol) const override
    {
        m_pAsked = &sphere;
        return CTqGeExtension::intersectWith(sphere, line, count, p1, p2, tol) && count == 2;
    }

    mutable const void* m_pAsked = nullptr;
};

} // namespace

TEST_F(CurveOperations, TheClassesAskTheInstalledHookAndTheKitOnceItIsGone)
{
    OwnCurveAnswers hook;
    SetTqGeExtension(&hook);
    const bool farOffIsOn = m_ray.isOn(OdGePoint3d(-50, 50, 0));
    const void* pRayAsked = hook.m_pAsked;
    int count = 0;
    OdGePoint3d p1;
    OdGePoint3d p2;
    const OdGeLine3d tangent(OdGePoint3d(-9, 0, 4), OdGeVector3d::kXAxis);
    const bool touches = m_ball.intersectWith(tangent, count, p1, p2);
    const void* pSphereAsked = hook.m_pAsked;
    const bool segmentIsOn = m_segment.isOn(OdGePoint3d(3, 0, 0));
    SetTqGeExtension(nullptr);

    EXPECT_TRUE(farOffIsOn);
    EXPECT_EQ(pRayAsked, &m_ray);
    EXPECT_FALSE(touches) << "the host counts only crossings";
    EXPECT_EQ(pSphereAsked, &m_ball);
    EXPECT_TRUE(segmentIsOn) << "what the host does not answer is the kit's";
    EXPECT_FALSE(m_ray.isOn(OdGePoint3d(-50, 50, 0)));
    EXPECT_TRUE(m_ball.intersectWith(tangent, count, p1, p2));
}
