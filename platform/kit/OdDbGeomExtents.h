#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"
#include "OdGeMatrix3d.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdResult.h"

#include <vector>

// The pieces entities measure their exact boxes with (getGeomExtents): the
// extreme points of arcs and ellipses found from their axes, never by
// stepping along them, so a curve costs the same whatever its size.
namespace OdDbGeomExtents {

// The normal made a unit vector; the z axis for a zero one, as files
// without a usable normal mean.
TQ_EXPORT OdGeVector3d unitNormal(const OdGeVector3d& normal);

// The sweep from start to end, counter-clockwise, in (0, 2 pi]: equal
// angles make a whole turn.
TQ_EXPORT double sweepOf(double start, double end);
// A whole turn in radians: the sweep of a closed curve.
constexpr double kWholeTurn = 6.283185307179586;

// Adds the points centre + cos(t) u + sin(t) v for t from start over sweep
// (radians, sweep at least 2 pi is the whole curve): the two ends and, per
// axis, the extremes where (cos t, sin t) points along (u_i, v_i) or against
// it, where the sweep passes them.
void addArc(OdGeExtents3d& extents, const OdGePoint3d& center, const OdGeVector3d& u,
            const OdGeVector3d& v, double start, double sweep);

// The circle a bulged segment runs on: centre, radius, and the arc from
// `from` counter-clockwise over sweep (a clockwise segment is the same arc
// run from its other end).
struct BulgeArc
{
    double cx;
    double cy;
    double radius;
    double from;
    double sweep;
};
TQ_EXPORT BulgeArc bulgeArc(const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge);

// The arc of a bulged segment from p0 to p1 in the plane that toWorld maps
// to world coordinates; a straight segment adds its ends.
void addBulge(OdGeExtents3d& extents, const OdGePoint2d& p0, const OdGePoint2d& p1, double bulge,
              const OdGeMatrix3d& toWorld);

// A vertex of a polyline in its plane: the bulge and the widths of the
// segment that starts there.
struct WideVertex
{
    OdGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

// A polyline in the plane that toWorld maps to world coordinates: bulged
// segments as arcs, and segments with widths as the bands they fill, the
// width running evenly from start to end along each, bands mitred where
// they meet at one width (the join a wide polyline shows; taken along the
// tangents, which a curved band's edge stays within).
void addPolyline(OdGeExtents3d& extents, const std::vector<WideVertex>& vertices, bool bClosed,
                 const OdGeMatrix3d& toWorld);

// Adds the box moved by thickness times direction (the unit normal, or
// where a mapping takes it): the walls an extruded entity shows. Exact: a
// shape moved has its box moved.
void extrude(OdGeExtents3d& extents, const OdGeVector3d& direction, double thickness);

// Gives the box to the caller when it holds something: eOk, or
// eInvalidExtents with extents untouched.
OdResult handOver(const OdGeExtents3d& measured, OdGeExtents3d& extents);

} // namespace OdDbGeomExtents

class OdDbOwnedEntities;

namespace OdDbGeomExtents {

// Adds the positions of the vertices among the owned entities (face
// records have none), or among the copies they hold, mapped by toWorld.
void addVertices(OdGeExtents3d& extents, const OdDbOwnedEntities& owned,
                 const OdGeMatrix3d& toWorld = OdGeMatrix3d());

} // namespace OdDbGeomExtents
