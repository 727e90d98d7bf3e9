#include "TqOutlineHitTest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using CPolyline = CTqEntityOutline::Polyline;

// Lengths below this count as touching: coordinates that agree to this
// much are the same point for a pick or a window edge.
constexpr double kTouch = 1e-9;

double Cross(const OdGePoint2d& origin, const OdGePoint2d& a, const OdGePoint2d& b)
{
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

double SegmentDistance(const OdGePoint2d& point, const OdGePoint2d& a, const OdGePoint2d& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0)
        t = std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(point.x - (a.x + dx * t), point.y - (a.y + dy * t));
}

// Whether the segments a-b and c-d meet, touching included.
bool SegmentsMeet(const OdGePoint2d& a, const OdGePoint2d& b, const OdGePoint2d& c,
                  const OdGePoint2d& d)
{
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    if (((d1 > kTouch && d2 < -kTouch) || (d1 < -kTouch && d2 > kTouch))
        && ((d3 > kTouch && d4 < -kTouch) || (d3 < -kTouch && d4 > kTouch)))
        return true;
    // Touching or collinear: some end lies on the other segment.
    return SegmentDistance(a, c, d) <= kTouch || SegmentDistance(b, c, d) <= kTouch
           || SegmentDistance(c, a, b) <= kTouch || SegmentDistance(d, a, b) <= kTouch;
}

// Even-odd rule; a point on the boundary may go either way, callers test
// the boundary themselves where it matters.
bool PointInPolygon(const OdGePoint2d& point, const std::vector<OdGePoint2d>& polygon)
{
    bool bInside = false;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const OdGePoint2d& a = polygon[i];
        const OdGePoint2d& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y)
            && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            bInside = !bInside;
    }
    return bInside;
}

bool OnBoundary(const OdGePoint2d& point, const std::vector<OdGePoint2d>& polygon)
{
    const std::size_t count = polygon.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        if (SegmentDistance(point, polygon[j], polygon[i]) <= kTouch)
            return true;
    }
    return false;
}

// Calls visit(a, b) for each segment of a closed (bClosed) or open chain of
// points, a lone point as a segment of no length; stops when visit returns
// true.
template <typename Visit>
bool AnySegment(const std::vector<OdGePoint2d>& points, bool bClosed, Visit visit)
{
    if (points.empty())
        return false;
    if (points.size() == 1)
        return visit(points[0], points[0]);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (visit(points[i], points[i + 1]))
            return true;
    }
    return bClosed && points.size() > 2 && visit(points.back(), points.front());
}

bool HasStrokes(const CTqEntityOutline::Leaf& leaf)
{
    return std::any_of(leaf.polylines.begin(), leaf.polylines.end(),
                       [](const CPolyline& polyline) { return !polyline.points.empty(); })
           || !leaf.areas.empty();
}

// Inside an area by the even-odd rule over all its loops (not in a hole).
bool InArea(const OdGePoint2d& point, const CTqEntityOutline::Area& area)
{
    bool bInside = false;
    for (const std::vector<OdGePoint2d>& loop : area.loops) {
        if (loop.size() > 2 && PointInPolygon(point, loop))
            bInside = !bInside;
    }
    return bInside;
}

} // namespace

CTqOutlineHitTest::CTqOutlineHitTest(Kind kind, std::vector<OdGePoint2d> points, double radius)
    : m_kind(kind)
    , m_points(std::move(points))
    , m_radius(radius)
{
}

CTqOutlineHitTest CTqOutlineHitTest::Pick(const OdGePoint2d& point, double radius)
{
    return CTqOutlineHitTest(kPick, {point}, std::max(radius, 0.0));
}

CTqOutlineHitTest CTqOutlineHitTest::Rectangle(Kind kind, const OdGePoint2d& first,
                                               const OdGePoint2d& second)
{
    const double left = std::min(first.x, second.x);
    const double right = std::max(first.x, second.x);
    const double bottom = std::min(first.y, second.y);
    const double top = std::max(first.y, second.y);
    return Polygon(kind, {OdGePoint2d(left, bottom), OdGePoint2d(right, bottom),
                          OdGePoint2d(right, top), OdGePoint2d(left, top)});
}

CTqOutlineHitTest CTqOutlineHitTest::Polygon(Kind kind, const std::vector<OdGePoint2d>& points)
{
    return CTqOutlineHitTest(kind == kCrossing ? kCrossing : kWindow, points, 0.0);
}

CTqOutlineHitTest CTqOutlineHitTest::Fence(const std::vector<OdGePoint2d>& points)
{
    return CTqOutlineHitTest(kFence, points, 0.0);
}

double CTqOutlineHitTest::Distance(const CTqEntityOutline::Leaf& leaf, const OdGePoint2d& point)
{
    double best = -1.0;
    const auto nearer = [&](const OdGePoint2d& a, const OdGePoint2d& b) {
        const double distance = SegmentDistance(point, a, b);
        if (best < 0.0 || distance < best)
            best = distance;
        return false;
    };
    for (const CPolyline& polyline : leaf.polylines) {
        if (polyline.bFilled && polyline.points.size() > 2
            && PointInPolygon(point, polyline.points))
            return 0.0;
        AnySegment(polyline.points, polyline.bClosed, nearer);
    }
    for (const CTqEntityOutline::Area& area : leaf.areas) {
        if (InArea(point, area))
            return 0.0;
        for (const std::vector<OdGePoint2d>& loop : area.loops)
            AnySegment(loop, true, nearer);
    }
    return best;
}

