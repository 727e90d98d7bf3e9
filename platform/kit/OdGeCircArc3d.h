#pragma once

#include "TqExport.h"

#include "OdGeCurve3d.h"
#include "OdGeVector3d.h"

// A circular arc: the points center + radius (cos t refVec + sin t (normal x
// refVec)) for t from startAng to endAng (radians, endAng above startAng; a
// difference of 2 pi or more is the whole circle). normal and refVec are
// kept as unit vectors, refVec square to normal.
class TQ_EXPORT OdGeCircArc3d : public OdGeCurve3d
{
public:
    OdGeCircArc3d() = default;
    OdGeCircArc3d(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec,
                  double radius, double startAng, double endAng);

    OdGeCircArc3d& set(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& refVec,
                       double radius, double startAng, double endAng);

    OdGePoint3d center() const { return m_center; }
    OdGeVector3d normal() const { return m_normal; }
    OdGeVector3d refVec() const { return m_refVec; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_endAng; }

    OdGe::EntityId type() const override { return OdGe::kCircArc3d; }
    double startParam() const override { return m_startAng; }
    double endParam() const override { return m_endAng; }
    OdGePoint3d evalPoint(double param) const override;
    OdGeExtents3d boundingBox() const override;

    // radius times the sweep, a whole turn at most.
    double length() const;

private:
    OdGePoint3d m_center;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdGeVector3d m_refVec = OdGeVector3d::kXAxis;
    double m_radius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 6.283185307179586;
};
