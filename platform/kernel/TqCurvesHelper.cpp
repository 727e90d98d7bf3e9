#include "TqCurvesHelper.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb2dVertex.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDb3dPolylineVertex.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbGeomExtents.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbXline.h>
#include <kit/OdGeCircArc3d.h>
#include <kit/OdGeEllipArc2d.h>
#include <kit/OdGeEllipArc3d.h>
#include <kit/OdGeLineSeg3d.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdRxObjectImpl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kWholeTurn = 6.283185307179586;

// The nearest point of a curve P(t), t in [from, to], to a point: sampled
// finely enough that every local minimum of the distance has a sample
// next to it, then each sampled minimum refined by Newton's method on
// (P(t) - point) . P'(t) = 0, kept within the range. The curve gives
// P, P' and P''. Answers the parameter, and in pCount how many distinct
// minima lie within tol of the best.
template <class Point, class Eval, class Deriv, class Second>
double nearestParam(double from, double to, const Point& point, Eval eval, Deriv deriv, Second second,
                    double tol, int* pCount)
{
    const int samples = 256;
    std::vector<double> params(samples + 1);
    std::vector<double> distances(samples + 1);
    for (int i = 0; i <= samples; ++i) {
        params[i] = from + (to - from) * i / samples;
        distances[i] = eval(params[i]).distanceTo(point);
    }
    std::vector<std::pair<double, double>> minima;   // distance, parameter
    for (int i = 0; i <= samples; ++i) {
        const bool bLowerThanBefore = i == 0 || distances[i] <= distances[i - 1];
        const bool bLowerThanAfter = i == samples || distances[i] <= distances[i + 1];
        if (!bLowerThanBefore || !bLowerThanAfter)
            continue;
        double t = params[i];
        double best = distances[i];
        const double low = params[std::max(0, i - 1)];
        const double high = params[std::min(samples, i + 1)];
        double u = t;
        for (int step = 0; step < 32; ++step) {
            const auto offset = eval(u) - point;
            const auto first = deriv(u);
            const double g = offset.dotProduct(first);
            const double dg = first.dotProduct(first) + offset.dotProduct(second(u));
            if (!(std::fabs(dg) > 0.0))
                break;
            const double next = std::clamp(u - g / dg, low, high);
            if (next == u)
                break;
            u = next;
        }
        const double refined = eval(u).distanceTo(point);
        if (refined < best) {
            best = refined;
            t = u;
        }
        minima.emplace_back(best, t);
    }
    std::sort(minima.begin(), minima.end());
    if (pCount) {
        // Distinct points: neighbouring samples may refine to one minimum.
        std::vector<double> found;
        for (const auto& minimum : minima) {
            if (minimum.first > minima.front().first + tol)
                break;
            const bool bSeen = std::any_of(found.begin(), found.end(), [&](double t) {
                return eval(t).distanceTo(eval(minimum.second)) <= tol;
            });
            if (!bSeen)
                found.push_back(minimum.second);
        }
        *pCount = static_cast<int>(found.size());
    }
    return minima.front().second;
}

// The parameter range an elliptic arc covers taken as extension says.
template <class Arc>
void rangeOf(const Arc& arc, int extension, double& from, double& to)
{
    from = arc.startAng();
    to = arc.endAng();
    if (extension != TqCurvesHelper::kExtendNone || to - from >= kWholeTurn)
        to = from + kWholeTurn;
}

// The same search in 2D and 3D; false for an arc without size.
template <class Arc, class Point>
bool closestOnArc(const Arc& arc, int extension, const Point& point, Point& closest, const OdGeTol& tol,
                  int* pCount)
{
    if (arc.majorRadius() == 0.0 && arc.minorRadius() == 0.0)
        return false;
    double from = 0.0;
    double to = 0.0;
    rangeOf(arc, extension, from, to);
    const double t = nearestParam(
        from, to, point, [&](double u) { return arc.evalPoint(u); }, [&](double u) { return arc.evalDeriv(u); },
        [&](double u) { return arc.center() - arc.evalPoint(u); }, tol.equalPoint(), pCount);
    closest = arc.evalPoint(t);
    return true;
}

} // namespace

bool TqCurvesHelper::GetClosestPointTo(const OdGeEllipArc3d& arc, int extension, const OdGePoint3d& point,
                                       OdGePoint3d& closest, const OdGeTol& tol, int* pCount)
{
    return closestOnArc(arc, extension, point, closest, tol, pCount);
}

bool TqCurvesHelper::GetClosestPointTo(const OdGeEllipArc2d& arc, int extension, const OdGePoint2d& point,
                                       OdGePoint2d& closest, const OdGeTol& tol, int* pCount)
{
    return closestOnArc(arc, extension, point, closest, tol, pCount);
}

