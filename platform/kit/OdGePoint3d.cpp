#include "OdGePoint3d.h"

#include "OdGeMatrix3d.h"

const OdGePoint3d OdGePoint3d::kOrigin(0.0, 0.0, 0.0);

double OdGePoint3d::distanceTo(const OdGePoint3d& other) const
{
    return (*this - other).length();
}

bool OdGePoint3d::isEqualTo(const OdGePoint3d& other, const OdGeTol& tol) const
{
    return distanceTo(other) <= tol.equalPoint();
}

OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m)
{
    const double xx = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3);
    const double yy = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3);
    const double zz = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3);
    const double w = m(3, 0) * x + m(3, 1) * y + m(3, 2) * z + m(3, 3);
    // Only a perspective matrix has a w other than 1.
    const bool projective = w != 1.0 && w != 0.0;
    x = projective ? xx / w : xx;
    y = projective ? yy / w : yy;
    z = projective ? zz / w : zz;
    return *this;
}

OdGePoint3d& OdGePoint3d::rotateBy(double angle, const OdGeVector3d& axis,
                                   const OdGePoint3d& center)
{
    return transformBy(OdGeMatrix3d::rotation(angle, axis, center));
}
