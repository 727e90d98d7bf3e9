#include "TqGeExtensionImpl.h"

#include <kernel/TqCurvesHelper.h>
#include <kit/OdGeEllipArc2d.h>
#include <kit/OdGeEllipArc3d.h>

#include <cmath>

double CTqGeExtensionImpl::ellipsePerimeter(const OdGeEllipArc3d& arc) const
{
    const long double a = std::fabs(arc.majorRadius());
    const long double b = std::fabs(arc.minorRadius());
    const long double t0 = arc.startAng();
    const long double t1 = arc.endAng();
    if (b > a) {
        // With t measured from the longer axis the integrand is
        // b sqrt(1 - k'^2 sin^2 t), k' = sqrt(1 - a^2 / b^2).
        const long double k = std::sqrt(1.0L - a * a / (b * b));
        return static_cast<double>(b * std::fabs(std::ellint_2(k, t1) - std::ellint_2(k, t0)));
    }
    if (a == 0.0L)
        return 0.0;
    // Along the major axis: a sqrt(1 - k^2 cos^2 t); cos t = sin(pi/2 - t).
    const long double halfPi = 1.5707963267948966192313216916397514L;
    const long double k = std::sqrt(1.0L - b * b / (a * a));
    const long double e1 = std::ellint_2(k, halfPi - t1);
    const long double e0 = std::ellint_2(k, halfPi - t0);
    return static_cast<double>(a * std::fabs(e1 - e0));
}

bool CTqGeExtensionImpl::getClosestPointTo(const OdGeEllipArc3d& arc, const OdGePoint3d& point,
                                           OdGePoint3d& closest, const OdGeTol& tol) const
{
    return TqCurvesHelper::GetClosestPointTo(arc, TqCurvesHelper::kExtendNone, point, closest, tol, nullptr);
}

bool CTqGeExtensionImpl::getClosestPointTo(const OdGeEllipArc2d& arc, const OdGePoint2d& point,
                                           OdGePoint2d& closest, const OdGeTol& tol) const
{
    return TqCurvesHelper::GetClosestPointTo(arc, TqCurvesHelper::kExtendNone, point, closest, tol, nullptr);
}
