#include "OdDbGeomExtents.h"

#include "OdDbOwnedEntities.h"
#include "OdDbPlacedVertex.h"

#include <algorithm>
#include <cmath>

namespace OdDbGeomExtents {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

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

PlaneAxes::PlaneAxes(const OdGeVector3d& normal)
    : x(OdGeVector3d::kXAxis)
    , y(OdGeVector3d::kYAxis)
    , z(OdGeVector3d::kZAxis)
{
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0)
        return;
    z = unitNormal(normal);
    x = OdGeMatrix3d::arbitraryAxis(z);
    y = z.crossProduct(x);
}

double sweepOf(double start, double end)
{
    double sweep = end - start;
    if (sweep > 0.0 && sweep <= kTwoPi)
        return sweep;
    sweep = std::fmod(sweep, kTwoPi);
    if (sweep <= 0.0)
        sweep += kTwoPi;
    return sweep;
}

void addArc(OdGeExtents3d& extents, const OdGePoint3d& center, const OdGeVector3d& u,
            const OdGeVector3d& v, double start, double sweep)
{
    // Along axis i the curve is c_i + u_i cos t + v_i sin t: it reaches
    // c_i + |(u_i, v_i)| where (cos t, sin t) points along (u_i, v_i), and
    // c_i - |(u_i, v_i)| half a turn on, where the sweep passes those.
    const double c[3] = {center.x, center.y, center.z};
    const double us[3] = {u.x, u.y, u.z};
    const double vs[3] = {v.x, v.y, v.z};
    double low[3];
    double high[3];
    if (sweep >= kTwoPi) {
        for (int i = 0; i < 3; ++i) {
            const double reach = std::sqrt(us[i] * us[i] + vs[i] * vs[i]);
            low[i] = c[i] - reach;
            high[i] = c[i] + reach;
        }
    } else {
        const double cosStart = std::cos(start);
        const double sinStart = std::sin(start);
        const double cosEnd = std::cos(start + sweep);
        const double sinEnd = std::sin(start + sweep);
        // Whether the direction (cos t, sin t) of (dx, dy) lies on the
        // sweep: within it for a sweep up to a half turn, else not strictly
        // within the rest, by the sides the two ends leave it on.
        const bool bShort = sweep <= kPi;
        const auto passes = [&](double dx, double dy) {
            const double afterStart = cosStart * dy - sinStart * dx;
            const double beforeEnd = dx * sinEnd - dy * cosEnd;
            if (bShort)
                return afterStart >= 0.0 && beforeEnd >= 0.0;
            return !(afterStart < 0.0 && beforeEnd < 0.0);
        };
        for (int i = 0; i < 3; ++i) {
            const double a = c[i] + us[i] * cosStart + vs[i] * sinStart;
            const double b = c[i] + us[i] * cosEnd + vs[i] * sinEnd;
            low[i] = std::min(a, b);
            high[i] = std::max(a, b);
            if (us[i] == 0.0 && vs[i] == 0.0)
                continue;   // the curve does not move along this axis
            const double reach = std::sqrt(us[i] * us[i] + vs[i] * vs[i]);
            if (passes(us[i], vs[i]))
                high[i] = c[i] + reach;
            if (passes(-us[i], -vs[i]))
                low[i] = c[i] - reach;
        }
    }
    extents.addPoint(OdGePoint3d(low[0], low[1], low[2]));
    extents.addPoint(OdGePoint3d(high[0], high[1], high[2]));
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