OdResult TqCurvesHelper::ConvertToDbObject(const OdGeLineSeg3d& segment, OdDbLinePtr& pLine)
{
    pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pLine->setStartPoint(segment.startPoint());
    pLine->setEndPoint(segment.endPoint());
    return eOk;
}

namespace {

constexpr double kZeroRadius = 1e-10;

// The arc on the circle of an entity whose centre is given in the plane of
// its normal and whose angles run from that plane's x axis.
OdResult planeArc(const OdGePoint3d& planeCenter, const OdGeVector3d& entityNormal, double radius, double start,
                  double end, OdGeCircArc3d& arc)
{
    if (std::fabs(radius) <= kZeroRadius)
        return eInvalidInput;
    const OdGeVector3d normal = OdDbGeomExtents::unitNormal(entityNormal);
    const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
    OdGePoint3d center = planeCenter;
    center.transformBy(plane);
    OdGeVector3d xAxis = OdGeVector3d::kXAxis;
    xAxis.transformBy(plane);
    arc.set(center, normal, xAxis, radius, start, end);
    return eOk;
}

} // namespace

OdResult TqCurvesHelper::ConvertToGeObject(const OdDbCircle* pCircle, OdGeCircArc3d& arc, bool /*bWhole*/)
{
    if (!pCircle)
        return eInvalidInput;
    return planeArc(pCircle->center(), pCircle->normal(), pCircle->radius(), 0.0, kWholeTurn, arc);
}

OdResult TqCurvesHelper::ConvertToGeObject(const OdDbArc* pArc, OdGeCircArc3d& arc, bool bWhole)
{
    if (!pArc)
        return eInvalidInput;
    const double start = pArc->startAngle();
    const double end = bWhole ? start + kWholeTurn : start + OdDbGeomExtents::sweepOf(start, pArc->endAngle());
    return planeArc(pArc->center(), pArc->normal(), pArc->radius(), start, end, arc);
}

OdResult TqCurvesHelper::ConvertToGeObject(const OdDbEllipse* pEllipse, OdGeEllipArc3d& arc, bool bWhole)
{
    if (!pEllipse)
        return eInvalidInput;
    const OdGeVector3d major = pEllipse->majorAxis();
    const double majorRadius = major.length();
    const double minorRadius = majorRadius * pEllipse->radiusRatio();
    if (majorRadius <= kZeroRadius || std::fabs(minorRadius) <= kZeroRadius)
        return eInvalidInput;
    const double start = pEllipse->startParam();
    const double end = bWhole ? start + kWholeTurn : start + OdDbGeomExtents::sweepOf(start, pEllipse->endParam());
    arc.set(pEllipse->center(), major, pEllipse->minorAxis(), majorRadius, minorRadius, start, end);
    return eOk;
}

OdGeTol TqCurvesHelper::NormalizeGeometricTolerance(const OdGeTol& tol, const OdGeExtents3d& box)
{
    if (!box.isValidExtents())
        return tol;
    double largest = 1.0;
    for (const OdGePoint3d& corner : {box.minPoint(), box.maxPoint()})
        largest = std::max({largest, std::fabs(corner.x), std::fabs(corner.y), std::fabs(corner.z)});
    return OdGeTol(tol.equalPoint() * largest, tol.equalVector() * largest);
}

OdResult TqCurvesHelper::GetGeObjectExtents(const OdGeCurve3d& curve, OdGeExtents3d& box, bool bRough)
{
    switch (curve.type()) {
    case OdGe::kCircArc3d: {
        const auto& arc = static_cast<const OdGeCircArc3d&>(curve);
        if (bRough) {
            const OdGeCircArc3d whole(arc.center(), arc.normal(), arc.refVec(), arc.radius(), 0.0, kWholeTurn);
            box = whole.boundingBox();
        } else {
            box = arc.boundingBox();
        }
        return eOk;
    }
    case OdGe::kEllipArc3d: {
        const auto& arc = static_cast<const OdGeEllipArc3d&>(curve);
        if (bRough) {
            const OdGeEllipArc3d whole(arc.center(), arc.majorAxis(), arc.minorAxis(), arc.majorRadius(),
                                       arc.minorRadius(), 0.0, kWholeTurn);
            box = whole.boundingBox();
        } else {
            box = arc.boundingBox();
        }
        return eOk;
    }
    case OdGe::kLineSeg3d:
        box = curve.boundingBox();
        return eOk;
    case OdGe::kNurbCurve3d:
        return GetSislObjectExtents(CTqSislCurve(static_cast<const OdGeNurbCurve3d&>(curve)), box, bRough);
    case OdGe::kLine3d:
    case OdGe::kRay3d:
        // Endless: no box holds them.
        break;
    }
    return eInvalidInput;
}

