#include "OdGeSphere.h"

#include "TqGeExtension.h"

OdGeSphere::OdGeSphere(const OdGePoint3d& center, double radius)
{
    set(center, radius);
}

OdGeSphere& OdGeSphere::set(const OdGePoint3d& center, double radius)
{
    TqGeExtensionOrKit().set(*this, center, radius);
    return *this;
}

OdGePoint3d OdGeSphere::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().closestPointTo(*this, point, tol);
}

bool OdGeSphere::intersectWith(const OdGeLinearEnt3d& line, int& count, OdGePoint3d& p1, OdGePoint3d& p2,
                               const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().intersectWith(*this, line, count, p1, p2, tol);
}

bool OdGeSphere::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().isOn(*this, point, tol);
}
