#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbLine.h>
#include <kit/OdGeContext.h>
#include <kit/OdGeExtents3d.h>
#include <kit/OdGeNurbCurve3d.h>
#include <kit/OdGePoint2d.h>
#include <kit/OdGePoint3d.h>

#include <memory>
#include <vector>

class OdDbArc;
class OdDbCircle;
class OdDbCurve;
class OdDbEllipse;
class OdDbSpline;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLineSeg3d;
class OdGePlane;
class OdRxObject;

// The kernel's own form of a spline, as the curve routines work on it;
// owned through CTqSislCurveAutoPtr.
class TQ_EXPORT CTqSislCurve
{
public:
    explicit CTqSislCurve(OdGeNurbCurve3d nurbs)
        : m_nurbs(std::move(nurbs))
    {
    }
    const OdGeNurbCurve3d& nurbs() const { return m_nurbs; }

private:
    OdGeNurbCurve3d m_nurbs;
};
using CTqSislCurveAutoPtr = std::unique_ptr<CTqSislCurve>;

// One piece of an exploded polyline: its kind and its curve (null for a
// point).
struct TqGeSegment
{
    enum Kind
    {
        kArc = 0,
        kLine = 1,
        kPoint = 2,     // a vertex with no segment after it: nothing to measure
    };
    int kind = kPoint;
    std::unique_ptr<OdGeCurve3d> pCurve;
};

// Curve computations of the kernel: nearest points, conversions between
// the kit's geometry objects and its entities.
class TQ_EXPORT TqCurvesHelper
{
public:
    // How far a bounded curve is taken beyond its ends: not at all, past
    // its start, past its end, or both ways. An elliptic arc taken past
    // either end is its whole ellipse.
    enum Extension
    {
        kExtendNone = 0,
        kExtendStart = 1,
        kExtendEnd = 2,
        kExtendBoth = 3,
    };

    // The point of the arc, taken as extension says, nearest to point.
    // pCount, when given, receives how many points of the arc are that near
    // within tol (more than one for the centre of a circle, say). False for
    // an arc of no size.
    static bool GetClosestPointTo(const OdGeEllipArc3d& arc, int extension, const OdGePoint3d& point,
                                  OdGePoint3d& closest, const OdGeTol& tol = OdGeContext::gTol,
                                  int* pCount = nullptr);
    static bool GetClosestPointTo(const OdGeEllipArc2d& arc, int extension, const OdGePoint2d& point,
                                  OdGePoint2d& closest, const OdGeTol& tol = OdGeContext::gTol,
                                  int* pCount = nullptr);

    // A new line entity, in no drawing, from start to end of the segment.
    static OdResult ConvertToDbObject(const OdGeLineSeg3d& segment, OdDbLinePtr& pLine);

    // The geometry of an entity as the kit's curve object, in world
    // coordinates. bWhole takes the whole circle or ellipse of an arc.
    // eInvalidInput for a curve of no size (a zero radius, a zero axis).
    static OdResult ConvertToGeObject(const OdDbCircle* pCircle, OdGeCircArc3d& arc, bool bWhole);
    static OdResult ConvertToGeObject(const OdDbArc* pArc, OdGeCircArc3d& arc, bool bWhole);
    static OdResult ConvertToGeObject(const OdDbEllipse* pEllipse, OdGeEllipArc3d& arc, bool bWhole);

    // The tolerance made to fit coordinates as large as those of box:
    // equal-point and equal-vector values grow with the largest coordinate
    // beyond 1, as the precision of a double does.
    static OdGeTol NormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents3d& box);

    // The box of a curve into box (set, not added to). bRough allows a box
    // that holds the curve without touching it (an arc's whole circle, a
    // spline's control points), cheaper to find; otherwise the box passes
    // through the curve's extreme points. eInvalidInput for a curve kind
    // it does not measure.
    static OdResult GetGeObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& box, bool bRough);

    // A spline entity as the kernel's spline (from its control points;
    // one known only by fit points is not converted: eNotApplicable).
    static OdResult CreateSislObjectFromDbObject(const OdDbSpline* pSpline, CTqSislCurveAutoPtr& pCurve,
                                                 bool bTransform);
    // The box of a spline, as GetGeObjectExtents: rough, the control
    // points; otherwise through its extreme points, found to about 1e-12 of
    // the curve's size.
    static OdResult GetSislObjectExtents(const CTqSislCurve& curve, OdGeExtents3d& box, bool bRough);

    // The segments of a polyline (lightweight, 2D or 3D) in world
    // coordinates, in order: arcs for bulged segments, lines for straight
    // ones, a point for a polyline of one vertex. Answers 0, or 1 for an
    // entity that is no polyline. tol, pContext, options, pPlane and
    // pPlanar are kept for callers that fit curves; they change nothing
    // here.
    static int ExplodePolylineToGeCurves(const OdDbCurve* pPolyline, std::vector<TqGeSegment>& segments,
                                         double tol, bool bMerge, void* pContext, int options,
                                         const OdGePlane* pPlane, bool* pPlanar);

    // The kind of a database object, for callers that branch on it.
    enum DbObjectType
    {
        kOtherObject = 0,
        kLine,
        kXline,
        kRay,
        kArc,
        kCircle,
        kEllipse,
        kLwPolyline,
        k2dPolyline,
        k3dPolyline,
        kSpline,
        kBlockReference,
    };
    // group 2 sorts by the kinds above (other groups are not kept apart
    // yet and answer the same); pClassMap and bExact are kept for callers
    // with their own classes.
    static DbObjectType GetDbObjectType(const OdRxObject* pObject, int group, const void* pClassMap,
                                        bool bExact);
};
