#include "TqOsnapCalculator.h"

#include "TqModelSpace.h"

#include <kernel/TqUtils.h>

#include <kit/OdDbArc.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbCurve.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObject.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPoint.h>
#include <kit/OdGeMatrix3d.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// How far past an end a computed angle or line parameter may lie and still
// count as on the curve: a quadrant or a perpendicular foot exactly at an
// arc's or a line's end must not be lost to rounding.
constexpr double kEndTolerance = 1e-9;
constexpr double kLengthTolerance = 1e-12;
// The OSMODE bit of the mode that switches running snaps off.
constexpr int kOffMode = 15;

// A curve's nearest point to a pick, for the kit's getOsnapPoints: the
// nearest snap of this calculator with an aperture that takes any distance.
bool NearestPoint(const OdDbEntity* pEntity, const OdGePoint3d& pick, OdGePoint3d& nearest)
{
    CTqOsnapCalculator calculator(pick, CTqUtils::ConvertToOSMODE(CTqOsnapCalculator::kNearest),
                                  std::numeric_limits<double>::infinity(), pick);
    calculator.AddEntity(pEntity);
    const std::optional<CTqOsnapCalculator::Snap> snap = calculator.Result();
    if (!snap)
        return false;
    nearest = snap->point;
    return true;
}

// Installed when the library loads, so the kit's curves answer the nearest
// point with the same measure the running snaps use.
const bool s_bNearestPointHookInstalled = [] {
    OdDbCurve::setNearestPointHook(&NearestPoint);
    return true;
}();

// angle in [0, 2pi)
double NormalizedAngle(double angle)
{
    double result = std::fmod(angle, kTwoPi);
    if (result < 0.0)
        result += kTwoPi;
    return result;
}

} // namespace

CTqOsnapCalculator::CTqOsnapCalculator(const OdGePoint3d& pick, int osmode, double aperture,
                                       const OdGePoint3d& base)
    : m_pick(pick)
    , m_nOsmode(osmode)
    , m_aperture(aperture)
    , m_base(base)
{
}

void CTqOsnapCalculator::AddModelSpace(const OdDbDatabase* pDatabase)
{
    if (!pDatabase)
        return;
    const OdDbBlockTableRecordPtr pSpace = TqOpenModelSpace(pDatabase);
    if (!pSpace)
        return;
    for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
        AddEntity(pIt->entity().get());
}

void CTqOsnapCalculator::AddEntity(const OdDbEntity* pEntity)
{
    if (const OdDbLinePtr pLine = OdDbLine::cast(pEntity)) {
        AddLine(*pLine);
    } else if (const OdDbPointPtr pPoint = OdDbPoint::cast(pEntity)) {
        AddPoint(*pPoint);
    } else if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pEntity)) {
        // An arc is a circle with a start and an end angle.
        if (pCircle->normal().isZeroLength() || pCircle->radius() <= 0.0)
            return;
        Circular curve;
        const OdGeVector3d normal = pCircle->normal().normal();
        curve.center = pCircle->center();
        curve.radius = pCircle->radius();
        curve.xAxis = OdGeMatrix3d::arbitraryAxis(normal);
        curve.yAxis = normal.crossProduct(curve.xAxis);
        curve.sweep = kTwoPi;
        const OdDbArcPtr pArc = OdDbArc::cast(pEntity);
        if (pArc) {
            curve.startAngle = NormalizedAngle(pArc->startAngle());
            curve.sweep = NormalizedAngle(pArc->endAngle() - pArc->startAngle());
            if (curve.sweep <= 0.0)
                curve.sweep = kTwoPi;   // equal angles: the whole turn
        }
        AddCircular(curve, pArc != nullptr);
    }
}

std::optional<CTqOsnapCalculator::Snap> CTqOsnapCalculator::Result() const
{
    return m_best ? m_best : m_nearest;
}

