#include "OdGeVector3d.h"

#include "OdGeMatrix3d.h"

#include <cmath>

const OdGeVector3d OdGeVector3d::kIdentity(0.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kXAxis(1.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kYAxis(0.0, 1.0, 0.0);
const OdGeVector3d OdGeVector3d::kZAxis(0.0, 0.0, 1.0);

double OdGeVector3d::length() const
{
    return std::sqrt(lengthSqrd());
}

bool OdGeVector3d::isZeroLength(const OdGeTol& tol) const
{
    return length() <= tol.equalVector();
}

OdGeVector3d OdGeVector3d::normal(const OdGeTol& tol) const
{
    OdGeVector3d result(*this);
    return result.normalize(tol);
}

OdGeVector3d& OdGeVector3d::normalize(const OdGeTol& tol)
{
    if (!isZeroLength(tol))
        *this /= length();
    return *this;
}

// atan2 of the sine and cosine parts stays accurate near 0 and pi, where the
// arc cosine of a dot product loses half its digits.
double OdGeVector3d::angleTo(const OdGeVector3d& other) const
{
    return std::atan2(crossProduct(other).length(), dotProduct(other));
}

double OdGeVector3d::angleTo(const OdGeVector3d& other, const OdGeVector3d& reference) const
{
    const double angle = angleTo(other);
    if (crossProduct(other).dotProduct(reference) < 0.0)
        return 2.0 * M_PI - angle;
    return angle;
}

OdGeVector3d OdGeVector3d::perpVector() const
{
    return OdGeMatrix3d::arbitraryAxis(*this);
}

bool OdGeVector3d::isParallelTo(const OdGeVector3d& other, const OdGeTol& tol) const
{
    if (isZeroLength(tol) || other.isZeroLength(tol))
        return false;
    return normal(tol).crossProduct(other.normal(tol)).length() <= tol.equalVector();
}

bool OdGeVector3d::isCodirectionalTo(const OdGeVector3d& other, const OdGeTol& tol) const
{
    return isParallelTo(other, tol) && dotProduct(other) > 0.0;
}

bool OdGeVector3d::isPerpendicularTo(const OdGeVector3d& other, const OdGeTol& tol) const
{
    if (isZeroLength(tol) || other.isZeroLength(tol))
        return false;
    return std::fabs(normal(tol).dotProduct(other.normal(tol))) <= tol.equalVector();
}

bool OdGeVector3d::isEqualTo(const OdGeVector3d& other, const OdGeTol& tol) const
{
    return (*this - other).length() <= tol.equalVector();
}

OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& m)
{
    const double xx = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z;
    const double yy = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z;
    const double zz = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z;
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

OdGeVector3d& OdGeVector3d::rotateBy(double angle, const OdGeVector3d& axis)
{
    return transformBy(OdGeMatrix3d::rotation(angle, axis));
}
