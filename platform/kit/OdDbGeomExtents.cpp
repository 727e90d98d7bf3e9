#include "OdDbGeomExtents.h"

#include "OdDbOwnedEntities.h"
#include "OdDbPlacedVertex.h"
#include "OdGeVector2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace OdDbGeomExtents {

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

OdGeVector3d unitNormal(const OdGeVector3d& normal)
{
    const double length = normal.length();
    if (!(length > 1e-12))
        return OdGeVector3d::kZAxis;
    return normal / length;
}

double sweepOf(double start, double end)
{
    double sweep = end - start;
    if (sweep > 0.0 && sweep <= kWholeTurn)
        return sweep;
    sweep = std::fmod(sweep, kWholeTurn);
    if (sweep <= 0.0)
        sweep += kWholeTurn;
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
    if (sweep >= kWholeTurn) {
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

BulgeArc bulgeArc(const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge)
{
    const double dx = p1.x - p0.x;
    const double dy = p1.y - p0.y;
    // The centre lies off the chord's middle, to the left for a
    // counter-clockwise (positive) bulge.
    const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
    BulgeArc arc;
    arc.cx = (p0.x + p1.x) / 2.0 - dy * offset;
    arc.cy = (p0.y + p1.y) / 2.0 + dx * offset;
    arc.radius = std::hypot(p0.x - arc.cx, p0.y - arc.cy);
    // A clockwise one is the same arc run from the other end.
    const OdGePoint2d& start = bulge > 0.0 ? p0 : p1;
    arc.from = std::atan2(start.y - arc.cy, start.x - arc.cx);
    arc.sweep = 4.0 * std::atan(std::fabs(bulge));
    return arc;
}

namespace {

void addPlanePoint(OdGeExtents3d& extents, double x, double y, const OdGeMatrix3d& toWorld)
{
    OdGePoint3d point(x, y, 0.0);
    extents.addPoint(point.transformBy(toWorld));
}

void addPlaneArc(OdGeExtents3d& extents, double cx, double cy, double radius, double from, double sweep,
                 const OdGeMatrix3d& toWorld)
{
    OdGePoint3d center(cx, cy, 0.0);
    center.transformBy(toWorld);
    OdGeVector3d u(radius, 0.0, 0.0);
    OdGeVector3d v(0.0, radius, 0.0);
    addArc(extents, center, u.transformBy(toWorld), v.transformBy(toWorld), from, sweep);
}

} // namespace

void addBulge(OdGeExtents3d& extents, const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge,
              const OdGeMatrix3d& toWorld)
{
    addPlanePoint(extents, p0.x, p0.y, toWorld);
    addPlanePoint(extents, p1.x, p1.y, toWorld);
    if (bulge == 0.0 || (p0.x == p1.x && p0.y == p1.y))
        return;
    const BulgeArc arc = bulgeArc(p0, p1, bulge);
    addPlaneArc(extents, arc.cx, arc.cy, arc.radius, arc.from, arc.sweep, toWorld);
}

namespace {

// The direction a segment leaves p0 in and the one it reaches p1 in: the
// chord's turned back and on by half the arc's angle.
void segmentTangents(const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge, OdGeVector2d& atStart,
                     OdGeVector2d& atEnd)
{
    OdGeVector2d chord(p1.x - p0.x, p1.y - p0.y);
    const double length = std::hypot(chord.x, chord.y);
    chord = length > 0.0 ? OdGeVector2d(chord.x / length, chord.y / length) : OdGeVector2d(1.0, 0.0);
    const double half = 2.0 * std::atan(bulge);
    const auto turned = [&chord](double angle) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return OdGeVector2d(chord.x * c - chord.y * s, chord.x * s + chord.y * c);
    };
    atStart = turned(-half);
    atEnd = turned(half);
}

// The band of one segment of widths ws at p0 and we at p1.
void addBand(OdGeExtents3d& extents, const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge, double ws,
             double we, const OdGeMatrix3d& toWorld)
{
    OdGeVector2d atStart;
    OdGeVector2d atEnd;
    segmentTangents(p0, p1, bulge, atStart, atEnd);
    // The ends of the band, across the segment.
    for (const double side : {-0.5, 0.5}) {
        addPlanePoint(extents, p0.x - atStart.y * ws * side, p0.y + atStart.x * ws * side, toWorld);
        addPlanePoint(extents, p1.x - atEnd.y * we * side, p1.y + atEnd.x * we * side, toWorld);
    }
    if (bulge == 0.0)
        return;
    // Where the arc is outermost along a world axis, the band is as wide as
    // it is that far along the arc.
    const BulgeArc arc = bulgeArc(p0, p1, bulge);
    const double wFrom = bulge > 0.0 ? ws : we;
    const double wTo = bulge > 0.0 ? we : ws;
    OdGeVector3d u(1.0, 0.0, 0.0);
    OdGeVector3d v(0.0, 1.0, 0.0);
    u.transformBy(toWorld);
    v.transformBy(toWorld);
    const double us[3] = {u.x, u.y, u.z};
    const double vs[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        if (us[i] == 0.0 && vs[i] == 0.0)
            continue;
        const double extreme = std::atan2(vs[i], us[i]);
        for (const double t : {extreme, extreme + kPi}) {
            double turn = std::fmod(t - arc.from, kWholeTurn);
            if (turn < 0.0)
                turn += kWholeTurn;
            if (turn > arc.sweep)
                continue;
            const double width = wFrom + (wTo - wFrom) * (turn / arc.sweep);
            for (const double radius : {arc.radius - width / 2.0, arc.radius + width / 2.0})
                addPlanePoint(extents, arc.cx + radius * std::cos(t), arc.cy + radius * std::sin(t), toWorld);
        }
    }
}

} // namespace

void addPolyline(OdGeExtents3d& extents, const std::vector<WideVertex>& vertices, bool bClosed,
                 const OdGeMatrix3d& toWorld)
{
    const std::size_t count = vertices.size();
    if (count == 0)
        return;
    const std::size_t segments = bClosed && count > 1 ? count : count - 1;
    if (segments == 0)
        addPlanePoint(extents, vertices[0].point.x, vertices[0].point.y, toWorld);
    for (std::size_t i = 0; i < segments; ++i) {
        const WideVertex& from = vertices[i];
        const WideVertex& to = vertices[(i + 1) % count];
        if (from.startWidth == 0.0 && from.endWidth == 0.0)
            addBulge(extents, from.point, to.point, from.bulge, toWorld);
        else
            addBand(extents, from.point, to.point, from.bulge, from.startWidth, from.endWidth, toWorld);
    }
    // Mitred joins: where two bands meet at one width, their outer edges
    // run on to where they cross.
    for (std::size_t i = bClosed ? 0 : 1; i < segments; ++i) {
        const WideVertex& before = vertices[(i + count - 1) % count];
        const WideVertex& at = vertices[i];
        const WideVertex& after = vertices[(i + 1) % count];
        const double width = before.endWidth;
        if (width == 0.0 || at.startWidth != width)
            continue;
        OdGeVector2d unused;
        OdGeVector2d in;
        OdGeVector2d out;
        segmentTangents(before.point, at.point, before.bulge, unused, in);
        segmentTangents(at.point, after.point, at.bulge, out, unused);
        // The left normals, and the direction halfway between them.
        const double bx = -in.y - out.y;
        const double by = in.x + out.x;
        const double length = std::hypot(bx, by);
        if (length < 1e-12)
            continue;   // a turn back: no join to mitre
        const double cosine = (bx * -in.y + by * in.x) / length;    // of half the turn
        if (cosine > 1.0 - 1e-12 || cosine < 0.25)
            continue;   // straight on, or too sharp a turn to mitre
        const double reach = width / 2.0 / cosine / length;
        for (const double side : {-1.0, 1.0})
            addPlanePoint(extents, at.point.x + bx * reach * side, at.point.y + by * reach * side, toWorld);
    }
}

void extrude(OdGeExtents3d& extents, const OdGeVector3d& direction, double thickness)
{
    if (!extents.isValidExtents() || thickness == 0.0)
        return;
    const OdGeVector3d shift = direction * thickness;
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
    for (const OdDbEntityPtr& pEntity : owned.entities()) {
        const auto* pVertex = dynamic_cast<const OdDbPlacedVertex*>(pEntity.get());
        if (!pVertex)
            continue;
        OdGePoint3d position = pVertex->position();
        extents.addPoint(position.transformBy(toWorld));
    }
}