void CTqOsnapCalculator::AddLine(const OdDbLine& line)
{
    const OdGePoint3d start = line.startPoint();
    const OdGePoint3d end = line.endPoint();
    const OdGeVector3d along = end - start;

    // The nearest point as the plan view shows the line.
    const double flatLength = along.x * along.x + along.y * along.y;
    double t = 0.0;
    if (flatLength > kLengthTolerance)
        t = std::clamp(((m_pick.x - start.x) * along.x + (m_pick.y - start.y) * along.y) / flatLength,
                       0.0, 1.0);
    const OdGePoint3d nearest = start + along * t;
    const bool bNear = ViewDistance(nearest) <= m_aperture;

    Offer(start, kEnd);
    Offer(end, kEnd);
    Offer(start + along * 0.5, kMid);
    if (along.lengthSqrd() > kLengthTolerance) {
        // The foot must lie on the segment itself, not on its extension.
        const double foot = (m_base - start).dotProduct(along) / along.lengthSqrd();
        if (foot >= -kEndTolerance && foot <= 1.0 + kEndTolerance)
            Offer(start + along * foot, kPerpendicular, bNear);
    }
    Offer(nearest, kNearest);
}

void CTqOsnapCalculator::AddPoint(const OdDbPoint& point)
{
    Offer(point.position(), kNode);
}

void CTqOsnapCalculator::AddCircular(const Circular& curve, bool bArc)
{
    const auto pointAt = [&](double angle) {
        return curve.center + curve.xAxis * (curve.radius * std::cos(angle))
               + curve.yAxis * (curve.radius * std::sin(angle));
    };
    const auto isOnCurve = [&](double angle) {
        const double fromStart = NormalizedAngle(angle - curve.startAngle);
        return fromStart <= curve.sweep + kEndTolerance || fromStart >= kTwoPi - kEndTolerance;
    };
    // The angle in the curve's plane of a point seen from the centre; none
    // when the point lies on the axis, where every angle is as good.
    const auto angleOf = [&](const OdGePoint3d& point) -> std::optional<double> {
        const OdGeVector3d offset = point - curve.center;
        const double u = offset.dotProduct(curve.xAxis);
        const double v = offset.dotProduct(curve.yAxis);
        if (u * u + v * v <= kLengthTolerance)
            return std::nullopt;
        return std::atan2(v, u);
    };

    const OdGePoint3d start = pointAt(curve.startAngle);
    const OdGePoint3d end = pointAt(curve.startAngle + curve.sweep);
    OdGePoint3d nearest = start;
    if (const std::optional<double> pickAngle = angleOf(m_pick)) {
        if (isOnCurve(*pickAngle))
            nearest = pointAt(*pickAngle);
        else
            nearest = ViewDistance(start) <= ViewDistance(end) ? start : end;
    }
    const bool bNear = ViewDistance(nearest) <= m_aperture;

    if (bArc) {
        Offer(start, kEnd);
        Offer(end, kEnd);
        Offer(pointAt(curve.startAngle + curve.sweep / 2.0), kMid);
    }
    Offer(curve.center, kCenter, bNear);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * kPi / 2.0;
        if (isOnCurve(angle))
            Offer(pointAt(angle), kQuadrant);
    }
    if (const std::optional<double> baseAngle = angleOf(m_base)) {
        for (const double angle : {*baseAngle, *baseAngle + kPi}) {
            if (isOnCurve(angle))
                Offer(pointAt(angle), kPerpendicular, bNear);
        }
    }
    Offer(nearest, kNearest);
}

bool CTqOsnapCalculator::IsOn(int mode) const
{
    return (m_nOsmode & CTqUtils::ConvertToOSMODE(kOffMode)) == 0
           && (m_nOsmode & CTqUtils::ConvertToOSMODE(mode)) != 0;
}

double CTqOsnapCalculator::ViewDistance(const OdGePoint3d& point) const
{
    return std::hypot(point.x - m_pick.x, point.y - m_pick.y);
}

void CTqOsnapCalculator::Offer(const OdGePoint3d& point, int mode, bool bObjectNear)
{
    if (!IsOn(mode))
        return;
    const double distance = ViewDistance(point);
    if (distance > m_aperture && !bObjectNear)
        return;
    std::optional<Snap>& best = mode == kNearest ? m_nearest : m_best;
    double& bestDistance = mode == kNearest ? m_nearestDistance : m_bestDistance;
    if (!best || distance < bestDistance) {
        best = Snap{point, mode};
        bestDistance = distance;
    }
}
