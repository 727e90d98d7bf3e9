#include "OdDbCurve.h"

#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLine.h"
#include "OdDbPolyline.h"
#include "OdGeMatrix3d.h"
#include "OdGePlane.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbCurve, OdDbEntity, L"AcDbCurve");

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Points closer than this are one point; drawings are in ordinary units.
constexpr double kPointTolerance = 1e-9;
// Unit vectors whose cross product is shorter than this are parallel.
constexpr double kParallelTolerance = 1e-12;

OdDbCurve::NearestPointHook s_nearestPointHook = nullptr;

// A line or a circular curve as the intersections see it. A line is
// origin + t direction, t from 0 to 1 as drawn; a circular one is
// center + radius (cos a xAxis + sin a yAxis), a from start over sweep
// (a full turn for a circle).
struct Shape
{
    bool bLine = true;
    OdGePoint3d origin;
    OdGeVector3d direction;
    OdGePoint3d center;
    double radius = 0.0;
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    OdGeVector3d xAxis = OdGeVector3d::kXAxis;
    OdGeVector3d yAxis = OdGeVector3d::kYAxis;
    double start = 0.0;
    double sweep = kTwoPi;

    OdGePoint3d At(double param) const
    {
        if (bLine)
            return origin + direction * param;
        return center + xAxis * (radius * std::cos(param)) + yAxis * (radius * std::sin(param));
    }

    double AngleOf(const OdGePoint3d& point) const
    {
        const OdGeVector3d offset = point - center;
        return std::atan2(offset.dotProduct(yAxis), offset.dotProduct(xAxis));
    }

    // Whether param lies on the shape as drawn, or on its extension.
    bool Contains(double param, bool bExtended) const
    {
        if (bExtended)
            return true;
        if (bLine) {
            const double slack = kPointTolerance / std::max(direction.length(), kPointTolerance);
            return param >= -slack && param <= 1.0 + slack;
        }
        if (sweep >= kTwoPi)
            return true;
        const double slack = kPointTolerance / std::max(radius, kPointTolerance);
        double fromStart = std::fmod(param - start, kTwoPi);
        if (fromStart < 0.0)
            fromStart += kTwoPi;
        return fromStart <= sweep + slack || fromStart >= kTwoPi - slack;
    }
};

Shape LineShape(const OdGePoint3d& from, const OdGePoint3d& to)
{
    Shape shape;
    shape.origin = from;
    shape.direction = to - from;
    return shape;
}

Shape CircularShape(const OdDbCircle& circle, double start, double sweep)
{
    Shape shape;
    shape.bLine = false;
    shape.center = circle.center();
    shape.radius = circle.radius();
    shape.normal = circle.normal().isZeroLength() ? OdGeVector3d::kZAxis : circle.normal().normal();
    shape.xAxis = OdGeMatrix3d::arbitraryAxis(shape.normal);
    shape.yAxis = shape.normal.crossProduct(shape.xAxis);
    shape.start = start;
    shape.sweep = sweep;
    return shape;
}

// The shapes of a curve the kit intersects; none for another kind.
std::optional<std::vector<Shape>> ShapesOf(const OdDbEntity* pEntity)
{
    if (const OdDbLine* pLine = dynamic_cast<const OdDbLine*>(pEntity))
        return std::vector<Shape>{LineShape(pLine->startPoint(), pLine->endPoint())};
    if (const OdDbArc* pArc = dynamic_cast<const OdDbArc*>(pEntity)) {
        double sweep = std::fmod(pArc->endAngle() - pArc->startAngle(), kTwoPi);
        if (sweep <= 0.0)
            sweep += kTwoPi;
        return std::vector<Shape>{CircularShape(*pArc, pArc->startAngle(), sweep)};
    }
    if (const OdDbCircle* pCircle = dynamic_cast<const OdDbCircle*>(pEntity))
        return std::vector<Shape>{CircularShape(*pCircle, 0.0, kTwoPi)};
    if (const OdDbPolyline* pPolyline = dynamic_cast<const OdDbPolyline*>(pEntity)) {
        std::vector<Shape> shapes;
        for (unsigned int index = 0; index < pPolyline->numSegments(); ++index) {
            const OdDbCurvePtr pSegment = pPolyline->segmentAt(index);
            if (!pSegment)
                continue;
            const std::optional<std::vector<Shape>> segment = ShapesOf(pSegment.get());
            shapes.push_back(segment->front());
        }
        return shapes;
    }
    return std::nullopt;
}

// A pair of parameters, one on each shape, where they meet.
using Meeting = std::pair<double, double>;

std::vector<Meeting> MeetLines(const Shape& a, const Shape& b)
{
    const OdGeVector3d w = a.origin - b.origin;
    const double aa = a.direction.dotProduct(a.direction);
    const double ab = a.direction.dotProduct(b.direction);
    const double bb = b.direction.dotProduct(b.direction);
    const double denominator = aa * bb - ab * ab;
    if (aa <= 0.0 || bb <= 0.0 || denominator <= kParallelTolerance * aa * bb)
        return {};
    const double d = a.direction.dotProduct(w);
    const double e = b.direction.dotProduct(w);
    const double s = (ab * e - bb * d) / denominator;
    const double t = (aa * e - ab * d) / denominator;
    if (a.At(s).distanceTo(b.At(t)) > kPointTolerance)
        return {};
    return {{s, t}};
}

