#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGePoint2d.h"
#include "OdGeVector3d.h"

class OdGeMatrix3d;

// A position in space.
class TQ_EXPORT OdGePoint3d
{
public:
    constexpr OdGePoint3d() = default;
    constexpr OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const OdGePoint3d kOrigin;

    OdGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }

    double distanceTo(const OdGePoint3d& other) const;
    bool isEqualTo(const OdGePoint3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    OdGePoint3d& transformBy(const OdGeMatrix3d& matrix);
    OdGePoint3d& rotateBy(double angle, const OdGeVector3d& axis,
                          const OdGePoint3d& center = kOrigin);
    OdGeVector3d asVector() const { return OdGeVector3d(x, y, z); }
    OdGePoint2d convert2d() const { return OdGePoint2d(x, y); }

    OdGePoint3d operator+(const OdGeVector3d& v) const
    {
        return OdGePoint3d(x + v.x, y + v.y, z + v.z);
    }
    OdGePoint3d operator-(const OdGeVector3d& v) const
    {
        return OdGePoint3d(x - v.x, y - v.y, z - v.z);
    }
    OdGeVector3d operator-(const OdGePoint3d& p) const
    {
        return OdGeVector3d(x - p.x, y - p.y, z - p.z);
    }
    // Scaling about the origin, as in (a + b) / 2 for a midpoint.
    OdGePoint3d operator+(const OdGePoint3d& p) const
    {
        return OdGePoint3d(x + p.x, y + p.y, z + p.z);
    }
    OdGePoint3d operator*(double s) const { return OdGePoint3d(x * s, y * s, z * s); }
    OdGePoint3d operator/(double s) const { return OdGePoint3d(x / s, y / s, z / s); }
    OdGePoint3d& operator+=(const OdGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    OdGePoint3d& operator-=(const OdGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    bool operator==(const OdGePoint3d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGePoint3d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
