#pragma once

#include "TqExport.h"

#include "OdGeContext.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

class OdGePlane;

// A transformation of space as a 4x4 matrix acting on column vectors
// (x, y, z, 1): the upper-left 3x3 block is the linear part, the last column
// the translation.
class TQ_EXPORT OdGeMatrix3d
{
public:
    constexpr OdGeMatrix3d()                     // the identity
        : entry{{1.0, 0.0, 0.0, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.0, 0.0, 1.0, 0.0},
                {0.0, 0.0, 0.0, 1.0}}
    {
    }

    static const OdGeMatrix3d kIdentity;

    double operator()(int row, int column) const { return entry[row][column]; }
    double& operator()(int row, int column) { return entry[row][column]; }

    OdGeMatrix3d& setToIdentity();
    OdGeMatrix3d operator*(const OdGeMatrix3d& other) const;
    OdGeMatrix3d& operator*=(const OdGeMatrix3d& other);
    OdGeMatrix3d& preMultBy(const OdGeMatrix3d& left);      // left * this
    OdGeMatrix3d& postMultBy(const OdGeMatrix3d& right);    // this * right
    OdGeMatrix3d& setToProduct(const OdGeMatrix3d& left, const OdGeMatrix3d& right);

    double det() const;
    bool isSingular(const OdGeTol& tol = OdGeContext::gTol) const;
    // Throws OdError(eInvalidInput) for a singular matrix.
    OdGeMatrix3d inverse() const;
    // False, and result untouched, for a singular matrix.
    bool inverse(OdGeMatrix3d& result, const OdGeTol& tol = OdGeContext::gTol) const;
    OdGeMatrix3d& invert();
    OdGeMatrix3d transpose() const;
    OdGeMatrix3d& transposeIt();
    bool isEqualTo(const OdGeMatrix3d& other, const OdGeTol& tol = OdGeContext::gTol) const;
    bool operator==(const OdGeMatrix3d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGeMatrix3d& other) const { return !isEqualTo(other); }

    OdGeVector3d translation() const;
    OdGeMatrix3d& setTranslation(const OdGeVector3d& offset);   // keeps the linear part
    OdGeMatrix3d& setToTranslation(const OdGeVector3d& offset);
    // Counter-clockwise about axis seen from its tip. A zero axis throws
    // OdError(eInvalidInput).
    OdGeMatrix3d& setToRotation(double angle, const OdGeVector3d& axis,
                                const OdGePoint3d& center = OdGePoint3d::kOrigin);
    OdGeMatrix3d& setToScaling(double scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
    // The reflection in the plane: points on it stay, the rest go to the
    // other side at the same distance.
    OdGeMatrix3d& setToMirroring(const OdGePlane& mirrorPlane);

    // Whether the linear part's columns are of one length and at right
    // angles to each other: a turn, maybe a reflection, and one scale for
    // every direction, so circles stay circles and angles stay angles. The
    // last row must be (0, 0, 0, 1) and the scale above the vector
    // tolerance. Lengths and right angles compare relative to the scale.
    bool isUniScaledOrtho(const OdGeTol& tol = OdGeContext::gTol) const;
    // The factor the matrix stretches lengths by at most: the length of its
    // longest linear column (exact for a matrix that isUniScaledOrtho).
    double scale() const;

    // Columns xAxis, yAxis, zAxis and origin: maps that coordinate system's
    // coordinates to world coordinates.
    OdGeMatrix3d& setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                 const OdGeVector3d& yAxis, const OdGeVector3d& zAxis);
    void getCoordSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                        OdGeVector3d& zAxis) const;
    // Maps the first coordinate system onto the second.
    OdGeMatrix3d& setToAlignCoordSys(const OdGePoint3d& fromOrigin, const OdGeVector3d& fromXAxis,
                                     const OdGeVector3d& fromYAxis, const OdGeVector3d& fromZAxis,
                                     const OdGePoint3d& toOrigin, const OdGeVector3d& toXAxis,
                                     const OdGeVector3d& toYAxis, const OdGeVector3d& toZAxis);

    // The plane through the origin with this normal (its own x axis chosen by
    // arbitraryAxis) to world coordinates, and back. A zero normal throws
    // OdError(eInvalidInput).
    OdGeMatrix3d& setToPlaneToWorld(const OdGeVector3d& normal);
    OdGeMatrix3d& setToWorldToPlane(const OdGeVector3d& normal);

    static OdGeMatrix3d translation(const OdGeVector3d& offset);
    static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis,
                                 const OdGePoint3d& center = OdGePoint3d::kOrigin);
    static OdGeMatrix3d scaling(double scale, const OdGePoint3d& center = OdGePoint3d::kOrigin);
    static OdGeMatrix3d mirroring(const OdGePlane& mirrorPlane);
    static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);
    static OdGeMatrix3d worldToPlane(const OdGeVector3d& normal);

    // The x axis drawings give a plane from its normal alone: when the normal
    // lies within 1/64 of the world z axis (|x| and |y| below 1/64) the world
    // y axis crossed with the normal, else the world z axis crossed with it;
    // a unit vector. A zero normal throws OdError(eInvalidInput).
    static OdGeVector3d arbitraryAxis(const OdGeVector3d& normal);

    double entry[4][4];
};
