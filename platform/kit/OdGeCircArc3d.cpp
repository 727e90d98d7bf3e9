#include "OdGeCircArc3d.h"

#include "OdDbGeomExtents.h"
#include "TqGeExtension.h"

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
    TqGeExtensionOrKit().set(*this, center, normal, refVec, radius, startAng, endAng);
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

OdGePoint3d OdGeCircArc3d::closestPointTo(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().closestPointTo(*this, point, tol);
}

bool OdGeCircArc3d::intersectWith(const OdGeLinearEnt3d& line, int& count, OdGePoint3d& p1, OdGePoint3d& p2,
                                  const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().intersectWith(*this, line, count, p1, p2, tol);
}

bool OdGeCircArc3d::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().isOn(*this, point, tol);
}

double OdGeCircArc3d::paramOf(const OdGePoint3d& point, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().paramOf(*this, point, tol);
}

bool OdGeCircArc3d::checkInterval(double param) const
{
    return TqGeExtensionOrKit().checkInterval(*this, param);
}

bool OdGeCircArc3d::checkIntervalEx(double param, const OdGeTol& tol) const
{
    return TqGeExtensionOrKit().checkIntervalEx(*this, param, tol);
}
