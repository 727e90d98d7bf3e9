#pragma once

#include "TqExport.h"

#include "OdGePlanarEnt.h"

// An unbounded plane. Given by a normal alone, its own axes follow the
// arbitrary-axis rule drawings use (OdGeMatrix3d::arbitraryAxis), so the
// same normal always gives the same axes.
class TQ_EXPORT OdGePlane : public OdGePlanarEnt
{
public:
    // The world XY plane.
    OdGePlane() = default;
    // A zero normal throws OdError(eInvalidInput).
    OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
    // Parallel axes (no plane between them) throw OdError(eInvalidInput).
    OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);

    OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& normal);
    OdGePlane& set(const OdGePoint3d& origin, const OdGeVector3d& uAxis, const OdGeVector3d& vAxis);
};
