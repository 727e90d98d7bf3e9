#include "OdGeLine3d.h"

#include "TqGeExtension.h"

OdGeLine3d::OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& direction)
{
    set(point, direction);
}

OdGeLine3d& OdGeLine3d::set(const OdGePoint3d& point, const OdGeVector3d& direction)
{
    TqGeExtensionOrKit().set(*this, point, direction);
    return *this;
}

OdGePoint3d OdGeLine3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().closestPointTo(*this, point, tol);
}

bool OdGeLine3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().isOn(*this, point, tol);
}

double OdGeLine3d::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().paramOf(*this, point, tol);
}
