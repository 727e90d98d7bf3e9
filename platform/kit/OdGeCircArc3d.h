#pragma once

#include "TqExport.h"

#include "OdGeCurve3d.h"
#include "OdGeVector3d.h"

class OdGeLinearEnt3d;

// A circular arc: the points center + radius (cos t refVec + sin t (normal x
// refVec)) for t from startAng to endAng (radians, endAng above startAng; a
// difference of 2 pi or more is the whole circle). normal and refVec are
// kept as unit vectors, refVec square to normal. The set, closestPointTo,
// intersectWith, isOn, paramOf and checkInterval below are the installed
// geometry hook's answers, else the kit's (CTqGeExtension, which says how
// parameters and tolerances are taken).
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

    OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    // count 0 to 2 points where a line, ray or segment meets the arc; false
    // for none.
    bool intersectWith(const OdGeLinearEnt3d& line, int& count, OdGePoint3d& p1, OdGePoint3d& p2,
                       const OdGeTol& tol = OdGeContext::gTol) const;
    bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool checkInterval(double param) const;
    bool checkIntervalEx(double param, const OdGeTol& tol = OdGeContext::gTol) const;

private:
    OdGePoint3d m_center;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdGeVector3d m_refVec = OdGeVector3d::kXAxis;
    double m_radius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 6.283185307179586;

    friend class CTqGeExtension;
};
