#include "TqGeExtension.h"

#include "OdDbGeomExtents.h"
#include "OdError.h"
#include "OdGeCircArc3d.h"
#include "OdGeEllipArc2d.h"
#include "OdGeEllipArc3d.h"
#include "OdGeLine3d.h"
#include "OdGeLineSeg3d.h"
#include "OdGeRay3d.h"
#include "OdGeSphere.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

std::atomic<CTqGeExtension*> s_pExtension{nullptr};

// Steps of about a degree along an arc from start to end, at least one.
int degreeSteps(double start, double end)
{
    const double degrees = std::fabs(end - start) * 180.0 / M_PI;
    return std::max(1, static_cast<int>(std::ceil(degrees)));
}

// The point of the arc, sampled about every degree, nearest to point.
template <class Arc, class Point>
Point nearestSample(const Arc& arc, const Point& point)
{
    const int steps = degreeSteps(arc.startAng(), arc.endAng());
    Point closest = arc.evalPoint(arc.startAng());
    double best = closest.distanceTo(point);
    for (int i = 1; i <= steps; ++i) {
        const Point candidate =
            arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) * i / steps);
        const double distance = candidate.distanceTo(point);
        if (distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

} // namespace

CTqGeExtension::~CTqGeExtension() = default;

double CTqGeExtension::ellipsePerimeter(double majorRadius, double minorRadius) const
{
    const double a = std::fabs(majorRadius);
    const double b = std::fabs(minorRadius);
    if (a + b == 0.0)
        return 0.0;
    const double h = (a - b) * (a - b) / ((a + b) * (a + b));
    return M_PI * (a + b) * (1.0 + 3.0 * h / (10.0 + std::sqrt(4.0 - 3.0 * h)));
}

double CTqGeExtension::ellipsePerimeter(const OdGeEllipArc3d& arc) const
{
    const int steps = 16 * degreeSteps(arc.startAng(), arc.endAng());
    double length = 0.0;
    OdGePoint3d previous = arc.evalPoint(arc.startAng());
    for (int i = 1; i <= steps; ++i) {
        const OdGePoint3d next =
            arc.evalPoint(arc.startAng() + (arc.endAng() - arc.startAng()) * i / steps);
        length += previous.distanceTo(next);
        previous = next;
    }
    return length;
}

bool CTqGeExtension::getClosestPointTo(const OdGeEllipArc3d& arc, const OdGePoint3d& point,
                                       OdGePoint3d& closest, const OdGeTol& /*tol*/) const
{
    closest = nearestSample(arc, point);
    return true;
}

bool CTqGeExtension::getClosestPointTo(const OdGeEllipArc2d& arc, const OdGePoint2d& point,
                                       OdGePoint2d& closest, const OdGeTol& /*tol*/) const
{
    closest = nearestSample(arc, point);
    return true;
}

OdGePoint2d CTqGeExtension::_closestPointOnCircle(const OdGePoint2d& center, double radius,
                                                  const OdGePoint2d& point) const
{
    const OdGeVector2d toPoint = point - center;
    const double distance = toPoint.length();
    if (distance == 0.0)
        return center + OdGeVector2d(radius, 0.0);
    return center + toPoint * (radius / distance);
}

OdGePoint3d CTqGeExtension::_closestPointOnCircle(const OdGePoint3d& center,
                                                  const OdGeVector3d& normal, double radius,
                                                  const OdGePoint3d& point) const
{
    const OdGeVector3d axis = normal.normal();
    OdGeVector3d inPlane = point - center;
    inPlane -= axis * inPlane.dotProduct(axis);
    const double distance = inPlane.length();
    if (distance == 0.0) {
        OdGeVector3d first = axis.perpVector();
        first.normalize();
        return center + first * radius;
    }
    return center + inPlane * (radius / distance);
}

