// Points and lines: a point is a list of two or three numbers, and a
// two-number point lies in the XY plane, so whatever it meets is measured
// there too.
#include "TqLispArguments.h"
#include "TqLispBuiltin.h"
#include "TqLispEvaluator.h"

#include <algorithm>
#include <cmath>

namespace {

struct Point
{
    double xyz[3] = {0.0, 0.0, 0.0};
    bool b3d = false;
};

Point PointOf(const CTqLispValuePtr& pValue)
{
    Point point;
    if (!TqLispPoint(pValue, point.xyz))
        TqLispBadType(L"2D/3D point", pValue);
    point.b3d = TqLispItems(pValue).size() == 3;
    return point;
}

CTqLispValuePtr ListOf(const double xyz[3], bool b3d)
{
    CTqLispArgs items = {CTqLispValue::Real(xyz[0]), CTqLispValue::Real(xyz[1])};
    if (b3d)
        items.push_back(CTqLispValue::Real(xyz[2]));
    return CTqLispValue::List(items);
}

CTqLispValuePtr Distance(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const Point from = PointOf(args[0]);
    const Point to = PointOf(args[1]);
    const int dimensions = from.b3d && to.b3d ? 3 : 2;
    double sum = 0.0;
    for (int i = 0; i < dimensions; ++i)
        sum += (to.xyz[i] - from.xyz[i]) * (to.xyz[i] - from.xyz[i]);
    return CTqLispValue::Real(std::sqrt(sum));
}

// The direction from the first point to the second in the XY plane,
// counter-clockwise from the X axis, within one turn from 0.
CTqLispValuePtr Angle(CTqLispEvaluator&, const CTqLispArgs& args)
{
    const Point from = PointOf(args[0]);
    const Point to = PointOf(args[1]);
    double angle = std::atan2(to.xyz[1] - from.xyz[1], to.xyz[0] - from.xyz[0]);
    if (angle < 0.0)
        angle += 2.0 * M_PI;
    // A direction a hair below the X axis must not come out as a full turn.
    if (angle >= 2.0 * M_PI)
        angle = 0.0;
    return CTqLispValue::Real(angle);
}

// (polar point angle distance): moves in the XY plane, keeping Z and the
// point's dimension.
CTqLispValuePtr Polar(CTqLispEvaluator&, const CTqLispArgs& args)
{
    Point point = PointOf(args[0]);
    const double angle = TqLispNumber(args[1]);
    const double distance = TqLispNumber(args[2]);
    point.xyz[0] += distance * std::cos(angle);
    point.xyz[1] += distance * std::sin(angle);
    return ListOf(point.xyz, point.b3d);
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Cross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// (inters a b c d [onseg]): where the line through a and b meets the line
// through c and d. Unless onseg is given as nil, the point must lie on both
// segments. Lines that are parallel (or the same line, or a segment of no
// length) meet nowhere; two 3D lines that are skew neither.
CTqLispValuePtr Inters(CTqLispEvaluator&, const CTqLispArgs& args)
{
    Point points[4];
    bool b3d = true;
    for (int i = 0; i < 4; ++i) {
        points[i] = PointOf(args[i]);
        b3d = b3d && points[i].b3d;
    }
    const bool bOnSegments = args.size() < 5 || args[4];
    if (!b3d) {
        for (Point& point : points)
            point.xyz[2] = 0.0;
    }
    double first[3];
    double second[3];
    double between[3];
    double scale = 0.0;
    for (int i = 0; i < 3; ++i) {
        first[i] = points[1].xyz[i] - points[0].xyz[i];
        second[i] = points[3].xyz[i] - points[2].xyz[i];
        between[i] = points[2].xyz[i] - points[0].xyz[i];
        for (const Point& point : points)
            scale = std::max(scale, std::fabs(point.xyz[i]));
    }
    // Tolerances relative to the size of the figure, so that small and
    // large drawings are judged alike.
    const double tolerance = 1e-10 * std::max(scale, 1.0);
    double normal[3];
    Cross(first, second, normal);
    const double normalSquared = Dot(normal, normal);
    const double lengths = std::sqrt(Dot(first, first) * Dot(second, second));
    if (lengths == 0.0 || std::sqrt(normalSquared) <= 1e-12 * lengths)
        return nullptr;
    // Skew: the lines are apart along their common normal.
    if (std::fabs(Dot(between, normal)) / std::sqrt(normalSquared) > tolerance)
        return nullptr;
    double crossed[3];
    Cross(between, second, crossed);
    const double onFirst = Dot(crossed, normal) / normalSquared;
    Cross(between, first, crossed);
    const double onSecond = Dot(crossed, normal) / normalSquared;
    if (bOnSegments) {
        // A meeting at an end point counts, however the sums round.
        const double slackFirst = tolerance / std::sqrt(Dot(first, first));
        const double slackSecond = tolerance / std::sqrt(Dot(second, second));
        if (onFirst < -slackFirst || onFirst > 1.0 + slackFirst || onSecond < -slackSecond
            || onSecond > 1.0 + slackSecond)
            return nullptr;
    }
    double meeting[3];
    for (int i = 0; i < 3; ++i)
        meeting[i] = points[0].xyz[i] + onFirst * first[i];
    return ListOf(meeting, b3d);
}

} // namespace

const std::vector<TqLispBuiltin> kTqLispGeometryBuiltins = {
    {L"DISTANCE", 2, 2, Distance},
    {L"ANGLE", 2, 2, Angle},
    {L"POLAR", 3, 3, Polar},
    {L"INTERS", 4, 5, Inters},
};