// Parameters on the line of the points where it meets the circle of c
// (the whole circle).
std::vector<double> LineCircleParams(const Shape& line, const Shape& c)
{
    const OdGeVector3d offset = line.origin - c.center;
    const double along = line.direction.dotProduct(c.normal);
    const double height = offset.dotProduct(c.normal);
    const double length = line.direction.length();
    if (length <= 0.0)
        return {};
    if (std::fabs(along) > kParallelTolerance * length) {
        // The line pierces the circle's plane once.
        const double t = -height / along;
        if (std::fabs(line.At(t).distanceTo(c.center) - c.radius) <= kPointTolerance)
            return {t};
        return {};
    }
    if (std::fabs(height) > kPointTolerance)
        return {};
    // In the plane: |offset + t direction| = radius.
    const double qa = line.direction.dotProduct(line.direction);
    const double qb = 2.0 * offset.dotProduct(line.direction);
    const double qc = offset.dotProduct(offset) - c.radius * c.radius;
    const double discriminant = qb * qb - 4.0 * qa * qc;
    const double t0 = -qb / (2.0 * qa);
    // A tangent line touches once; rounding may leave it a hair outside.
    if (std::fabs(line.At(t0).distanceTo(c.center) - c.radius) <= kPointTolerance)
        return {t0};
    if (discriminant < 0.0)
        return {};
    const double root = std::sqrt(discriminant);
    return {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)};
}

std::vector<Meeting> MeetLineCircle(const Shape& line, const Shape& c)
{
    std::vector<Meeting> meetings;
    for (const double t : LineCircleParams(line, c))
        meetings.emplace_back(t, c.AngleOf(line.At(t)));
    return meetings;
}

std::vector<Meeting> MeetCircles(const Shape& a, const Shape& b)
{
    std::vector<Meeting> meetings;
    const OdGeVector3d across = a.normal.crossProduct(b.normal);
    if (across.length() <= kParallelTolerance) {
        const OdGeVector3d between = b.center - a.center;
        if (std::fabs(between.dotProduct(a.normal)) > kPointTolerance)
            return meetings;   // parallel planes
        const double distance = between.length();
        if (distance <= kPointTolerance)
            return meetings;   // one centre: the same circle or none
        if (distance > a.radius + b.radius + kPointTolerance
            || distance < std::fabs(a.radius - b.radius) - kPointTolerance)
            return meetings;
        const double toChord =
            (a.radius * a.radius - b.radius * b.radius + distance * distance) / (2.0 * distance);
        const double halfChord = std::sqrt(std::max(0.0, a.radius * a.radius - toChord * toChord));
        const OdGeVector3d unit = between / distance;
        const OdGeVector3d side = a.normal.crossProduct(unit);
        const OdGePoint3d middle = a.center + unit * toChord;
        meetings.emplace_back(a.AngleOf(middle - side * halfChord), b.AngleOf(middle - side * halfChord));
        if (halfChord > kPointTolerance)
            meetings.emplace_back(a.AngleOf(middle + side * halfChord),
                                  b.AngleOf(middle + side * halfChord));
        return meetings;
    }
    // Planes that cross: the circles can only meet on the line the planes
    // share.
    const double h1 = a.normal.dotProduct(a.center.asVector());
    const double h2 = b.normal.dotProduct(b.center.asVector());
    const double n12 = a.normal.dotProduct(b.normal);
    const double determinant = 1.0 - n12 * n12;
    const OdGeVector3d onBoth =
        a.normal * ((h1 - h2 * n12) / determinant) + b.normal * ((h2 - h1 * n12) / determinant);
    Shape shared;
    shared.origin = OdGePoint3d::kOrigin + onBoth;
    shared.direction = across.normal();
    for (const double t : LineCircleParams(shared, a)) {
        const OdGePoint3d point = shared.At(t);
        if (std::fabs(point.distanceTo(b.center) - b.radius) <= kPointTolerance)
            meetings.emplace_back(a.AngleOf(point), b.AngleOf(point));
    }
    return meetings;
}

std::vector<Meeting> Meet(const Shape& a, const Shape& b)
{
    if (a.bLine && b.bLine)
        return MeetLines(a, b);
    if (a.bLine)
        return MeetLineCircle(a, b);
    if (b.bLine) {
        std::vector<Meeting> meetings = MeetLineCircle(b, a);
        for (Meeting& meeting : meetings)
            std::swap(meeting.first, meeting.second);
        return meetings;
    }
    return MeetCircles(a, b);
}