// The curve operations. Helpers first: what several operations share.
namespace {

constexpr double kTurn = 6.283185307179586;

// An arc's sweep end: its end angle, or a whole turn from its start when it
// sweeps that much or more.
template <class Arc>
double sweepEnd(const Arc& arc)
{
    return std::min(arc.endAng(), arc.startAng() + kTurn);
}

// angle (any turn) taken within [start, end] when its direction falls
// there, else a turn up or down so that it lies next to the nearer end.
double angleNearSweep(double angle, double start, double end)
{
    double within = start + std::fmod(angle - start, kTurn);
    if (within < start)
        within += kTurn;
    if (within > end && within - end > start + kTurn - within)
        within -= kTurn;
    return within;
}

// Whether param lies in [from, to] or past an end by at most slack.
bool withinInterval(double param, double from, double to, double slack)
{
    return param >= from - slack && param <= to + slack;
}

// The parameter slack that moves a point tol along a curve of this speed;
// none for a curve that does not move.
double paramSlack(const OdGeTol& tol, double speed)
{
    return speed > 0.0 ? tol.equalPoint() / speed : 0.0;
}

// The parameter of the foot of point on a linear entity's line.
double footParam(const OdGeLinearEnt3d& line, const OdGePoint3d& point)
{
    const double squared = line.direction().lengthSqrd();
    if (squared == 0.0)
        return 0.0;
    return (point - line.pointOnLine()).dotProduct(line.direction()) / squared;
}

// The point of a linear entity nearest to point, within its interval.
OdGePoint3d nearestOnLinear(const OdGeLinearEnt3d& line, const OdGePoint3d& point)
{
    const double param = std::max(line.startParam(), std::min(line.endParam(), footParam(line, point)));
    return line.evalPoint(param);
}

bool onLinear(const OdGeLinearEnt3d& line, const OdGePoint3d& point, const OdGeTol& tol)
{
    return nearestOnLinear(line, point).distanceTo(point) <= tol.equalPoint();
}

bool withinLinear(const OdGeLinearEnt3d& line, double param, const OdGeTol& tol)
{
    return withinInterval(param, line.startParam(), line.endParam(), paramSlack(tol, line.direction().length()));
}

// The angle about the arc's normal, from its reference axis, of a vector;
// the start angle for one along the normal, whose every angle is as good.
double circleAngle(const OdGeCircArc3d& arc, const OdGeVector3d& vector)
{
    const OdGeVector3d second = arc.normal().crossProduct(arc.refVec());
    const double x = vector.dotProduct(arc.refVec());
    const double y = vector.dotProduct(second);
    return x == 0.0 && y == 0.0 ? arc.startAng() : std::atan2(y, x);
}

// Where the line of a linear entity meets a circle or a sphere whose points
// nearest the line are at foot, off the centre by offset: the parameters
// of none, one (touching within tol) or two points, in order.
int roundCrossings(const OdGeLinearEnt3d& line, double foot, double offset, double radius, const OdGeTol& tol,
                   double params[2])
{
    if (offset > radius + tol.equalPoint())
        return 0;
    if (offset >= radius - tol.equalPoint()) {
        params[0] = foot;
        return 1;
    }
    const double half = std::sqrt(radius * radius - offset * offset) / line.direction().length();
    params[0] = foot - half;
    params[1] = foot + half;
    return 2;
}

} // namespace

void CTqGeExtension::set(OdGeCircArc3d& arc, const OdGePoint3d& center, const OdGeVector3d& normal,
                         const OdGeVector3d& refVec, double radius, double startAng, double endAng) const
{
    arc.m_center = center;
    arc.m_normal = OdDbGeomExtents::unitNormal(normal);
    // The reference direction made square to the normal; one of the
    // normal's own when it has none of its own.
    OdGeVector3d inPlane = refVec - arc.m_normal * refVec.dotProduct(arc.m_normal);
    if (!(inPlane.length() > 1e-12))
        inPlane = arc.m_normal.perpVector();
    arc.m_refVec = inPlane / inPlane.length();
    arc.m_radius = radius;
    arc.m_startAng = startAng;
    arc.m_endAng = endAng;
}

void CTqGeExtension::set(OdGeEllipArc3d& arc, const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                         const OdGeVector3d& minorAxis, double majorRadius, double minorRadius, double startAng,
                         double endAng) const
{
    arc.m_center = center;
    const double majorLength = majorAxis.length();
    arc.m_majorAxis = majorLength > 1e-12 ? majorAxis / majorLength : OdGeVector3d::kXAxis;
    OdGeVector3d square = minorAxis - arc.m_majorAxis * minorAxis.dotProduct(arc.m_majorAxis);
    if (!(square.length() > 1e-12))
        square = arc.m_majorAxis.perpVector();
    arc.m_minorAxis = square / square.length();
    arc.m_majorRadius = majorRadius;
    arc.m_minorRadius = minorRadius;
    arc.setAngles(startAng, endAng);
}

