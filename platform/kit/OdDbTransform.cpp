#include "OdDbTransform.h"

#include "OdDbGeomExtents.h"

#include <cmath>

namespace OdDbTransform {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Close enough that a normal which only turned about itself counts as
// unchanged.
const OdGeTol kSameNormal(1e-12, 1e-12);

// The unit vector along v, or the old normal when that is where v points.
OdGeVector3d keptOr(const OdGeVector3d& v, const OdGeVector3d& oldNormal)
{
    const OdGeVector3d unit = v / v.length();
    return unit.isEqualTo(OdDbGeomExtents::unitNormal(oldNormal), kSameNormal) ? oldNormal : unit;
}

} // namespace

Kind kindOf(const OdGeMatrix3d& xform)
{
    Kind kind;
    if (xform(3, 0) != 0.0 || xform(3, 1) != 0.0 || xform(3, 2) != 0.0 || xform(3, 3) != 1.0)
        return kind;
    // Singular relative to the matrix's own scale: a matrix shrinking
    // everything a millionfold is still a fine one.
    const double s = xform.scale();
    if (!(s > 0.0) || !std::isfinite(s))
        return kind;
    const double det = xform.det();
    if (!(std::fabs(det) > 1e-12 * s * s * s))
        return kind;
    kind.affine = true;
    kind.mirrors = det < 0.0;
    kind.keepsShapes = xform.isUniScaledOrtho();
    kind.scale = s;
    return kind;
}

PlaneMap mapPlane(const OdGeMatrix3d& xform, const OdGeVector3d& normal, const Kind& kind)
{
    const OdGeVector3d unit = OdDbGeomExtents::unitNormal(normal);
    const OdGeVector3d taken = OdGeVector3d(unit).transformBy(xform);
    OdGeVector3d image = taken;
    if (!kind.keepsShapes) {
        // The normal of the image plane, on the side the old normal went.
        image = unit;
        image.transformBy(xform.inverse().transposeIt());
        if (image.dotProduct(taken) < 0.0)
            image = -image;
    }
    PlaneMap map;
    map.normal = keptOr(image, normal.isZeroLength() ? unit : normal);
    map.toNewPlane = OdGeMatrix3d::worldToPlane(OdDbGeomExtents::unitNormal(map.normal)) * xform
                     * OdGeMatrix3d::planeToWorld(unit);
    const OdGeMatrix3d& m = map.toNewPlane;
    // In-plane the map is s times a turn, or a turn after the reflection
    // in the x axis: either way the x axis goes to the turn's angle.
    map.keepsShapes = kind.keepsShapes;
    map.turn = std::atan2(m(1, 0), m(0, 0));
    map.reversed = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0) < 0.0;
    constexpr double kSame = 1e-14;
    map.movesOnly = std::fabs(m(0, 0) - 1.0) < kSame && std::fabs(m(1, 1) - 1.0) < kSame
                    && std::fabs(m(0, 1)) < kSame && std::fabs(m(1, 0)) < kSame;
    return map;
}

OdGePoint3d PlaneMap::point(const OdGePoint3d& inOldPlane) const
{
    return OdGePoint3d(inOldPlane).transformBy(toNewPlane);
}

double PlaneMap::angle(double inOldPlane) const
{
    if (movesOnly)
        return inOldPlane;
    if (keepsShapes)
        return normalizedAngle(reversed ? turn - inOldPlane : turn + inOldPlane);
    const OdGeVector3d direction =
        OdGeVector3d(std::cos(inOldPlane), std::sin(inOldPlane), 0.0).transformBy(toNewPlane);
    return normalizedAngle(std::atan2(direction.y, direction.x));
}

void mapExtrusion(const OdGeMatrix3d& xform, OdGeVector3d& normal, double& thickness)
{
    const OdGeVector3d unit = OdDbGeomExtents::unitNormal(normal);
    const OdGeVector3d taken = OdGeVector3d(unit).transformBy(xform);
    thickness *= taken.length();
    normal = keptOr(taken, normal.isZeroLength() ? unit : normal);
}

double mapAngle(const OdGeMatrix3d& xform, const OdGeVector3d& oldNormal,
                const OdGeVector3d& newNormal, double angle)
{
    OdGeMatrix3d inPlanes = OdGeMatrix3d::worldToPlane(OdDbGeomExtents::unitNormal(newNormal)) * xform
                            * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(oldNormal));
    inPlanes.setTranslation(OdGeVector3d());
    if (inPlanes.isEqualTo(OdGeMatrix3d::kIdentity, OdGeTol(1e-14, 1e-14)))
        return angle;
    const OdGeVector3d direction =
        OdGeVector3d(std::cos(angle), std::sin(angle), 0.0).transformBy(inPlanes);
    return normalizedAngle(std::atan2(direction.y, direction.x));
}

double normalizedAngle(double angle)
{
    if (angle >= 0.0 && angle < kTwoPi)
        return angle;
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0.0)
        angle += kTwoPi;
    return angle >= kTwoPi ? 0.0 : angle;
}

} // namespace OdDbTransform
