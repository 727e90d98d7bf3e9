#pragma once

#include "OdGeMatrix3d.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// The pieces entities follow a transformation with (transformBy): what a
// matrix does to shapes, and where the plane of an entity with a normal
// goes, in the coordinates files keep such entities in (the plane's axes by
// the arbitrary-axis rule).
namespace OdDbTransform {

// What a matrix does, as far as an entity cares.
struct Kind
{
    // The last row is (0, 0, 0, 1) and the matrix has an inverse: points,
    // straight lines and planes map to points, lines and planes. Nothing
    // else can be followed.
    bool affine = false;
    // Moves, turns, mirrors and one scale for every direction
    // (isUniScaledOrtho): circles stay circles, angles stay angles.
    bool keepsShapes = false;
    // The factor lengths are scaled by, when it keepsShapes.
    double scale = 1.0;
    // Turns the space inside out (a negative determinant).
    bool mirrors = false;
};
Kind kindOf(const OdGeMatrix3d& xform);

// Where the plane of an entity goes.
struct PlaneMap
{
    // The new normal: the unit vector along where the matrix takes the old
    // one (when it keeps shapes) or along the image plane's normal, on the
    // side the old one goes to (when it does not). The old normal itself,
    // bit for bit, when it stays: an entity turned about its normal keeps
    // the normal it had.
    OdGeVector3d normal;
    // Old plane coordinates to new ones. For a map that keeps shapes the
    // plane's z goes to z alone (an elevation to an elevation).
    OdGeMatrix3d toNewPlane;
    // Whether the matrix keeps shapes (Kind).
    bool keepsShapes = false;
    // In-plane directions turn by this angle (radians)...
    double turn = 0.0;
    // ... and, when reversed, a mirror turns them the other way round:
    // counter-clockwise in the old plane runs clockwise in the new.
    bool reversed = false;
    // The in-plane part is the identity: angles stay as they are, bit for
    // bit.
    bool movesOnly = false;

    OdGePoint3d point(const OdGePoint3d& inOldPlane) const;
    // An angle from the old plane's x axis, as an angle from the new one's,
    // in [0, 2 pi) unless it stays as it was.
    double angle(double inOldPlane) const;
};
// For an affine matrix (kindOf(xform).affine); a zero normal counts as the
// z axis, as files without a usable one mean.
PlaneMap mapPlane(const OdGeMatrix3d& xform, const OdGeVector3d& normal, const Kind& kind);

// A direction with a thickness along it (the normal of a line or point):
// the new direction is the unit vector along where the matrix takes it,
// the thickness grows as that vector does. Any affine matrix.
void mapExtrusion(const OdGeMatrix3d& xform, OdGeVector3d& normal, double& thickness);

// An angle in the plane of oldNormal, from that plane's x axis, as the
// angle in the plane of newNormal of where the matrix takes that direction
// (seen along the new normal); unchanged when the matrix only moves.
double mapAngle(const OdGeMatrix3d& xform, const OdGeVector3d& oldNormal,
                const OdGeVector3d& newNormal, double angle);

// angle taken into [0, 2 pi).
double normalizedAngle(double angle);

} // namespace OdDbTransform
