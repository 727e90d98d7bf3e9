#pragma once

#include "TqExport.h"

#include "OdGePoint3d.h"

// A box given by two corners, always a box (a point counts as one): what a
// view answers for the extents of what it shows. This kit keeps the box
// parallel to the axes it is given in.
class TQ_EXPORT OdGeBoundBlock3d
{
public:
    OdGeBoundBlock3d() = default;                           // the origin as a point
    OdGeBoundBlock3d(const OdGePoint3d& first, const OdGePoint3d& second) { set(first, second); }

    // The box spanned by two corners in any order.
    OdGeBoundBlock3d& set(const OdGePoint3d& first, const OdGePoint3d& second);

    const OdGePoint3d& minPoint() const { return m_min; }
    const OdGePoint3d& maxPoint() const { return m_max; }
    void getMinMaxPoints(OdGePoint3d& minPoint, OdGePoint3d& maxPoint) const
    {
        minPoint = m_min;
        maxPoint = m_max;
    }
    OdGePoint3d center() const
    {
        return OdGePoint3d((m_min.x + m_max.x) / 2.0, (m_min.y + m_max.y) / 2.0,
                           (m_min.z + m_max.z) / 2.0);
    }

private:
    OdGePoint3d m_min;
    OdGePoint3d m_max;
};
