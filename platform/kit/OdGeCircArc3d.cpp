#include "OdGeCircArc3d.h"

#include "OdDbGeomExtents.h"

#include <cmath>

namespace {

// The sweep of an arc from start to end: what is given, up to a whole turn.
double arcSweep(double start, double end)
{
    const double sweep = end - start;
    if (sweep >= OdDbGeomExtents::kWholeTurn)
        return OdDbGeomExtents::kWholeTurn;
    return OdDbGeomExtents::sweepOf(start, end);
}

} // namespace

OdGeCircArc3d::OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal,
                             const OdGeVector3d& refVec, double radius, double startAng, double endAng)
{
    set(center, normal, refVec, radius, startAng, endAng);
}

OdGeCircArc3d& OdGeCircArc3d::set(const OdGePoint3d& center, const OdGeVector3d& normal,
                                  const OdGeVector3d& refVec, double radius, double startAng,
                                  double endAng)
{
    m_center = center;
    m_normal = OdDbGeomExtents::unitNormal(normal);
    // The reference direction made square to the normal; one of the
    // normal's own when it has none of its own.
    OdGeVector3d inPlane = refVec - m_normal * refVec.dotProduct(m_normal);
    if (!(inPlane.length() > 1e-12))
        inPlane = m_normal.perpVector();
    m_refVec = inPlane / inPlane.length();
    m_radius = radius;
    m_startAng = startAng;
    m_endAng = endAng;
    return *this;
}

OdGePoint3d OdGeCircArc3d::evalPoint(double param) const
{
    const OdGeVector3d second = m_normal.crossProduct(m_refVec);
    return m_center + m_refVec * (m_radius * std::cos(param)) + second * (m_radius * std::sin(param));
}

OdGeExtents3d OdGeCircArc3d::boundingBox() const
{
    OdGeExtents3d box;
    const OdGeVector3d second = m_normal.crossProduct(m_refVec);
    OdDbGeomExtents::addArc(box, m_center, m_refVec * m_radius, second * m_radius, m_startAng,
                            arcSweep(m_startAng, m_endAng));
    return box;
}

double OdGeCircArc3d::length() const
{
    return std::fabs(m_radius) * arcSweep(m_startAng, m_endAng);
}
