#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdGePoint3dArray.h"
#include "OdTypes.h"

class OdGePlane;

namespace OdDb {
// How far intersectWith follows each curve: as drawn, or extended beyond its
// ends (a line along its whole length, an arc round its full circle).
enum Intersect
{
    kOnBothOperands = 0,
    kExtendThis = 1,
    kExtendArg = 2,
    kExtendBoth = 3,
};

// The object-snap modes getOsnapPoints is asked for (the kernel's numbering).
enum OsnapMode
{
    kOsModeEnd = 1,
    kOsModeMid = 2,
    kOsModeCen = 3,
    kOsModeNode = 4,
    kOsModeQuad = 5,
    kOsModeIntersec = 6,
    kOsModeIns = 7,
    kOsModePerp = 8,
    kOsModeTan = 9,
    kOsModeNear = 10,
    kOsModeApint = 12,
};
} // namespace OdDb

using OdGsMarker = OdInt64;

// An entity that is a curve: lines, arcs, circles, polylines; the groups
// are its subclasses'.
// The queries below know lines, arcs, circles and lightweight polylines
// (segment by segment); other curves answer eNotImplementedYet.
// TODO(kit): the other curve queries, with the geometry they need.
class TQ_EXPORT OdDbCurve : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbCurve);

public:
    // Appends to points where this curve meets pEntity, each once, in the
    // order found. type extends this curve, the other or both. eOk also
    // when they do not meet (parallel lines); eInvalidInput for a null
    // entity; eNotImplementedYet for a kind the kit does not intersect.
    // The markers are accepted and not used: the whole curve takes part.
    OdResult intersectWith(const OdDbEntity* pEntity, OdDb::Intersect type,
                           OdGePoint3dArray& points, OdGsMarker thisMarker = 0,
                           OdGsMarker otherMarker = 0) const;
    // The same with both curves projected onto projPlane along its normal:
    // they meet where they seem to cross seen along the normal. The points
    // are those of this curve, not of the plane. An arc or circle not
    // parallel to the plane (an ellipse once projected) answers
    // eNotImplementedYet.
    OdResult intersectWith(const OdDbEntity* pEntity, OdDb::Intersect type,
                           const OdGePlane& projPlane, OdGePoint3dArray& points,
                           OdGsMarker thisMarker = 0, OdGsMarker otherMarker = 0) const;

    // Appends the snap points of mode near pickPoint. Only the nearest
    // point (kOsModeNear) is answered here, measured as the view shows the
    // curve: worldToEye maps the drawing into the view, whose x and y are
    // the screen's. eNotImplementedYet for other modes, and when no
    // calculator is installed; eOk with no point for a curve with none.
    // lastPoint and the marker are the caller's and unused for the nearest.
    OdResult getOsnapPoints(OdDb::OsnapMode mode, OdGsMarker marker, const OdGePoint3d& pickPoint,
                            const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEye,
                            OdGePoint3dArray& snapPoints) const;

    // The render library computes the nearest point of a line, an arc or a
    // circle to a pick, in the plan of their coordinates; it installs this
    // at load so snap calculations live in one place. Null uninstalls.
    using NearestPointHook = bool (*)(const OdDbEntity* pEntity, const OdGePoint3d& pick,
                                      OdGePoint3d& nearest);
    static void setNearestPointHook(NearestPointHook hook);
};

using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;
