#include "TqIntersect.h"

#include "TqCurvesHelper.h"

#include <kit/OdDbArc.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSpline.h>
#include <kit/OdGeNurbCurve3d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr double kWholeTurn = 6.283185307179586;

// A curve entity as a parametric curve: P(t) for t in [from, to], and the
// parameters between which it is smooth (sampling runs per piece).
struct Parametric
{
    std::function<OdGePoint3d(double)> eval;
    std::vector<double> breaks;
};

std::optional<Parametric> parametricOf(const OdDbCurve* pCurve)
{
    if (const auto* pArc = dynamic_cast<const OdDbArc*>(pCurve)) {
        const OdGeVector3d normal = pArc->normal().normal();
        const OdGeVector3d u = normal.perpVector().normal() * pArc->radius();
        const OdGeVector3d v = normal.crossProduct(u);
        const OdGePoint3d c = pArc->center();
        double end = pArc->endAngle();
        while (end <= pArc->startAngle())
            end += kWholeTurn;
        return Parametric{[=](double t) { return c + u * std::cos(t) + v * std::sin(t); },
                          {pArc->startAngle(), end}};
    }
    if (const auto* pCircle = dynamic_cast<const OdDbCircle*>(pCurve)) {
        const OdGeVector3d normal = pCircle->normal().normal();
        const OdGeVector3d u = normal.perpVector().normal() * pCircle->radius();
        const OdGeVector3d v = normal.crossProduct(u);
        const OdGePoint3d c = pCircle->center();
        return Parametric{[=](double t) { return c + u * std::cos(t) + v * std::sin(t); }, {0.0, kWholeTurn}};
    }
    if (const auto* pEllipse = dynamic_cast<const OdDbEllipse*>(pCurve)) {
        OdDbEllipsePtr pHeld(pEllipse);
        double end = pEllipse->endParam();
        while (end <= pEllipse->startParam())
            end += kWholeTurn;
        return Parametric{[pHeld](double t) { return pHeld->pointAtParam(t); }, {pEllipse->startParam(), end}};
    }
    if (const auto* pSpline = dynamic_cast<const OdDbSpline*>(pCurve)) {
        std::vector<OdGePoint3d> points;
        for (int i = 0; i < pSpline->numControlPoints(); ++i)
            points.push_back(pSpline->getControlPointAt(i));
        const OdGeNurbCurve3d nurbs(pSpline->degree(), points, pSpline->knots(),
                                    pSpline->isRational() ? pSpline->weights() : std::vector<double>());
        if (!nurbs.isValid())
            return std::nullopt;
        return Parametric{[nurbs](double t) { return nurbs.evalPoint(t); }, nurbs.spanBreaks()};
    }
    return std::nullopt;
}

// Distance from point to the line through a and b, or to the segment
// between them; the parameter of the nearest point along a to b in pAlong.
double distanceToLine(const OdGePoint3d& point, const OdGePoint3d& a, const OdGePoint3d& b, bool bWhole,
                      double* pAlong = nullptr)
{
    const OdGeVector3d direction = b - a;
    const double lengthSqrd = direction.dotProduct(direction);
    double along = lengthSqrd > 0.0 ? (point - a).dotProduct(direction) / lengthSqrd : 0.0;
    if (!bWhole)
        along = std::clamp(along, 0.0, 1.0);
    if (pAlong)
        *pAlong = along;
    return point.distanceTo(a + direction * along);
}

} // namespace