// The shape seen on the plane along its normal: the same parameters give
// the projected points. None for a circle not parallel to the plane.
std::optional<Shape> Projected(const Shape& shape, const OdGePoint3d& origin, const OdGeVector3d& normal)
{
    const auto flatten = [&](const OdGePoint3d& point) {
        return point - normal * (point - origin).dotProduct(normal);
    };
    Shape flat = shape;
    if (shape.bLine) {
        flat.origin = flatten(shape.origin);
        flat.direction = shape.direction - normal * shape.direction.dotProduct(normal);
        return flat;
    }
    if (shape.normal.crossProduct(normal).length() > kParallelTolerance)
        return std::nullopt;
    flat.center = flatten(shape.center);
    return flat;
}

OdResult Intersect(const OdDbCurve* pThis, const OdDbEntity* pEntity, OdDb::Intersect type,
                   const OdGePlane* pPlane, OdGePoint3dArray& points)
{
    if (!pEntity)
        return eInvalidInput;
    const std::optional<std::vector<Shape>> these = ShapesOf(pThis);
    const std::optional<std::vector<Shape>> others = ShapesOf(pEntity);
    if (!these || !others)
        return eNotImplementedYet;
    const bool bExtendThis = type == OdDb::kExtendThis || type == OdDb::kExtendBoth;
    const bool bExtendOther = type == OdDb::kExtendArg || type == OdDb::kExtendBoth;
    OdGePoint3d planeOrigin;
    OdGeVector3d planeNormal;
    if (pPlane) {
        planeOrigin = pPlane->pointOnPlane();
        planeNormal = pPlane->normal();
    }
    for (const Shape& drawn : *these) {
        for (const Shape& otherDrawn : *others) {
            Shape a = drawn;
            Shape b = otherDrawn;
            if (pPlane) {
                const std::optional<Shape> flatA = Projected(drawn, planeOrigin, planeNormal);
                const std::optional<Shape> flatB = Projected(otherDrawn, planeOrigin, planeNormal);
                if (!flatA || !flatB)
                    return eNotImplementedYet;
                a = *flatA;
                b = *flatB;
            }
            for (const Meeting& meeting : Meet(a, b)) {
                if (!a.Contains(meeting.first, bExtendThis) || !b.Contains(meeting.second, bExtendOther))
                    continue;
                // The same parameter on the curve itself: projecting keeps it.
                const OdGePoint3d point = drawn.At(meeting.first);
                bool bKnown = false;
                for (const OdGePoint3d& known : points)
                    bKnown = bKnown || known.distanceTo(point) <= kPointTolerance;
                if (!bKnown)
                    points.push_back(point);
            }
        }
    }
    return eOk;
}

} // namespace

OdResult OdDbCurve::intersectWith(const OdDbEntity* pEntity, OdDb::Intersect type,
                                  OdGePoint3dArray& points, OdGsMarker /*thisMarker*/,
                                  OdGsMarker /*otherMarker*/) const
{
    return Intersect(this, pEntity, type, nullptr, points);
}

OdResult OdDbCurve::intersectWith(const OdDbEntity* pEntity, OdDb::Intersect type,
                                  const OdGePlane& projPlane, OdGePoint3dArray& points,
                                  OdGsMarker /*thisMarker*/, OdGsMarker /*otherMarker*/) const
{
    return Intersect(this, pEntity, type, &projPlane, points);
}

OdResult OdDbCurve::getOsnapPoints(OdDb::OsnapMode mode, OdGsMarker /*marker*/,
                                   const OdGePoint3d& pickPoint, const OdGePoint3d& /*lastPoint*/,
                                   const OdGeMatrix3d& worldToEye, OdGePoint3dArray& snapPoints) const
{
    if (mode != OdDb::kOsModeNear || !s_nearestPointHook)
        return eNotImplementedYet;
    // The parts the calculator knows: a polyline's segments, else the curve.
    std::vector<OdDbEntityPtr> parts;
    if (const OdDbPolyline* pPolyline = dynamic_cast<const OdDbPolyline*>(this)) {
        for (unsigned int index = 0; index < pPolyline->numSegments(); ++index) {
            if (const OdDbCurvePtr pSegment = pPolyline->segmentAt(index))
                parts.push_back(pSegment);
        }
    } else {
        const OdDbEntityPtr pCopy = OdDbEntity::cast(clone().get());
        if (pCopy)
            parts.push_back(pCopy);
    }
    OdGePoint3d pick = pickPoint;
    pick.transformBy(worldToEye);
    const OdGeMatrix3d eyeToWorld = worldToEye.inverse();
    std::optional<OdGePoint3d> best;
    double bestDistance = 0.0;
    for (const OdDbEntityPtr& pPart : parts) {
        if (pPart->transformBy(worldToEye) != eOk)
            return eNotImplementedYet;
        OdGePoint3d nearest;
        if (!s_nearestPointHook(pPart.get(), pick, nearest))
            continue;
        const double distance = std::hypot(nearest.x - pick.x, nearest.y - pick.y);
        if (!best || distance < bestDistance) {
            best = nearest;
            bestDistance = distance;
        }
    }
    if (best)
        snapPoints.push_back(best->transformBy(eyeToWorld));
    return eOk;
}

void OdDbCurve::setNearestPointHook(NearestPointHook hook)
{
    s_nearestPointHook = hook;
}