void CTqGeExtension::set(OdGeLine3d& line, const OdGePoint3d& point, const OdGeVector3d& direction) const
{
    if (direction.isZeroLength())
        throw OdError(eInvalidInput);
    line.m_point = point;
    line.m_direction = direction;
}

void CTqGeExtension::set(OdGeLineSeg3d& segment, const OdGePoint3d& start, const OdGePoint3d& end) const
{
    segment.m_point = start;
    segment.m_direction = end - start;
    segment.m_end = end;
}

void CTqGeExtension::set(OdGeRay3d& ray, const OdGePoint3d& start, const OdGeVector3d& direction) const
{
    if (direction.isZeroLength())
        throw OdError(eInvalidInput);
    ray.m_point = start;
    ray.m_direction = direction;
}

void CTqGeExtension::set(OdGeSphere& sphere, const OdGePoint3d& center, double radius) const
{
    sphere.m_center = center;
    sphere.m_radius = radius;
}

OdGePoint3d CTqGeExtension::closestPointTo(const OdGeCircArc3d& arc, const OdGePoint3d& point,
                                           const OdGeTol& /*tol*/) const
{
    // The nearest circle point is the one in the point's direction within
    // the arc's plane; off the sweep, the nearer end.
    const double angle = angleNearSweep(circleAngle(arc, point - arc.center()), arc.startAng(), sweepEnd(arc));
    if (withinInterval(angle, arc.startAng(), sweepEnd(arc), 0.0))
        return arc.evalPoint(angle);
    const OdGePoint3d start = arc.evalPoint(arc.startAng());
    const OdGePoint3d end = arc.evalPoint(arc.endAng());
    return start.distanceTo(point) <= end.distanceTo(point) ? start : end;
}

OdGePoint3d CTqGeExtension::closestPointTo(const OdGeLine3d& line, const OdGePoint3d& point,
                                           const OdGeTol& /*tol*/) const
{
    return nearestOnLinear(line, point);
}

OdGePoint3d CTqGeExtension::closestPointTo(const OdGeLineSeg3d& segment, const OdGePoint3d& point,
                                           const OdGeTol& /*tol*/) const
{
    return nearestOnLinear(segment, point);
}

OdGePoint3d CTqGeExtension::closestPointTo(const OdGeRay3d& ray, const OdGePoint3d& point,
                                           const OdGeTol& /*tol*/) const
{
    return nearestOnLinear(ray, point);
}

OdGePoint3d CTqGeExtension::closestPointTo(const OdGeSphere& sphere, const OdGePoint3d& point,
                                           const OdGeTol& /*tol*/) const
{
    const OdGeVector3d outwards = point - sphere.center();
    const double distance = outwards.length();
    const double radius = std::fabs(sphere.radius());
    if (distance == 0.0)
        return sphere.center() + OdGeVector3d::kXAxis * radius;
    return sphere.center() + outwards * (radius / distance);
}

bool CTqGeExtension::intersectWith(const OdGeLinearEnt3d& line, const OdGeLinearEnt3d& other, OdGePoint3d& point,
                                   const OdGeTol& tol) const
{
    // The nearest points of the two lines, s along this one and t along
    // the other, from the normal equations; parallel lines have none.
    const OdGeVector3d d1 = line.direction();
    const OdGeVector3d d2 = other.direction();
    if (d1.isZeroLength(tol) || d2.isZeroLength(tol) || d1.isParallelTo(d2, tol))
        return false;
    const OdGeVector3d w = line.pointOnLine() - other.pointOnLine();
    const double a = d1.dotProduct(d1);
    const double b = d1.dotProduct(d2);
    const double c = d2.dotProduct(d2);
    const double d = d1.dotProduct(w);
    const double e = d2.dotProduct(w);
    const double denominator = a * c - b * b;
    const double s = (b * e - c * d) / denominator;
    const double t = (a * e - b * d) / denominator;
    const OdGePoint3d here = line.evalPoint(s);
    if (here.distanceTo(other.evalPoint(t)) > tol.equalPoint())
        return false;   // skew: they pass each other
    if (!withinLinear(line, s, tol) || !withinLinear(other, t, tol))
        return false;
    point = here;
    return true;
}

