#pragma once

#include "TqExport.h"

#include "OdGeContext.h"

class OdGeMatrix3d;

// A direction and length in space.
class TQ_EXPORT OdGeVector3d
{
public:
    constexpr OdGeVector3d() = default;
    constexpr OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const OdGeVector3d kIdentity;     // the zero vector
    static const OdGeVector3d kXAxis;
    static const OdGeVector3d kYAxis;
    static const OdGeVector3d kZAxis;

    OdGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const;
    // A zero-length vector has no direction and stays as it is.
    OdGeVector3d normal(const OdGeTol& tol = OdGeContext::gTol) const;
    OdGeVector3d& normalize(const OdGeTol& tol = OdGeContext::gTol);
    double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    OdGeVector3d crossProduct(const OdGeVector3d& v) const
    {
        return OdGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    double angleTo(const OdGeVector3d& other) const;   // unsigned, 0 to pi
    // Counter-clockwise seen from the tip of reference, 0 to 2 pi.
    double angleTo(const OdGeVector3d& other, const OdGeVector3d& reference) const;
    // A unit vector perpendicular to this one, by the arbitrary-axis rule; a
    // zero vector throws OdError(eInvalidInput).
    OdGeVector3d perpVector() const;
    bool isParallelTo(const OdGeVector3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isCodirectionalTo(const OdGeVector3d& other,
                           const OdGeTol& tol = OdGeContext::gTol) const;
    bool isPerpendicularTo(const OdGeVector3d& other,
                           const OdGeTol& tol = OdGeContext::gTol) const;
    bool isEqualTo(const OdGeVector3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    OdGeVector3d& transformBy(const OdGeMatrix3d& matrix);   // the linear part only
    OdGeVector3d& rotateBy(double angle, const OdGeVector3d& axis);

    OdGeVector3d operator-() const { return OdGeVector3d(-x, -y, -z); }
    OdGeVector3d operator+(const OdGeVector3d& v) const
    {
        return OdGeVector3d(x + v.x, y + v.y, z + v.z);
    }
    OdGeVector3d operator-(const OdGeVector3d& v) const
    {
        return OdGeVector3d(x - v.x, y - v.y, z - v.z);
    }
    OdGeVector3d operator*(double s) const { return OdGeVector3d(x * s, y * s, z * s); }
    OdGeVector3d operator/(double s) const { return OdGeVector3d(x / s, y / s, z / s); }
    OdGeVector3d& operator+=(const OdGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    OdGeVector3d& operator-=(const OdGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    OdGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    OdGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
    bool operator==(const OdGeVector3d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGeVector3d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline OdGeVector3d operator*(double s, const OdGeVector3d& v) { return v * s; }