int TqIntersect::intersectCurveCurve(const OdDbCurve* pFirst, const OdDbCurve* pSecond, int extension1,
                                     int extension2, int* pCount, OdGePoint3dArray& points,
                                     std::vector<double>* pParams1, std::vector<double>* pParams2,
                                     const OdGeExtents3d* pExtents, const OdGeTol& tol, bool bUnique,
                                     bool bSorted, bool bAppend)
{
    const auto answer = [pCount](int count) {
        if (pCount)
            *pCount = count;
        return count;
    };
    if (!pFirst || !pSecond)
        return answer(-1);
    // The line is the one measured against; the other is walked along.
    const auto* pLine = dynamic_cast<const OdDbLine*>(pSecond);
    const OdDbCurve* pWalked = pFirst;
    bool bSwapped = false;
    int lineExtension = extension2;
    if (!pLine) {
        pLine = dynamic_cast<const OdDbLine*>(pFirst);
        pWalked = pSecond;
        bSwapped = true;
        lineExtension = extension1;
    }
    if (!pLine)
        return answer(-1);
    const OdGePoint3d a = pLine->startPoint();
    const OdGePoint3d b = pLine->endPoint();
    const bool bWholeLine = lineExtension != TqCurvesHelper::kExtendNone;

    struct Hit
    {
        OdGePoint3d point;
        double walkedParam;
        double lineParam;
    };
    std::vector<Hit> hits;
    if (const auto* pOtherLine = dynamic_cast<const OdDbLine*>(pWalked)) {
        // Two lines: their nearest points, when those touch.
        const OdGePoint3d c = pOtherLine->startPoint();
        const OdGeVector3d d1 = b - a;
        const OdGeVector3d d2 = pOtherLine->endPoint() - c;
        const OdGeVector3d r = a - c;
        const double aa = d1.dotProduct(d1);
        const double ee = d2.dotProduct(d2);
        const double bb = d1.dotProduct(d2);
        const double denominator = aa * ee - bb * bb;
        if (aa > 0.0 && ee > 0.0 && denominator > 1e-24 * aa * ee) {
            double s = (bb * d2.dotProduct(r) - ee * d1.dotProduct(r)) / denominator;
            double t = (aa * d2.dotProduct(r) - bb * d1.dotProduct(r)) / denominator;
            const bool bWholeOther = (bSwapped ? extension2 : extension1) != TqCurvesHelper::kExtendNone;
            const double slack = tol.equalPoint();
            const bool bOnLine = bWholeLine || (s >= -slack / std::sqrt(aa) && s <= 1.0 + slack / std::sqrt(aa));
            const bool bOnOther = bWholeOther || (t >= -slack / std::sqrt(ee) && t <= 1.0 + slack / std::sqrt(ee));
            const OdGePoint3d p = a + d1 * s;
            if (bOnLine && bOnOther && p.distanceTo(c + d2 * t) <= tol.equalPoint())
                hits.push_back({p, t, s});
        }
    } else {
        const std::optional<Parametric> curve = parametricOf(pWalked);
        if (!curve || curve->breaks.size() < 2)
            return answer(-1);
        // The distance from the curve to the line, sampled per piece; each
        // sampled minimum narrowed by golden sections to where it is least.
        const auto distance = [&](double t) { return distanceToLine(curve->eval(t), a, b, bWholeLine); };
        const int perPiece = 64;
        std::vector<double> params;
        for (std::size_t i = 0; i + 1 < curve->breaks.size(); ++i)
            for (int j = 0; j < perPiece; ++j)
                params.push_back(curve->breaks[i] + (curve->breaks[i + 1] - curve->breaks[i]) * j / perPiece);
        params.push_back(curve->breaks.back());
        std::vector<double> distances;
        for (double t : params)
            distances.push_back(distance(t));
        const double golden = (std::sqrt(5.0) - 1.0) / 2.0;
        for (std::size_t i = 0; i < params.size(); ++i) {
            if ((i > 0 && distances[i] > distances[i - 1])
                || (i + 1 < params.size() && distances[i] > distances[i + 1]))
                continue;
            double low = params[i > 0 ? i - 1 : i];
            double high = params[i + 1 < params.size() ? i + 1 : i];
            for (int step = 0; step < 100 && high > low; ++step) {
                const double left = high - golden * (high - low);
                const double right = low + golden * (high - low);
                if (distance(left) <= distance(right))
                    high = right;
                else
                    low = left;
            }
            const double t = (low + high) / 2.0;
            const OdGePoint3d p = curve->eval(t);
            double along = 0.0;
            if (distanceToLine(p, a, b, bWholeLine, &along) <= tol.equalPoint())
                hits.push_back({p, t, along});
        }
    }

    if (pExtents)
        hits.erase(std::remove_if(hits.begin(), hits.end(),
                                  [&](const Hit& hit) { return !pExtents->contains(hit.point, tol); }),
                   hits.end());
    if (bSorted)
        std::stable_sort(hits.begin(), hits.end(), [bSwapped](const Hit& x, const Hit& y) {
            return bSwapped ? x.lineParam < y.lineParam : x.walkedParam < y.walkedParam;
        });
    if (bUnique) {
        std::vector<Hit> kept;
        for (const Hit& hit : hits)
            if (std::none_of(kept.begin(), kept.end(), [&](const Hit& seen) {
                    return seen.point.distanceTo(hit.point) <= tol.equalPoint();
                }))
                kept.push_back(hit);
        hits.swap(kept);
    }
    if (!bAppend) {
        points.clear();
        if (pParams1)
            pParams1->clear();
        if (pParams2)
            pParams2->clear();
    }
    for (const Hit& hit : hits) {
        points.push_back(hit.point);
        if (pParams1)
            pParams1->push_back(bSwapped ? hit.lineParam : hit.walkedParam);
        if (pParams2)
            pParams2->push_back(bSwapped ? hit.walkedParam : hit.lineParam);
    }
    return answer(static_cast<int>(hits.size()));
}