bool CTqGeExtension::intersectWith(const OdGeCircArc3d& arc, const OdGeLinearEnt3d& line, int& count,
                                   OdGePoint3d& p1, OdGePoint3d& p2, const OdGeTol& tol) const
{
    count = 0;
    const OdGeVector3d direction = line.direction();
    if (direction.isZeroLength(tol))
        return false;
    const OdGeVector3d normal = arc.normal();
    const double across = direction.dotProduct(normal);
    const double radius = std::fabs(arc.radius());
    double params[2] = {0.0, 0.0};
    int candidates = 0;
    if (std::fabs(across) > tol.equalVector() * direction.length()) {
        // Through the arc's plane: one point, on the circle or not.
        params[0] = (arc.center() - line.pointOnLine()).dotProduct(normal) / across;
        const double offset = line.evalPoint(params[0]).distanceTo(arc.center());
        candidates = std::fabs(offset - radius) <= tol.equalPoint() ? 1 : 0;
    } else {
        // Along the plane: only a line within it meets the circle.
        if (std::fabs((line.pointOnLine() - arc.center()).dotProduct(normal)) > tol.equalPoint())
            return false;
        const double foot = footParam(line, arc.center());
        candidates = roundCrossings(line, foot, line.evalPoint(foot).distanceTo(arc.center()), radius, tol, params);
    }
    OdGePoint3d* found[2] = {&p1, &p2};
    for (int i = 0; i < candidates; ++i) {
        const OdGePoint3d candidate = line.evalPoint(params[i]);
        if (!withinLinear(line, params[i], tol))
            continue;
        const double angle = angleNearSweep(circleAngle(arc, candidate - arc.center()), arc.startAng(), sweepEnd(arc));
        if (!withinInterval(angle, arc.startAng(), sweepEnd(arc), paramSlack(tol, radius)))
            continue;
        *found[count++] = candidate;
    }
    return count > 0;
}

bool CTqGeExtension::intersectWith(const OdGeSphere& sphere, const OdGeLinearEnt3d& line, int& count,
                                   OdGePoint3d& p1, OdGePoint3d& p2, const OdGeTol& tol) const
{
    count = 0;
    if (line.direction().isZeroLength(tol))
        return false;
    const double foot = footParam(line, sphere.center());
    double params[2] = {0.0, 0.0};
    const int candidates = roundCrossings(line, foot, line.evalPoint(foot).distanceTo(sphere.center()),
                                          std::fabs(sphere.radius()), tol, params);
    OdGePoint3d* found[2] = {&p1, &p2};
    for (int i = 0; i < candidates; ++i) {
        if (withinLinear(line, params[i], tol))
            *found[count++] = line.evalPoint(params[i]);
    }
    return count > 0;
}

bool CTqGeExtension::isOn(const OdGeCircArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol) const
{
    return closestPointTo(arc, point, tol).distanceTo(point) <= tol.equalPoint();
}

bool CTqGeExtension::isOn(const OdGeEllipArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol) const
{
    // A point of the ellipse has its own parameter's point; one off it
    // lies away from that point, off the plane or off the sweep.
    const double param = paramOf(arc, point, tol);
    return arc.evalPoint(param).distanceTo(point) <= tol.equalPoint() && checkIntervalEx(arc, param, tol);
}

bool CTqGeExtension::isOn(const OdGeLine3d& line, const OdGePoint3d& point, const OdGeTol& tol) const
{
    return onLinear(line, point, tol);
}

bool CTqGeExtension::isOn(const OdGeLineSeg3d& segment, const OdGePoint3d& point, const OdGeTol& tol) const
{
    return onLinear(segment, point, tol);
}

bool CTqGeExtension::isOn(const OdGeRay3d& ray, const OdGePoint3d& point, const OdGeTol& tol) const
{
    return onLinear(ray, point, tol);
}

