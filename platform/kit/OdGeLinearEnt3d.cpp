#include "OdGeLinearEnt3d.h"

#include "TqGeExtension.h"

#include <algorithm>
#include <cmath>

bool OdGeLinearEnt3d::intersectWith(const OdGeLinearEnt3d& other, OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().intersectWith(*this, other, point, tol);
}

OdGeExtents3d OdGeLinearEnt3d::boxBetween(double from, double to) const
{
    // As far as OdGeExtents3d's own far corners, so an endless line still
    // gives a finite box that holds any drawing along it.
    constexpr double kFar = 1e20;
    const double speed = m_direction.length();
    const double reach = speed > 0.0 ? kFar / speed : 0.0;
    OdGeExtents3d box;
    box.addPoint(evalPoint(std::max(from, -reach)));
    box.addPoint(evalPoint(std::min(to, reach)));
    return box;
}