OdResult TqCurvesHelper::CreateSislObjectFromDbObject(const OdDbSpline* pSpline, CTqSislCurveAutoPtr& pCurve,
                                                      bool /*bTransform*/)
{
    pCurve.reset();
    if (!pSpline || pSpline->numControlPoints() == 0)
        return eNotApplicable;
    std::vector<OdGePoint3d> points;
    for (int i = 0; i < pSpline->numControlPoints(); ++i)
        points.push_back(pSpline->getControlPointAt(i));
    OdGeNurbCurve3d nurbs(pSpline->degree(), points, pSpline->knots(),
                          pSpline->isRational() ? pSpline->weights() : std::vector<double>());
    if (!nurbs.isValid())
        return eInvalidInput;
    pCurve = std::make_unique<CTqSislCurve>(std::move(nurbs));
    return eOk;
}

OdResult TqCurvesHelper::GetSislObjectExtents(const CTqSislCurve& curve, OdGeExtents3d& box, bool bRough)
{
    const OdGeNurbCurve3d& nurbs = curve.nurbs();
    if (!nurbs.isValid())
        return eInvalidInput;
    if (bRough) {
        box = nurbs.boundingBox();
        return eOk;
    }
    // Sampled per span, then each sampled extreme of each coordinate
    // narrowed by golden sections between its neighbours.
    const std::vector<double> breaks = nurbs.spanBreaks();
    const int perSpan = 16;
    std::vector<double> params;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
        for (int j = 0; j < perSpan; ++j)
            params.push_back(breaks[i] + (breaks[i + 1] - breaks[i]) * j / perSpan);
    params.push_back(breaks.back());
    std::vector<OdGePoint3d> points;
    for (double t : params)
        points.push_back(nurbs.evalPoint(t));
    box = OdGeExtents3d();
    for (const OdGePoint3d& point : points)
        box.addPoint(point);
    const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto coordinate = [&](double t) {
            const OdGePoint3d p = nurbs.evalPoint(t);
            return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
        };
        const auto at = [&](std::size_t i) {
            return axis == 0 ? points[i].x : axis == 1 ? points[i].y : points[i].z;
        };
        for (const double sign : {1.0, -1.0}) {
            for (std::size_t i = 1; i + 1 < points.size(); ++i) {
                if (sign * at(i) < sign * at(i - 1) || sign * at(i) < sign * at(i + 1))
                    continue;
                double low = params[i - 1];
                double high = params[i + 1];
                for (int step = 0; step < 60; ++step) {
                    const double left = high - golden * (high - low);
                    const double right = low + golden * (high - low);
                    if (sign * coordinate(left) >= sign * coordinate(right))
                        high = right;
                    else
                        low = left;
                }
                box.addPoint(nurbs.evalPoint((low + high) / 2.0));
            }
        }
    }
    return eOk;
}

namespace {

// A bulged segment from p0 to p1 of a plane that plane maps to the world.
void addPlaneSegment(std::vector<TqGeSegment>& segments, const OdGePoint2d& p0, const OdGePoint2d& p1,
                     double bulge, double elevation, const OdGeMatrix3d& plane, const OdGeVector3d& normal)
{
    TqGeSegment segment;
    if (bulge == 0.0 || (p0.x == p1.x && p0.y == p1.y)) {
        OdGePoint3d start(p0.x, p0.y, elevation);
        OdGePoint3d end(p1.x, p1.y, elevation);
        segment.kind = TqGeSegment::kLine;
        segment.pCurve = std::make_unique<OdGeLineSeg3d>(start.transformBy(plane), end.transformBy(plane));
    } else {
        const OdDbGeomExtents::BulgeArc arc = OdDbGeomExtents::bulgeArc(p0, p1, bulge);
        OdGePoint3d center(arc.cx, arc.cy, elevation);
        OdGeVector3d xAxis = OdGeVector3d::kXAxis;
        segment.kind = TqGeSegment::kArc;
        segment.pCurve = std::make_unique<OdGeCircArc3d>(center.transformBy(plane), normal, xAxis.transformBy(plane),
                                                         arc.radius, arc.from, arc.from + arc.sweep);
    }
    segments.push_back(std::move(segment));
}

void addPoint(std::vector<TqGeSegment>& segments)
{
    segments.push_back(TqGeSegment());
}

} // namespace

