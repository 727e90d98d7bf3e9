#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGePoint2d.h"
#include "OdGeVector2d.h"

// An affine transformation of the plane as a 3x3 matrix acting on column
// vectors (x, y, 1); the last row stays (0, 0, 1).
class TQ_EXPORT OdGeMatrix2d
{
public:
    constexpr OdGeMatrix2d()                     // the identity
        : entry{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}
    {
    }

    static const OdGeMatrix2d kIdentity;

    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    OdGeMatrix2d& setToIdentity();
    OdGeMatrix2d operator*(const OdGeMatrix2d& other) const;
    OdGeMatrix2d& operator*=(const OdGeMatrix2d& other);
    OdGeMatrix2d& preMultBy(const OdGeMatrix2d& left);
    OdGeMatrix2d& postMultBy(const OdGeMatrix2d& right);

    double det() const;
    bool isSingular(const OdGeTol& tol = OdGeContext::gTol) const;
    // Throws OdError(eInvalidInput) for a singular matrix.
    OdGeMatrix2d inverse() const;
    bool inverse(OdGeMatrix2d& result, const OdGeTol& tol = OdGeContext::gTol) const;
    OdGeMatrix2d& invert();
    bool isEqualTo(const OdGeMatrix2d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool operator==(const OdGeMatrix2d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGeMatrix2d& other) const { return !isEqualTo(other); }

    OdGeVector2d translation() const { return OdGeVector2d(entry[0][2], entry[1][2]); }
    OdGeMatrix2d& setToTranslation(const OdGeVector2d& offset);
    OdGeMatrix2d& setToRotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
    OdGeMatrix2d& setToScaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);

    static OdGeMatrix2d translation(const OdGeVector2d& offset);
    static OdGeMatrix2d rotation(double angle, const OdGePoint2d& center = OdGePoint2d::kOrigin);
    static OdGeMatrix2d scaling(double scale, const OdGePoint2d& center = OdGePoint2d::kOrigin);

    double entry[3][3];
};
