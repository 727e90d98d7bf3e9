#pragma once

#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

// The plane points are entered on: an origin and two axes in world
// coordinates. The default is the world XY plane.
struct CTqWorkingPlane
{
    OdGePoint3d origin = OdGePoint3d::kOrigin;
    OdGeVector3d xAxis = OdGeVector3d::kXAxis;
    OdGeVector3d yAxis = OdGeVector3d::kYAxis;

    OdGeVector3d Normal() const { return xAxis.crossProduct(yAxis).normal(); }
    // Maps world points into the plane's own system (Z is the height above
    // the plane).
    OdGeMatrix3d WorldToPlane() const
    {
        OdGeMatrix3d planeToWorld;
        planeToWorld.setCoordSystem(origin, xAxis, yAxis, Normal());
        return planeToWorld.inverse();
    }
    bool operator==(const CTqWorkingPlane& other) const
    {
        return origin == other.origin && xAxis == other.xAxis && yAxis == other.yAxis;
    }
};
