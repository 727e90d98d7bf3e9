#include "OdDbGeomExtents.h"

#include "OdDbOwnedEntities.h"
#include "OdDbPlacedVertex.h"

#include <algorithm>
#include <cmath>

namespace OdDbGeomExtents {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// The angle moved on from start, in [0, 2 pi).
double turnFrom(double start, double angle)
{
    double turn = std::fmod(angle - start, kTwoPi);
    if (turn < 0.0)
        turn += kTwoPi;
    return turn;
}

} // namespace

OdGeVector3d unitNormal(const OdGeVector3d& normal)
{
    const double length = normal.length();
    if (!(length > 1e-12))
        return OdGeVector3d::kZAxis;
    return normal / length;
}

OdGeMatrix3d planeToWorld(const OdGeVector3d& normal)
{
    const OdGeVector3d unit = unitNormal(normal);
    // The common plane needs no arithmetic of its own.
    if (unit.x == 0.0 && unit.y == 0.0 && unit.z > 0.0)
        return OdGeMatrix3d();
    return OdGeMatrix3d::planeToWorld(unit);
}

double sweepOf(double start, double end)
{
    double sweep = std::fmod(end - start, kTwoPi);
    if (sweep <= 0.0)
        sweep += kTwoPi;
    return sweep;
}

void addArc(OdGeExtents3d& extents, const OdGePoint3d& center, const OdGeVector3d& u,
            const OdGeVector3d& v, double start, double sweep)
{
    if (sweep >= kTwoPi) {
        // The whole curve: centre plus and minus the length of (u_i, v_i).
        const OdGeVector3d reach(std::hypot(u.x, v.x), std::hypot(u.y, v.y),
                                 std::hypot(u.z, v.z));
        extents.addPoint(center - reach);
        extents.addPoint(center + reach);
        return;
    }
    const auto at = [&](double t) { return center + u * std::cos(t) + v * std::sin(t); };
    extents.addPoint(at(start));
    extents.addPoint(at(start + sweep));
    const double axes[3][2] = {{u.x, v.x}, {u.y, v.y}, {u.z, v.z}};
    for (const auto& axis : axes) {
        if (axis[0] == 0.0 && axis[1] == 0.0)
            continue;   // the curve does not move along this axis
        const double extreme = std::atan2(axis[1], axis[0]);
        for (const double t : {extreme, extreme + kPi}) {
            if (turnFrom(start, t) <= sweep)
                extents.addPoint(at(t));
        }
    }
}

void addBulge(OdGeExtents3d& extents, const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge,
              const OdGeMatrix3d& toWorld)
{
    OdGePoint3d start(p0.x, p0.y, 0.0);
    OdGePoint3d end(p1.x, p1.y, 0.0);
    extents.addPoint(start.transformBy(toWorld));
    extents.addPoint(end.transformBy(toWorld));
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    if (bulge == 0.0 || (dx == 0.0 && dy == 0.0))
        return;
    // The centre lies off the chord's middle, to the left for a
    // counter-clockwise (positive) bulge.
    const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
    const double cx = (p0.x + p1.x) / 2.0 - dy * offset;
    const double cy = (p0.y + p1.y) / 2.0 + dx * offset;
    const double radius = std::hypot(p0.x - cx, p0.y - cy);
    double from = std::atan2(p0.y - cy, p0.x - cx);
    const double sweep = 4.0 * std::atan(std::fabs(bulge));
    if (bulge < 0.0)
        from = std::atan2(p1.y - cy, p1.x - cx);   // the same arc, run the other way
    OdGePoint3d center(cx, cy, 0.0);
    center.transformBy(toWorld);
    OdGeVector3d u(radius, 0.0, 0.0);
    OdGeVector3d v(0.0, radius, 0.0);
    addArc(extents, center, u.transformBy(toWorld), v.transformBy(toWorld), from, sweep);
}

void widenInPlane(OdGeExtents3d& extents, const OdGeVector3d& unitNormal, double radius)
{
    if (!extents.isValidExtents() || !(radius > 0.0))
        return;
    const auto reach = [&](double n) { return radius * std::sqrt(std::max(0.0, 1.0 - n * n)); };
    const OdGeVector3d grow(reach(unitNormal.x), reach(unitNormal.y), reach(unitNormal.z));
    extents.set(extents.minPoint() - grow, extents.maxPoint() + grow);
}

void extrude(OdGeExtents3d& extents, const OdGeVector3d& unitNormal, double thickness)
{
    if (!extents.isValidExtents() || thickness == 0.0)
        return;
    const OdGeVector3d shift = unitNormal * thickness;
    const OdGeExtents3d base = extents;
    extents.addPoint(base.minPoint() + shift);
    extents.addPoint(base.maxPoint() + shift);
}

OdResult handOver(const OdGeExtents3d& measured, OdGeExtents3d& extents)
{
    if (!measured.isValidExtents())
        return eInvalidExtents;
    extents = measured;
    return eOk;
}

} // namespace OdDbGeomExtents

void OdDbGeomExtents::addVertices(OdGeExtents3d& extents, const OdDbOwnedEntities& owned,
                                  const OdGeMatrix3d& toWorld)
{
    for (const OdDbObjectId& id : owned.ids()) {
        const OdDbObjectPtr pObject = id.openObject();
        const auto* pVertex = dynamic_cast<const OdDbPlacedVertex*>(pObject.get());
        if (!pVertex || pVertex->isErased())
            continue;
        OdGePoint3d position = pVertex->position();
        extents.addPoint(position.transformBy(toWorld));
    }
}
