#include "OdGeVector2d.h"

#include "OdGeMatrix2d.h"

#include <cmath>

const OdGeVector2d OdGeVector2d::kIdentity(0.0, 0.0);
const OdGeVector2d OdGeVector2d::kXAxis(1.0, 0.0);
const OdGeVector2d OdGeVector2d::kYAxis(0.0, 1.0);

double OdGeVector2d::length() const
{
    return std::hypot(x, y);
}

bool OdGeVector2d::isZeroLength(const OdGeTol& tol) const
{
    return length() <= tol.equalVector();
}

OdGeVector2d OdGeVector2d::normal(const OdGeTol& tol) const
{
    OdGeVector2d result(*this);
    return result.normalize(tol);
}

OdGeVector2d& OdGeVector2d::normalize(const OdGeTol& tol)
{
    if (!isZeroLength(tol))
        *this /= length();
    return *this;
}

double OdGeVector2d::angle() const
{
    const double a = std::atan2(y, x);
    return a < 0.0 ? a + 2.0 * M_PI : a;
}

double OdGeVector2d::angleTo(const OdGeVector2d& other) const
{
    return std::fabs(std::atan2(crossProduct(other), dotProduct(other)));
}

bool OdGeVector2d::isParallelTo(const OdGeVector2d& other, const OdGeTol& tol) const
{
    if (isZeroLength(tol) || other.isZeroLength(tol))
        return false;
    return std::fabs(normal(tol).crossProduct(other.normal(tol))) <= tol.equalVector();
}

bool OdGeVector2d::isEqualTo(const OdGeVector2d& other, const OdGeTol& tol) const
{
    return (*this - other).length() <= tol.equalVector();
}

OdGeVector2d& OdGeVector2d::transformBy(const OdGeMatrix2d& matrix)
{
    const double xx = matrix(0, 0) * x + matrix(0, 1) * y;
    const double yy = matrix(1, 0) * x + matrix(1, 1) * y;
    x = xx;
    y = yy;
    return *this;
}

OdGeVector2d& OdGeVector2d::rotateBy(double angle)
{
    return transformBy(OdGeMatrix2d::rotation(angle));
}