bool CTqOutlineHitTest::IsInside(const std::vector<OdGePoint2d>& points, bool bClosed) const
{
    if (m_points.size() < 3 || points.empty())
        return false;
    for (const OdGePoint2d& point : points) {
        if (!PointInPolygon(point, m_points) && !OnBoundary(point, m_points))
            return false;
    }
    // Every vertex inside a polygon that is not convex still lets a segment
    // leave it and come back: such a segment passes an edge properly.
    return !AnySegment(points, bClosed, [&](const OdGePoint2d& a, const OdGePoint2d& b) {
        return AnySegment(m_points, true, [&](const OdGePoint2d& c, const OdGePoint2d& d) {
            const double d1 = Cross(c, d, a);
            const double d2 = Cross(c, d, b);
            const double d3 = Cross(a, b, c);
            const double d4 = Cross(a, b, d);
            return ((d1 > kTouch && d2 < -kTouch) || (d1 < -kTouch && d2 > kTouch))
                   && ((d3 > kTouch && d4 < -kTouch) || (d3 < -kTouch && d4 > kTouch));
        });
    });
}

bool CTqOutlineHitTest::Crosses(const std::vector<OdGePoint2d>& points, bool bClosed,
                                bool bFilled) const
{
    const bool bArea = m_kind == kCrossing;
    if (bArea && m_points.size() < 3)
        return false;
    if (!bArea && m_points.size() < 2)
        return false;
    if (points.empty())
        return false;
    if (bArea && PointInPolygon(points.front(), m_points))
        return true;
    // An area or fence wholly within a filled box still touches what the
    // box stands for.
    if (bFilled && points.size() > 2 && PointInPolygon(m_points.front(), points))
        return true;
    return AnySegment(points, bClosed, [&](const OdGePoint2d& a, const OdGePoint2d& b) {
        return AnySegment(m_points, bArea, [&](const OdGePoint2d& c, const OdGePoint2d& d) {
            return SegmentsMeet(a, b, c, d);
        });
    });
}

bool CTqOutlineHitTest::HitsLeaf(const CTqEntityOutline::Leaf& leaf) const
{
    if (!HasStrokes(leaf))
        return false;
    switch (m_kind) {
    case kPick: {
        const double distance = Distance(leaf, m_points.front());
        return distance >= 0.0 && distance <= m_radius + kTouch;
    }
    case kWindow:
        return std::all_of(leaf.polylines.begin(), leaf.polylines.end(),
                           [this](const CPolyline& polyline) {
                               return polyline.points.empty()
                                      || IsInside(polyline.points, polyline.bClosed);
                           })
               && std::all_of(leaf.areas.begin(), leaf.areas.end(), [this](const auto& area) {
                      // An area lies inside where all its loops do.
                      return std::all_of(area.loops.begin(), area.loops.end(),
                                         [this](const std::vector<OdGePoint2d>& loop) {
                                             return loop.empty() || IsInside(loop, true);
                                         });
                  });
    case kCrossing:
    case kFence:
        return std::any_of(leaf.polylines.begin(), leaf.polylines.end(),
                           [this](const CPolyline& polyline) {
                               return Crosses(polyline.points, polyline.bClosed,
                                              polyline.bFilled);
                           })
               || std::any_of(leaf.areas.begin(), leaf.areas.end(), [this](const auto& area) {
                      // A crossing window or fence wholly over the inside
                      // touches the area too.
                      return (!m_points.empty() && InArea(m_points.front(), area))
                             || std::any_of(area.loops.begin(), area.loops.end(),
                                            [this](const std::vector<OdGePoint2d>& loop) {
                                                return Crosses(loop, true, false);
                                            });
                  });
    }
    return false;
}

bool CTqOutlineHitTest::Hits(const CTqEntityOutline& outline) const
{
    const std::vector<CTqEntityOutline::Leaf>& leaves = outline.Leaves();
    if (m_kind != kWindow)
        return std::any_of(leaves.begin(), leaves.end(),
                           [this](const CTqEntityOutline::Leaf& leaf) { return HitsLeaf(leaf); });
    bool bAny = false;
    for (const CTqEntityOutline::Leaf& leaf : leaves) {
        if (!HasStrokes(leaf))
            continue;
        if (!HitsLeaf(leaf))
            return false;
        bAny = true;
    }
    return bAny;
}

std::vector<int> CTqOutlineHitTest::LeavesHit(const CTqEntityOutline& outline) const
{
    std::vector<int> hits;
    const std::vector<CTqEntityOutline::Leaf>& leaves = outline.Leaves();
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        if (HitsLeaf(leaves[i]))
            hits.push_back(static_cast<int>(i));
    }
    return hits;
}
