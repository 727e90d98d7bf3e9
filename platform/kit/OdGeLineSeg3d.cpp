#include "OdGeLineSeg3d.h"

#include "TqGeExtension.h"

OdGeLineSeg3d& OdGeLineSeg3d::set(const OdGePoint3d& start, const OdGePoint3d& end)
{
    TqGeExtensionOrKit().set(*this, start, end);
    return *this;
}

OdGePoint3d OdGeLineSeg3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().closestPointTo(*this, point, tol);
}

bool OdGeLineSeg3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().isOn(*this, point, tol);
}

double OdGeLineSeg3d::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().paramOf(*this, point, tol);
}

bool OdGeLineSeg3d::checkInterval(double param) const
{
    return TqGeExtensionOrKit().checkInterval(*this, param);
}

bool OdGeLineSeg3d::checkIntervalEx(double param, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().checkIntervalEx(*this, param, tol);
}

OdGeExtents3d OdGeLineSeg3d::boundingBox() const
{
    OdGeExtents3d box;
    box.addPoint(m_point);
    box.addPoint(m_end);
    return box;
}
