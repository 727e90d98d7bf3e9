#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGePoint3d.h"

class OdGeLinearEnt3d;

// The surface of a ball: the points at radius from center. The radius is
// kept as given; the operations measure by its size. The set,
// closestPointTo, intersectWith and isOn below are the installed geometry
// hook's answers, else the kit's (CTqGeExtension).
class TQ_EXPORT OdGeSphere
{
public:
    // The unit sphere about the origin.
    OdGeSphere() = default;
    OdGeSphere(const OdGePoint3d& center, double radius);

    OdGeSphere& set(const OdGePoint3d& center, double radius);

    OdGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }

    // The surface point nearest to point; the centre, as near to all of
    // them as to any, answers the one along the x axis.
    OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    // Where a line, ray or segment meets the surface within its interval:
    // count 0, 1 (touching, or only one crossing within the interval) or
    // 2, in p1 then p2 along the linear entity's direction; false for none.
    bool intersectWith(const OdGeLinearEnt3d& line, int& count, OdGePoint3d& p1, OdGePoint3d& p2,
                       const OdGeTol& tol = OdGeContext::gTol) const;
    bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;

private:
    OdGePoint3d m_center;
    double m_radius = 1.0;

    friend class CTqGeExtension;
};
