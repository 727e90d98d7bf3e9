#include "TqGeExtension.h"

#include "OdGeEllipArc2d.h"
#include "OdGeEllipArc3d.h"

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
