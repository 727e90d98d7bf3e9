#pragma once

#include "TqExport.h"

#include "OdGeExtents2d.h"
#include "OdGePoint2d.h"
#include "OdGeVector2d.h"

// An elliptic arc in the plane: the points center + majorRadius cos t
// majorAxis + minorRadius sin t minorAxis for t from startAng to endAng, as
// OdGeEllipArc3d has them (unit axes, the minor one square to the major
// one, radii as given).
class TQ_EXPORT OdGeEllipArc2d
{
public:
    OdGeEllipArc2d() = default;
    OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis, const OdGeVector2d& minorAxis,
                   double majorRadius, double minorRadius, double startAng, double endAng);

    OdGeEllipArc2d& set(const OdGePoint2d& center, const OdGeVector2d& majorAxis,
                        const OdGeVector2d& minorAxis, double majorRadius, double minorRadius,
                        double startAng, double endAng);

    OdGePoint2d center() const { return m_center; }
    OdGeVector2d majorAxis() const { return m_majorAxis; }
    OdGeVector2d minorAxis() const { return m_minorAxis; }
    double majorRadius() const { return m_majorRadius; }
    double minorRadius() const { return m_minorRadius; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_endAng; }

    OdGePoint2d evalPoint(double param) const;
    OdGeVector2d evalDeriv(double param) const;
    OdGePoint2d startPoint() const { return evalPoint(m_startAng); }
    OdGePoint2d endPoint() const { return evalPoint(m_endAng); }
    // The rectangle through the arc's ends and the extreme points it passes.
    OdGeExtents2d boundingBox() const;
    // The nearest point of the arc, not extended beyond its ends, as
    // OdGeEllipArc3d::closestPointTo answers it.
    OdGePoint2d closestPointTo(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;

private:
    OdGePoint2d m_center;
    OdGeVector2d m_majorAxis = OdGeVector2d(1.0, 0.0);
    OdGeVector2d m_minorAxis = OdGeVector2d(0.0, 1.0);
    double m_majorRadius = 1.0;
    double m_minorRadius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 6.283185307179586;
};
