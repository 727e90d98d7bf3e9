#include "support/TqPrinters.h"

#include <kit/OdDbSpline.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeEllipArc2d.h>
#include <kit/OdGeEllipArc3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/TqDbExtension.h>
#include <kit/TqGeExtension.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Installs a hook for one test's scope and takes it back even when the test
// stops half-way, so no hook outlives its test.
template <class Interface>
class Installed
{
public:
    Installed(void (*setter)(Interface*), Interface* pHook)
        : m_setter(setter)
    {
        m_setter(pHook);
    }
    ~Installed() { m_setter(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    void (*m_setter)(Interface*);
};

// A geometry hook that keeps what it was asked and answers canned values,
// so a test sees both that the kit asked it and that the answer came back.
class RecordingGeExtension : public CTqGeExtension
{
public:
    using CTqGeExtension::ellipsePerimeter;

    double ellipsePerimeter(const OdGeEllipArc3d& arc) const override
    {
        m_pArc3d = &arc;
        return 42.0;
    }
    bool getClosestPointTo(const OdGeEllipArc3d& arc, const OdGePoint3d& point, OdGePoint3d& closest,
                           const OdGeTol& tol) const override
    {
        m_pArc3d = &arc;
        m_point3d = point;
        m_tol = tol.equalPoint();
        closest = OdGePoint3d(7.0, 8.0, 9.0);
        return m_bAnswer;
    }
    bool getClosestPointTo(const OdGeEllipArc2d& arc, const OdGePoint2d& point, OdGePoint2d& closest,
                           const OdGeTol& tol) const override
    {
        m_pArc2d = &arc;
        m_point2d = point;
        m_tol = tol.equalPoint();
        closest = OdGePoint2d(7.0, 8.0);
        return m_bAnswer;
    }

    bool m_bAnswer = true;
    mutable const OdGeEllipArc3d* m_pArc3d = nullptr;
    mutable const OdGeEllipArc2d* m_pArc2d = nullptr;
    mutable OdGePoint3d m_point3d;
    mutable OdGePoint2d m_point2d;
    mutable double m_tol = 0.0;
};

// A database hook whose spline intersection fills its list with one point
// and answers as told.
class RecordingDbExtension : public CTqDbExtension
{
public:
    bool intersectWith(const OdDbSpline* pSpline, const OdGeCurve3d* pCurve, int /*count*/,
                       OdGePoint3dArray& points, const OdGeTol& /*tol*/) const override
    {
        m_pSpline = pSpline;
        m_pCurve = pCurve;
        points.append(OdGePoint3d(1.5, 0.0, 0.0));
        return m_bAnswer;
    }

    bool m_bAnswer = true;
    mutable const OdDbSpline* m_pSpline = nullptr;
    mutable const OdGeCurve3d* m_pCurve = nullptr;
};

} // namespace

TEST(TqExtensionCalls, ArcLengthsAndNearestPointsAskTheInstalledGeometryHook)
{
    RecordingGeExtension hook;
    const Installed<CTqGeExtension> installed(&SetTqGeExtension, &hook);
    const OdGeEllipArc3d arc(OdGePoint3d(1, 1, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 2.0, 0.0,
                             kPi);
    const OdGeEllipArc2d arc2d(OdGePoint2d(1, 1), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 3.0, 2.0, 0.0, kPi);

    EXPECT_EQ(arc.length(), 42.0);
    EXPECT_EQ(hook.m_pArc3d, &arc);

    hook.m_pArc3d = nullptr;
    const OdGeTol tol(1e-3, 1e-3);
    EXPECT_EQ(arc.closestPointTo(OdGePoint3d(5, 5, 5), tol), OdGePoint3d(7, 8, 9));
    EXPECT_EQ(hook.m_pArc3d, &arc);
    EXPECT_EQ(hook.m_point3d, OdGePoint3d(5, 5, 5));
    EXPECT_EQ(hook.m_tol, 1e-3);

    EXPECT_EQ(arc2d.closestPointTo(OdGePoint2d(5, 5), tol), OdGePoint2d(7, 8));
    EXPECT_EQ(hook.m_pArc2d, &arc2d);
    EXPECT_EQ(hook.m_point2d, OdGePoint2d(5, 5));

    // A hook that finds no point (an arc of no size, say) leaves the centre.
    hook.m_bAnswer = false;
    EXPECT_EQ(arc.closestPointTo(OdGePoint3d(5, 5, 5)), OdGePoint3d(1, 1, 0));
    EXPECT_EQ(arc2d.closestPointTo(OdGePoint2d(5, 5)), OdGePoint2d(1, 1));
}

TEST(TqExtensionCalls, WithoutAHookTheKitMeasuresArcsItself)
{
    ASSERT_EQ(GetTqGeExtension(), nullptr);
    const OdGeEllipArc3d circle(OdGePoint3d(4, 0, 1), OdGeVector3d::kYAxis, OdGeVector3d::kZAxis, 2.0, 2.0, 0.0,
                                2 * kPi);
    EXPECT_NEAR(circle.length(), 4 * kPi, 1e-6);
    const OdGeEllipArc3d half(OdGePoint3d(), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 3.0, 3.0, kPi / 2,
                              3 * kPi / 2);
    EXPECT_NEAR(half.length(), 3 * kPi, 1e-6);

    struct Case
    {
        const char* why;
        double startAng;
        double endAng;
        double expected;
    };
    const Case cases[] = {
        {"a quarter", 0.0, kPi / 2, kPi},
        {"across the reference axis", -kPi / 2, kPi / 2, 2 * kPi},
        {"more than a turn is the circle", 0.0, 3 * kPi, 4 * kPi},
        {"no sweep is the whole circle", 1.0, 1.0, 4 * kPi},
    };
    for (const Case& row : cases) {
        const OdGeCircArc3d arc(OdGePoint3d(), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 2.0, row.startAng,
                                row.endAng);
        EXPECT_NEAR(arc.length(), row.expected, 1e-12) << row.why;
    }
}

TEST(TqExtensionCalls, WithoutAHookTheNearestPointStaysWithinTheArcsEnds)
{
    ASSERT_EQ(GetTqGeExtension(), nullptr);
    // The upper half of an ellipse 4 by 2 about (1, 1).
    const OdGeEllipArc3d arc(OdGePoint3d(1, 1, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 4.0, 2.0, 0.0, kPi);
    const OdGeEllipArc2d arc2d(OdGePoint2d(1, 1), OdGeVector2d::kXAxis, OdGeVector2d::kYAxis, 4.0, 2.0, 0.0, kPi);
    struct Case
    {
        const char* why;
        OdGePoint2d point;
        OdGePoint2d expected;
        double within;   // the kit samples about every degree
    };
    const Case cases[] = {
        {"above the top", {1, 9}, {1, 3}, 1e-9},
        {"below the centre: nearest an end, not the lower half", {4, -3}, {5, 1}, 1e-9},
        {"beyond the left end", {-6, 0}, {-3, 1}, 1e-9},
        {"outside, between samples", {4, 4}, {3.45015, 2.58088}, 0.05},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        const OdGePoint3d found = arc.closestPointTo(OdGePoint3d(row.point.x, row.point.y, 2.0));
        EXPECT_NEAR(found.distanceTo(OdGePoint3d(row.expected.x, row.expected.y, 0.0)), 0.0, row.within);
        const OdGePoint2d found2d = arc2d.closestPointTo(row.point);
        EXPECT_NEAR(found2d.distanceTo(row.expected), 0.0, row.within);
    }
}

TEST(TqExtensionCalls, ASplineMeetsACurveOnlyWhereTheDatabaseHookSaysSo)
{
    const OdDbSplinePtr pSpline = OdRxObjectImpl<OdDbSpline>::createObject();
    pSpline->setNurbsData(3, {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 0), OdGePoint3d(2, -2, 0), OdGePoint3d(3, 0, 0)},
                          {0, 0, 0, 0, 1, 1, 1, 1}, {});
    const OdGeLineSeg3d segment(OdGePoint3d(-1, 0, 0), OdGePoint3d(4, 0, 0));
    OdGePoint3dArray points;
    points.append(OdGePoint3d(9, 9, 9));   // the caller's

    ASSERT_EQ(GetTqDbExtension(), nullptr);
    EXPECT_FALSE(pSpline->intersectWith(segment, points)) << "the kit does not intersect splines";
    EXPECT_EQ(points.size(), 1u);

    RecordingDbExtension hook;
    const Installed<CTqDbExtension> installed(&SetTqDbExtension, &hook);
    ASSERT_TRUE(pSpline->intersectWith(segment, points));
    EXPECT_EQ(hook.m_pSpline, pSpline.get());
    EXPECT_EQ(hook.m_pCurve, &segment);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], OdGePoint3d(9, 9, 9));
    EXPECT_EQ(points[1], OdGePoint3d(1.5, 0, 0));

    hook.m_bAnswer = false;
    EXPECT_FALSE(pSpline->intersectWith(segment, points));
    EXPECT_EQ(points.size(), 2u) << "what a hook that says no put in its list is not taken";
}
