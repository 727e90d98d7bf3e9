#include "OdGePoint2d.h"

#include "OdGeMatrix2d.h"

#include <cmath>

const OdGePoint2d OdGePoint2d::kOrigin(0.0, 0.0);

double OdGePoint2d::distanceTo(const OdGePoint2d& other) const
{
    return std::hypot(x - other.x, y - other.y);
}

bool OdGePoint2d::isEqualTo(const OdGePoint2d& other, const OdGeTol& tol) const
{
    return distanceTo(other) <= tol.equalPoint();
}

OdGePoint2d& OdGePoint2d::transformBy(const OdGeMatrix2d& matrix)
{
    const double xx = matrix(0, 0) * x + matrix(0, 1) * y + matrix(0, 2);
    const double yy = matrix(1, 0) * x + matrix(1, 1) * y + matrix(1, 2);
    x = xx;
    y = yy;
    return *this;
}

OdGePoint2d& OdGePoint2d::rotateBy(double angle, const OdGePoint2d& center)
{
    return transformBy(OdGeMatrix2d::rotation(angle, center));
}
