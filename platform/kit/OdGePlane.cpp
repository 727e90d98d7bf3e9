#include "OdGePlane.h"

#include "OdError.h"
#include "OdGeMatrix3d.h"

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
    set(origin, normal);
}

OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                     const OdGeVector3d& vAxis)
{
    set(origin, uAxis, vAxis);
}

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& normal)
{
    const OdGeVector3d xAxis = OdGeMatrix3d::arbitraryAxis(normal);   // throws for zero
    return set(origin, xAxis, normal.normal().crossProduct(xAxis));
}

OdGePlane& OdGePlane::set(const OdGePoint3d& origin, const OdGeVector3d& uAxis,
                          const OdGeVector3d& vAxis)
{
    if (uAxis.crossProduct(vAxis).isZeroLength())
        throw OdError(eInvalidInput);
    m_origin = origin;
    m_axis1 = uAxis;
    m_axis2 = vAxis;
    return *this;
}
