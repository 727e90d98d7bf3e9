#include "TqGeExtension.h"

#include <atomic>
#include <cmath>

namespace {

std::atomic<CTqGeExtension*> s_pExtension{nullptr};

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
