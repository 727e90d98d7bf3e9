#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

class OdGeMatrix3d;

// An axis-aligned box. It starts invalid (minimum above maximum) and becomes
// valid with the first point added, so "no geometry yet" never reads as a box
// at the origin.
class TQ_EXPORT OdGeExtents3d
{
public:
    constexpr OdGeExtents3d()                              // invalid
        : m_min(kFar, kFar, kFar)
        , m_max(-kFar, -kFar, -kFar)
    {
    }
    constexpr OdGeExtents3d(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint)
        : m_min(minPoint)
        , m_max(maxPoint)
    {
    }

    static const OdGeExtents3d kInvalid;

    const OdGePoint3d& minPoint() const { return m_min; }
    const OdGePoint3d& maxPoint() const { return m_max; }
    OdGePoint3d center() const { return m_min + (m_max - m_min) / 2.0; }
    OdGeVector3d diagonal() const { return m_max - m_min; }
    bool isValidExtents() const;

    // The box spanned by two corners in any order.
    OdGeExtents3d& comparingSet(const OdGePoint3d& first, const OdGePoint3d& second);
    // Taken as given: a minimum above the maximum gives invalid extents.
    OdGeExtents3d& set(const OdGePoint3d& minPoint, const OdGePoint3d& maxPoint);
    OdGeExtents3d& setInvalid() { return *this = OdGeExtents3d(); }
    OdGeExtents3d& addPoint(const OdGePoint3d& point);
    OdGeExtents3d& addExt(const OdGeExtents3d& other);     // invalid extents add nothing
    OdGeExtents3d& expandBy(const OdGeVector3d& offset);   // grows towards the vector's side

    // Within tol of the box; invalid extents contain nothing.
    bool contains(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool contains(const OdGeExtents3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isDisjoint(const OdGeExtents3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isEqualTo(const OdGeExtents3d& other, const OdGeTol& tol = OdGeContext::gTol) const;

    // The box around the transformed box's eight corners; invalid stays invalid.
    OdGeExtents3d& transformBy(const OdGeMatrix3d& matrix);

private:
    // Far beyond any drawing's coordinates, and finite, so adding the first
    // point replaces both corners through plain min and max.
    static constexpr double kFar = 1e20;

    OdGePoint3d m_min;
    OdGePoint3d m_max;
};
