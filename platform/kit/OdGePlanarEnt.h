#pragma once

#include "TqExport.h"

#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// A flat surface given by an origin and two axes in world coordinates: the
// axes span it, and their cross product is its normal. The axes need not be
// unit vectors or perpendicular; callers that measure angles in it take
// them as they are.
class TQ_EXPORT OdGePlanarEnt
{
public:
    virtual ~OdGePlanarEnt() = default;

    void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& axis1, OdGeVector3d& axis2) const
    {
        origin = m_origin;
        axis1 = m_axis1;
        axis2 = m_axis2;
    }
    OdGePoint3d pointOnPlane() const { return m_origin; }
    // The unit normal, axis1 crossed with axis2.
    OdGeVector3d normal() const { return m_axis1.crossProduct(m_axis2).normal(); }

protected:
    // The world XY plane.
    OdGePlanarEnt() = default;
    OdGePlanarEnt(const OdGePoint3d& origin, const OdGeVector3d& axis1, const OdGeVector3d& axis2)
        : m_origin(origin), m_axis1(axis1), m_axis2(axis2)
    {
    }

    OdGePoint3d m_origin = OdGePoint3d::kOrigin;
    OdGeVector3d m_axis1 = OdGeVector3d::kXAxis;
    OdGeVector3d m_axis2 = OdGeVector3d::kYAxis;
};
