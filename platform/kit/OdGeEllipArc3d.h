#pragma once

#include "TqExport.h"

#include "OdGeCurve3d.h"
#include "OdGeVector3d.h"

// An elliptic arc: the points center + majorRadius cos t majorAxis +
// minorRadius sin t minorAxis for t from startAng to endAng (radians,
// endAng above startAng; a difference of 2 pi or more is the whole
// ellipse). The axes are kept as unit vectors; the minor one is made square
// to the major one. The radii are taken as given: which one is longer is
// the caller's business (a "minor" radius above the major one is allowed).
// The set, isOn, paramOf and checkInterval below are the installed geometry
// hook's answers, else the kit's (CTqGeExtension, which says how parameters
// and tolerances are taken).
class TQ_EXPORT OdGeEllipArc3d : public OdGeCurve3d
{
public:
    OdGeEllipArc3d() = default;
    OdGeEllipArc3d(const OdGePoint3d& center, const OdGeVector3d& majorAxis, const OdGeVector3d& minorAxis,
                   double majorRadius, double minorRadius, double startAng, double endAng);

    OdGeEllipArc3d& set(const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                        const OdGeVector3d& minorAxis, double majorRadius, double minorRadius,
                        double startAng, double endAng);
    OdGeEllipArc3d& setAngles(double startAng, double endAng);

    OdGePoint3d center() const { return m_center; }
    OdGeVector3d majorAxis() const { return m_majorAxis; }
    OdGeVector3d minorAxis() const { return m_minorAxis; }
    OdGeVector3d normal() const { return m_majorAxis.crossProduct(m_minorAxis); }
    double majorRadius() const { return m_majorRadius; }
    double minorRadius() const { return m_minorRadius; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_endAng; }

    OdGe::EntityId type() const override { return OdGe::kEllipArc3d; }
    double startParam() const override { return m_startAng; }
    double endParam() const override { return m_endAng; }
    OdGePoint3d evalPoint(double param) const override;
    // The derivative of evalPoint at param.
    OdGeVector3d evalDeriv(double param) const;
    OdGeExtents3d boundingBox() const override;

    // The length between the start and end angles and the nearest point of
    // the arc (not extended beyond its ends): the installed geometry hook's
    // answers, else the kit's (TqGeExtensionOrKit). An arc of no size is
    // its own nearest point, its centre.
    double length() const;
    OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;

    bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool checkInterval(double param) const;
    bool checkIntervalEx(double param, const OdGeTol& tol = OdGeContext::gTol) const;

private:
    OdGePoint3d m_center;
    OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
    OdGeVector3d m_minorAxis = OdGeVector3d::kYAxis;
    double m_majorRadius = 1.0;
    double m_minorRadius = 1.0;
    double m_startAng = 0.0;
    double m_endAng = 6.283185307179586;

    friend class CTqGeExtension;
};
