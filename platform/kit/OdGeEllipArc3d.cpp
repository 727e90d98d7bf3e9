#include "OdGeEllipArc3d.h"

#include "OdDbGeomExtents.h"
#include "TqGeExtension.h"

#include <cmath>

OdGeEllipArc3d::OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                               const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng)
{
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

OdGeEllipArc3d& OdGeEllipArc3d::set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                                    const OdGeVector3d& minorAxis, double majorRadius,
                                    double minorRadius, double startAng, double endAng)
{
    TqGeExtensionOrKit().set(*this, center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
    return *this;
}

OdGeEllipArc3d& OdGeEllipArc3d::setAngles(double startAng, double endAng)
{
    m_startAng = startAng;
    m_endAng = endAng;
    return *this;
}

OdGePoint3d OdGeEllipArc3d::evalPoint(double param) const
{
    return m_center + m_majorAxis * (m_majorRadius * std::cos(param))
           + m_minorAxis * (m_minorRadius * std::sin(param));
}

OdGeVector3d OdGeEllipArc3d::evalDeriv(double param) const
{
    return m_majorAxis * (-m_majorRadius * std::sin(param)) + m_minorAxis * (m_minorRadius * std::cos(param));
}

OdGeExtents3d OdGeEllipArc3d::boundingBox() const
{
    OdGeExtents3d box;
    const double sweep = m_endAng - m_startAng >= OdDbGeomExtents::kWholeTurn
                             ? OdDbGeomExtents::kWholeTurn
                             : OdDbGeomExtents::sweepOf(m_startAng, m_endAng);
    OdDbGeomExtents::addArc(box, m_center, m_majorAxis * m_majorRadius, m_minorAxis * m_minorRadius,
                            m_startAng, sweep);
    return box;
}

double OdGeEllipArc3d::length() const
{
    return TqGeExtensionOrKit().ellipsePerimeter(*this);
}

OdGePoint3d OdGeEllipArc3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
    OdGePoint3d closest;
    if (!TqGeExtensionOrKit().getClosestPointTo(*this, point, closest, tol))
        return m_center;
    return closest;
}

bool OdGeEllipArc3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().isOn(*this, point, tol);
}

double OdGeEllipArc3d::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().paramOf(*this, point, tol);
}

bool OdGeEllipArc3d::checkInterval(double param) const
{
    return TqGeExtensionOrKit().checkInterval(*this, param);
}

bool OdGeEllipArc3d::checkIntervalEx(double param, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().checkIntervalEx(*this, param, tol);
}
