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
    m_center = center;
    const double majorLength = majorAxis.length();
    m_majorAxis = majorLength > 1e-12 ? majorAxis / majorLength : OdGeVector3d::kXAxis;
    OdGeVector3d square = minorAxis - m_majorAxis * minorAxis.dotProduct(m_majorAxis);
    if (!(square.length() > 1e-12))
        square = m_majorAxis.perpVector();
    m_minorAxis = square / square.length();
    m_majorRadius = majorRadius;
    m_minorRadius = minorRadius;
    return setAngles(startAng, endAng);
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
