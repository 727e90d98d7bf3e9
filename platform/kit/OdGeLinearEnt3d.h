#pragma once

#include "TqExport.h"

#include "OdGeCurve3d.h"
#include "OdGeVector3d.h"

// A straight curve: the points pointOnLine() + t direction() for t in its
// interval, which its kind sets: any t for a line, t from 0 for a ray, t
// from 0 to 1 for a segment (whose direction runs from its start to its
// end). The direction is kept as given, not made a unit vector, so a
// parameter is a multiple of it. The geometry hook's base class sets the
// values (CTqGeExtension::set).
class TQ_EXPORT OdGeLinearEnt3d : public OdGeCurve3d
{
public:
    OdGePoint3d pointOnLine() const { return m_point; }
    OdGeVector3d direction() const { return m_direction; }

    OdGePoint3d evalPoint(double param) const override { return m_point + m_direction * param; }

    // The one point where the two meet within both intervals, as the
    // installed geometry hook answers it, else the kit
    // (CTqGeExtension::intersectWith); false for parallel ones, which meet
    // nowhere or all along.
    bool intersectWith(const OdGeLinearEnt3d& other, OdGePoint3d& point,
                       const OdGeTol& tol = OdGeContext::gTol) const;

protected:
    OdGeLinearEnt3d() = default;
    OdGeLinearEnt3d(const OdGePoint3d& point, const OdGeVector3d& direction)
        : m_point(point)
        , m_direction(direction)
    {
    }

    // The box of the part between two parameters; an infinite one reaches
    // as far as a box can go (OdGeExtents3d's far corners).
    OdGeExtents3d boxBetween(double from, double to) const;

    OdGePoint3d m_point;
    OdGeVector3d m_direction = OdGeVector3d::kXAxis;

    friend class CTqGeExtension;
};
