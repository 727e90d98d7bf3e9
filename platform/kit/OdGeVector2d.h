#pragma once

#include "TqExport.h"

#include "OdGeContext.h"

class OdGeMatrix2d;

// A direction and length in the plane.
class TQ_EXPORT OdGeVector2d
{
public:
    constexpr OdGeVector2d() = default;
    constexpr OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    static const OdGeVector2d kIdentity;     // the zero vector
    static const OdGeVector2d kXAxis;
    static const OdGeVector2d kYAxis;

    OdGeVector2d& set(double xx, double yy) { x = xx; y = yy; return *this; }

    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    bool isZeroLength(const OdGeTol& tol = OdGeContext::gTol) const;
    // A zero-length vector has no direction and stays as it is.
    OdGeVector2d normal(const OdGeTol& tol = OdGeContext::gTol) const;
    OdGeVector2d& normalize(const OdGeTol& tol = OdGeContext::gTol);
    double dotProduct(const OdGeVector2d& other) const { return x * other.x + y * other.y; }
    double crossProduct(const OdGeVector2d& other) const { return x * other.y - y * other.x; }
    double angle() const;                                  // from the x axis, 0 to 2 pi
    double angleTo(const OdGeVector2d& other) const;       // unsigned, 0 to pi
    OdGeVector2d perpVector() const { return OdGeVector2d(-y, x); }
    bool isParallelTo(const OdGeVector2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isEqualTo(const OdGeVector2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    OdGeVector2d& transformBy(const OdGeMatrix2d& matrix);  // the linear part only
    OdGeVector2d& rotateBy(double angle);

    OdGeVector2d operator-() const { return OdGeVector2d(-x, -y); }
    OdGeVector2d operator+(const OdGeVector2d& v) const { return OdGeVector2d(x + v.x, y + v.y); }
    OdGeVector2d operator-(const OdGeVector2d& v) const { return OdGeVector2d(x - v.x, y - v.y); }
    OdGeVector2d operator*(double scale) const { return OdGeVector2d(x * scale, y * scale); }
    OdGeVector2d operator/(double scale) const { return OdGeVector2d(x / scale, y / scale); }
    OdGeVector2d& operator+=(const OdGeVector2d& v) { x += v.x; y += v.y; return *this; }
    OdGeVector2d& operator-=(const OdGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    OdGeVector2d& operator*=(double scale) { x *= scale; y *= scale; return *this; }
    OdGeVector2d& operator/=(double scale) { x /= scale; y /= scale; return *this; }
    bool operator==(const OdGeVector2d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGeVector2d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
};

inline OdGeVector2d operator*(double scale, const OdGeVector2d& v) { return v * scale; }