int TqCurvesHelper::ExplodePolylineToGeCurves(const OdDbCurve* pPolyline, std::vector<TqGeSegment>& segments,
                                              double /*tol*/, bool /*bMerge*/, void* /*pContext*/, int /*options*/,
                                              const OdGePlane* /*pPlane*/, bool* pPlanar)
{
    segments.clear();
    if (const auto* pLight = dynamic_cast<const OdDbPolyline*>(pPolyline)) {
        const OdGeVector3d normal = OdDbGeomExtents::unitNormal(pLight->normal());
        const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
        const unsigned int count = pLight->numVerts();
        const unsigned int pieces = pLight->isClosed() && count > 1 ? count : (count > 0 ? count - 1 : 0);
        if (count == 1)
            addPoint(segments);
        for (unsigned int i = 0; i < pieces; ++i) {
            OdGePoint2d p0;
            OdGePoint2d p1;
            pLight->getPointAt(i, p0);
            pLight->getPointAt((i + 1) % count, p1);
            addPlaneSegment(segments, p0, p1, pLight->getBulgeAt(i), pLight->elevation(), plane, normal);
        }
        if (pPlanar)
            *pPlanar = true;
        return 0;
    }
    if (const auto* p2d = dynamic_cast<const OdDb2dPolyline*>(pPolyline)) {
        const OdGeVector3d normal = OdDbGeomExtents::unitNormal(p2d->normal());
        const OdGeMatrix3d plane = OdGeMatrix3d::planeToWorld(normal);
        std::vector<std::pair<OdGePoint2d, double>> vertices;
        for (OdDbObjectIteratorPtr pIt = p2d->vertexIterator(); !pIt->done(); pIt->step()) {
            const auto* pVertex = dynamic_cast<const OdDb2dVertex*>(pIt->entity().get());
            if (pVertex)
                vertices.emplace_back(OdGePoint2d(pVertex->position().x, pVertex->position().y), pVertex->bulge());
        }
        const std::size_t count = vertices.size();
        const std::size_t pieces = p2d->isClosed() && count > 1 ? count : (count > 0 ? count - 1 : 0);
        if (count == 1)
            addPoint(segments);
        for (std::size_t i = 0; i < pieces; ++i)
            addPlaneSegment(segments, vertices[i].first, vertices[(i + 1) % count].first, vertices[i].second,
                            p2d->elevation(), plane, normal);
        if (pPlanar)
            *pPlanar = true;
        return 0;
    }
    if (const auto* p3d = dynamic_cast<const OdDb3dPolyline*>(pPolyline)) {
        std::vector<OdGePoint3d> vertices;
        for (OdDbObjectIteratorPtr pIt = p3d->vertexIterator(); !pIt->done(); pIt->step())
            if (const auto* pVertex = dynamic_cast<const OdDbPlacedVertex*>(pIt->entity().get()))
                vertices.push_back(pVertex->position());
        const std::size_t count = vertices.size();
        const std::size_t pieces = p3d->isClosed() && count > 1 ? count : (count > 0 ? count - 1 : 0);
        if (count == 1)
            addPoint(segments);
        for (std::size_t i = 0; i < pieces; ++i) {
            TqGeSegment segment;
            segment.kind = TqGeSegment::kLine;
            segment.pCurve = std::make_unique<OdGeLineSeg3d>(vertices[i], vertices[(i + 1) % count]);
            segments.push_back(std::move(segment));
        }
        if (pPlanar)
            *pPlanar = false;
        return 0;
    }
    return 1;
}

TqCurvesHelper::DbObjectType TqCurvesHelper::GetDbObjectType(const OdRxObject* pObject, int /*group*/,
                                                             const void* /*pClassMap*/, bool /*bExact*/)
{
    // Subclasses before their bases: an arc is a circle to the kit.
    if (dynamic_cast<const OdDbLine*>(pObject))
        return kLine;
    if (dynamic_cast<const OdDbXline*>(pObject))
        return kXline;
    if (dynamic_cast<const OdDbRay*>(pObject))
        return kRay;
    if (dynamic_cast<const OdDbArc*>(pObject))
        return kArc;
    if (dynamic_cast<const OdDbCircle*>(pObject))
        return kCircle;
    if (dynamic_cast<const OdDbEllipse*>(pObject))
        return kEllipse;
    if (dynamic_cast<const OdDbPolyline*>(pObject))
        return kLwPolyline;
    if (dynamic_cast<const OdDb2dPolyline*>(pObject))
        return k2dPolyline;
    if (dynamic_cast<const OdDb3dPolyline*>(pObject))
        return k3dPolyline;
    if (dynamic_cast<const OdDbSpline*>(pObject))
        return kSpline;
    if (dynamic_cast<const OdDbBlockReference*>(pObject))
        return kBlockReference;
    return kOtherObject;
}