bool CTqGeExtension::isOn(const OdGeSphere& sphere, const OdGePoint3d& point, const OdGeTol& tol) const
{
    return std::fabs(point.distanceTo(sphere.center()) - std::fabs(sphere.radius())) <= tol.equalPoint();
}

double CTqGeExtension::paramOf(const OdGeCircArc3d& arc, const OdGePoint3d& point, const OdGeTol& /*tol*/) const
{
    return angleNearSweep(circleAngle(arc, point - arc.center()), arc.startAng(), sweepEnd(arc));
}

double CTqGeExtension::paramOf(const OdGeEllipArc3d& arc, const OdGePoint3d& point, const OdGeTol& /*tol*/) const
{
    const OdGeVector3d offset = point - arc.center();
    const double cosine = arc.majorRadius() != 0.0 ? offset.dotProduct(arc.majorAxis()) / arc.majorRadius() : 0.0;
    const double sine = arc.minorRadius() != 0.0 ? offset.dotProduct(arc.minorAxis()) / arc.minorRadius() : 0.0;
    const double angle = cosine == 0.0 && sine == 0.0 ? 0.0 : std::atan2(sine, cosine);
    return angleNearSweep(angle, arc.startAng(), sweepEnd(arc));
}

double CTqGeExtension::paramOf(const OdGeLine3d& line, const OdGePoint3d& point, const OdGeTol& /*tol*/) const
{
    return footParam(line, point);
}

double CTqGeExtension::paramOf(const OdGeLineSeg3d& segment, const OdGePoint3d& point, const OdGeTol& /*tol*/) const
{
    return footParam(segment, point);
}

double CTqGeExtension::paramOf(const OdGeRay3d& ray, const OdGePoint3d& point, const OdGeTol& /*tol*/) const
{
    return footParam(ray, point);
}

bool CTqGeExtension::checkInterval(const OdGeCircArc3d& arc, double param) const
{
    return withinInterval(param, arc.startAng(), arc.endAng(), 0.0);
}

bool CTqGeExtension::checkInterval(const OdGeEllipArc3d& arc, double param) const
{
    return withinInterval(param, arc.startAng(), arc.endAng(), 0.0);
}

bool CTqGeExtension::checkInterval(const OdGeLineSeg3d& segment, double param) const
{
    return withinInterval(param, segment.startParam(), segment.endParam(), 0.0);
}

bool CTqGeExtension::checkInterval(const OdGeRay3d& ray, double param) const
{
    return withinInterval(param, ray.startParam(), ray.endParam(), 0.0);
}

bool CTqGeExtension::checkIntervalEx(const OdGeCircArc3d& arc, double param, const OdGeTol& tol) const
{
    return withinInterval(param, arc.startAng(), arc.endAng(), paramSlack(tol, std::fabs(arc.radius())));
}

bool CTqGeExtension::checkIntervalEx(const OdGeEllipArc3d& arc, double param, const OdGeTol& tol) const
{
    // The point moves at most as fast as the longer radius says.
    const double fastest = std::max(std::fabs(arc.majorRadius()), std::fabs(arc.minorRadius()));
    return withinInterval(param, arc.startAng(), arc.endAng(), paramSlack(tol, fastest));
}

bool CTqGeExtension::checkIntervalEx(const OdGeLineSeg3d& segment, double param, const OdGeTol& tol) const
{
    return withinLinear(segment, param, tol);
}

bool CTqGeExtension::checkIntervalEx(const OdGeRay3d& ray, double param, const OdGeTol& tol) const
{
    return withinLinear(ray, param, tol);
}

void SetTqGeExtension(CTqGeExtension* pExtension)
{
    s_pExtension.store(pExtension);
}

CTqGeExtension* GetTqGeExtension()
{
    return s_pExtension.load();
}

const CTqGeExtension& TqGeExtensionOrKit()
{
    // The base class is abstract only to keep hosts from installing it by
    // mistake; the kit's own instance needs nothing more.
    class KitGeExtension : public CTqGeExtension
    {
    };
    static const KitGeExtension s_kit;
    const CTqGeExtension* pInstalled = s_pExtension.load();
    return pInstalled ? *pInstalled : s_kit;
}
