#include "OdGeRay3d.h"

#include "TqGeExtension.h"

OdGeRay3d::OdGeRay3d(const OdGePoint3d& start, const OdGeVector3d& direction)
{
    set(start, direction);
}

OdGeRay3d& OdGeRay3d::set(const OdGePoint3d& start, const OdGeVector3d& direction)
{
    TqGeExtensionOrKit().set(*this, start, direction);
    return *this;
}

OdGePoint3d OdGeRay3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().closestPointTo(*this, point, tol);
}

bool OdGeRay3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().isOn(*this, point, tol);
}

double OdGeRay3d::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().paramOf(*this, point, tol);
}

bool OdGeRay3d::checkInterval(double param) const
{
    return TqGeExtensionOrKit().checkInterval(*this, param);
}

bool OdGeRay3d::checkIntervalEx(double param, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().checkIntervalEx(*this, param, tol);
}
