#include "services/TqGeExtensionImpl.h"

#include <kit/OdGeEllipArc2d.h>
#include <kit/OdGeEllipArc3d.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(GeHookEllipsePerimeter, LengthsOfArcs)
{
    struct Row
    {
        const char* what;
        double a;
        double b;
        double start;
        double end;
        double length;
    };
    // 2.42211205... is 2 E(pi/2, sqrt(3)/2); the b > a rows are the same
    // ellipses with the axes named the other way round, so the same arcs
    // measured from the other axis.
    const Row rows[] = {
        {"circle of radius 3", 3.0, 3.0, 0.0, 2.0 * kPi, 6.0 * kPi},
        {"quarter of a = 2, b = 1", 2.0, 1.0, 0.0, kPi / 2.0, 2.4221120551},
        {"the same quarter, ends swapped", 2.0, 1.0, kPi / 2.0, 0.0, 2.4221120551},
        {"whole ellipse a = 2, b = 1", 2.0, 1.0, 0.0, 2.0 * kPi, 4.0 * 2.4221120551},
        {"past a whole turn", 2.0, 1.0, 0.0, 2.0 * kPi + kPi / 2.0, 5.0 * 2.4221120551},
        {"half of a = 1, b = 2 (minor longer)", 1.0, 2.0, 0.0, kPi, 2.0 * 2.4221120551},
        {"quarter of a = 1, b = 2 from pi/2", 1.0, 2.0, kPi / 2.0, kPi, 2.4221120551},
        {"degenerate: a line of length 2, there and back", 1.0, 0.0, 0.0, kPi, 2.0},
        {"empty arc", 2.0, 1.0, 1.0, 1.0, 0.0},
    };
    const CTqGeExtensionImpl hook;
    for (const Row& row : rows) {
        const OdGeEllipArc3d arc(OdGePoint3d(5.0, -2.0, 1.0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, row.a,
                                 row.b, row.start, row.end);
        const double length = hook.ellipsePerimeter(arc);
        EXPECT_TRUE(std::isfinite(length)) << row.what;
        EXPECT_NEAR(row.length, length, 1e-9) << row.what;
    }
}

TEST(GeHookEllipsePerimeter, AgreesWithTheKitsChordSumOnAnOddArc)
{
    // A tilted arc across the ends of both axes: the integral and summing
    // fine chords must agree; the hook and the kit differ only in method.
    const OdGeEllipArc3d arc(OdGePoint3d::kOrigin, OdGeVector3d(1.0, 1.0, 1.0), OdGeVector3d(0.0, 1.0, -1.0), 7.0,
                             2.5, -0.4, 4.1);
    const CTqGeExtensionImpl hook;
    const double byChords = static_cast<const CTqGeExtension&>(hook).CTqGeExtension::ellipsePerimeter(arc);
    EXPECT_NEAR(byChords, hook.ellipsePerimeter(arc), 1e-5);
}

TEST(GeHookClosestPoint, StaysWithinTheArcsEnds)
{
    // The upper half of the ellipse a = 4, b = 2, from angle 0 to pi.
    const OdGeEllipArc3d arc(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, 4.0, 2.0, 0.0, kPi);
    const OdGeEllipArc2d arc2d(OdGePoint2d::kOrigin, OdGeVector2d(1.0, 0.0), OdGeVector2d(0.0, 1.0), 4.0, 2.0, 0.0,
                               kPi);
    struct Row
    {
        const char* what;
        OdGePoint2d point;
        OdGePoint2d closest;
    };
    const Row rows[] = {
        {"above the top", OdGePoint2d(0.0, 5.0), OdGePoint2d(0.0, 2.0)},
        {"beyond the end of the major axis", OdGePoint2d(9.0, 0.0), OdGePoint2d(4.0, 0.0)},
        // Nearest on the whole ellipse is (0, -2), on the lower half the
        // arc does not have: the arc answers one of its ends.
        {"below the bottom", OdGePoint2d(0.5, -5.0), OdGePoint2d(4.0, 0.0)},
        {"below, left", OdGePoint2d(-0.5, -5.0), OdGePoint2d(-4.0, 0.0)},
    };
    const CTqGeExtensionImpl hook;
    for (const Row& row : rows) {
        OdGePoint3d closest;
        ASSERT_TRUE(hook.getClosestPointTo(arc, OdGePoint3d(row.point.x, row.point.y, 3.0), closest, OdGeTol()))
            << row.what;
        EXPECT_NEAR(row.closest.x, closest.x, 1e-9) << row.what;
        EXPECT_NEAR(row.closest.y, closest.y, 1e-9) << row.what;
        EXPECT_NEAR(0.0, closest.z, 1e-12) << row.what;
        OdGePoint2d closest2d;
        ASSERT_TRUE(hook.getClosestPointTo(arc2d, row.point, closest2d, OdGeTol())) << row.what;
        EXPECT_NEAR(row.closest.x, closest2d.x, 1e-9) << row.what;
        EXPECT_NEAR(row.closest.y, closest2d.y, 1e-9) << row.what;
    }
}

TEST(GeHookClosestPoint, FindsTheFootOfTheNormalOffTheAxes)
{
    // A point off the axes: the answer is where the ellipse's normal passes
    // through it, which a coarse sampling of the arc would miss.
    const OdGeEllipArc2d arc(OdGePoint2d(1.0, 1.0), OdGeVector2d(1.0, 0.0), OdGeVector2d(0.0, 1.0), 3.0, 1.0, 0.0,
                             2.0 * kPi);
    const OdGePoint2d point(4.0, 3.5);
    OdGePoint2d closest;
    ASSERT_TRUE(CTqGeExtensionImpl().getClosestPointTo(arc, point, closest, OdGeTol()));
    const double t = std::atan2((closest.y - 1.0) / 1.0, (closest.x - 1.0) / 3.0);
    EXPECT_NEAR(0.0, (point - closest).dotProduct(arc.evalDeriv(t)), 1e-9);
    EXPECT_NEAR(1.0, std::pow((closest.x - 1.0) / 3.0, 2) + std::pow(closest.y - 1.0, 2), 1e-12);
}

} // namespace
