#include "OdGeEllipArc2d.h"

#include "OdDbGeomExtents.h"
#include "TqGeExtension.h"

#include <cmath>

OdGeEllipArc2d::OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                               const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                               double startAng, double endAng)
{
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAng, endAng);
}

OdGeEllipArc2d& OdGeEllipArc2d::set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                                    const OdGeVector2d& minorAxis, double majorRadius,
                                    double minorRadius, double startAng, double endAng)
{
    m_center = center;
    const double majorLength = majorAxis.length();
    m_majorAxis = majorLength > 1e-12 ? majorAxis / majorLength : OdGeVector2d(1.0, 0.0);
    // The minor axis keeps the side of the major one it was given on.
    const OdGeVector2d left = m_majorAxis.perpVector();
    m_minorAxis = minorAxis.dotProduct(left) < 0.0 ? left * -1.0 : left;
    m_majorRadius = majorRadius;
    m_minorRadius = minorRadius;
    m_startAng = startAng;
    m_endAng = endAng;
    return *this;
}

OdGePoint2d OdGeEllipArc2d::evalPoint(double param) const
{
    return m_center + m_majorAxis * (m_majorRadius * std::cos(param))
           + m_minorAxis * (m_minorRadius * std::sin(param));
}

OdGeVector2d OdGeEllipArc2d::evalDeriv(double param) const
{
    return m_majorAxis * (-m_majorRadius * std::sin(param)) + m_minorAxis * (m_minorRadius * std::cos(param));
}

OdGeExtents2d OdGeEllipArc2d::boundingBox() const
{
    OdGeExtents3d box;
    const double sweep = m_endAng - m_startAng >= OdDbGeomExtents::kWholeTurn
                             ? OdDbGeomExtents::kWholeTurn
                             : OdDbGeomExtents::sweepOf(m_startAng, m_endAng);
    OdDbGeomExtents::addArc(box, OdGePoint3d(m_center.x, m_center.y, 0.0),
                            OdGeVector3d(m_majorAxis.x, m_majorAxis.y, 0.0) * m_majorRadius,
                            OdGeVector3d(m_minorAxis.x, m_minorAxis.y, 0.0) * m_minorRadius, m_startAng,
                            sweep);
    return OdGeExtents2d(OdGePoint2d(box.minPoint().x, box.minPoint().y),
                         OdGePoint2d(box.maxPoint().x, box.maxPoint().y));
}

OdGePoint2d OdGeEllipArc2d::closestPointTo(const OdGePoint2d& point, const OdGeTol& tol) const
{
    OdGePoint2d closest;
    if (!TqGeExtensionOrKit().getClosestPointTo(*this, point, closest, tol))
        return m_center;
    return closest;
}
