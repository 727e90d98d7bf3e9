#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGePoint2d.h"
#include "OdGeVector2d.h"

class OdGeMatrix2d;

// An axis-aligned rectangle. It starts invalid (minimum above maximum) and
// becomes valid with the first point added, so "no geometry yet" never reads
// as a rectangle at the origin.
class TQ_EXPORT OdGeExtents2d
{
public:
    constexpr OdGeExtents2d()                              // invalid
        : m_min(kFar, kFar)
        , m_max(-kFar, -kFar)
    {
    }
    constexpr OdGeExtents2d(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint)
        : m_min(minPoint)
        , m_max(maxPoint)
    {
    }

    static const OdGeExtents2d kInvalid;

    const OdGePoint2d& minPoint() const { return m_min; }
    const OdGePoint2d& maxPoint() const { return m_max; }
    OdGePoint2d center() const { return m_min + (m_max - m_min) / 2.0; }
    OdGeVector2d diagonal() const { return m_max - m_min; }
    bool isValidExtents() const;

    // The rectangle spanned by two corners in any order.
    OdGeExtents2d& comparingSet(const OdGePoint2d& first, const OdGePoint2d& second);
    // Taken as given: a minimum above the maximum gives invalid extents.
    OdGeExtents2d& set(const OdGePoint2d& minPoint, const OdGePoint2d& maxPoint);
    OdGeExtents2d& setInvalid() { return *this = OdGeExtents2d(); }
    OdGeExtents2d& addPoint(const OdGePoint2d& point);
    OdGeExtents2d& addExt(const OdGeExtents2d& other);     // invalid extents add nothing
    OdGeExtents2d& expandBy(const OdGeVector2d& offset);   // grows towards the vector's side

    // Within tol of the rectangle; invalid extents contain nothing.
    bool contains(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool contains(const OdGeExtents2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isDisjoint(const OdGeExtents2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isEqualTo(const OdGeExtents2d& other, const OdGeTol& tol = OdGeContext::gTol) const;

    // The rectangle around the transformed corners; invalid stays invalid.
    OdGeExtents2d& transformBy(const OdGeMatrix2d& matrix);

private:
    // Far beyond any drawing's coordinates, and finite, so adding the first
    // point replaces both corners through plain min and max.
    static constexpr double kFar = 1e20;

    OdGePoint2d m_min;
    OdGePoint2d m_max;
};
