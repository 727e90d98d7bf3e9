#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGeVector2d.h"

class OdGeMatrix2d;

// A position in the plane.
class TQ_EXPORT OdGePoint2d
{
public:
    constexpr OdGePoint2d() = default;
    constexpr OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    static const OdGePoint2d kOrigin;

    OdGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }

    double distanceTo(const OdGePoint2d& other) const;
    bool isEqualTo(const OdGePoint2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    OdGePoint2d& transformBy(const OdGeMatrix2d& matrix);
    OdGePoint2d& rotateBy(double angle, const OdGePoint2d& center = kOrigin);
    OdGeVector2d asVector() const { return OdGeVector2d(x, y); }

    OdGePoint2d operator+(const OdGeVector2d& v) const { return OdGePoint2d(x + v.x, y + v.y); }
    OdGePoint2d operator-(const OdGeVector2d& v) const { return OdGePoint2d(x - v.x, y - v.y); }
    OdGeVector2d operator-(const OdGePoint2d& p) const { return OdGeVector2d(x - p.x, y - p.y); }
    // Scaling about the origin, as in (a + b) / 2 for a midpoint.
    OdGePoint2d operator+(const OdGePoint2d& p) const { return OdGePoint2d(x + p.x, y + p.y); }
    OdGePoint2d operator*(double scale) const { return OdGePoint2d(x * scale, y * scale); }
    OdGePoint2d operator/(double scale) const { return OdGePoint2d(x / scale, y / scale); }
    OdGePoint2d& operator+=(const OdGeVector2d& v) { x += v.x; y += v.y; return *this; }
    OdGePoint2d& operator-=(const OdGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    bool operator==(const OdGePoint2d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGePoint2d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
};
