#include "TqOutlineSpline.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Halving a piece of a curve stops here: 2^10 chords per piece at most.
constexpr int kMaxDepth = 10;
// ... and a piece is always halved this often, so that a piece whose
// middle lies on its chord by chance (an S) is not taken as straight.
constexpr int kMinDepth = 2;

struct CPoint4
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};

// Appends the points of curve(t) for t from a (excluded) to b, halving
// while the middle of a piece strays from its chord by more than the error.
void Subdivide(const std::function<OdGePoint3d(double)>& curve, double a, const OdGePoint3d& pa,
               double b, const OdGePoint3d& pb, double chordError, int depth,
               std::vector<OdGePoint3d>& points)
{
    const double middle = (a + b) / 2.0;
    const OdGePoint3d pm = curve(middle);
    if (depth >= kMaxDepth) {
        points.push_back(pb);
        return;
    }
    if (depth >= kMinDepth) {
        const OdGeVector3d chord = pb - pa;
        const double length = chord.length();
        const OdGeVector3d offset = pm - pa;
        double distance = offset.length();
        if (length > 0.0)
            distance = offset.crossProduct(chord).length() / length;
        if (distance <= chordError) {
            points.push_back(pb);
            return;
        }
    }
    Subdivide(curve, a, pa, middle, pm, chordError, depth + 1, points);
    Subdivide(curve, middle, pm, b, pb, chordError, depth + 1, points);
}

} // namespace

std::vector<OdGePoint3d> CTqOutlineSpline::Nurbs(int degree, const std::vector<double>& knotsIn,
                                                 const std::vector<OdGePoint3d>& controlPoints,
                                                 const std::vector<double>& weights,
                                                 double chordError)
{
    const int count = static_cast<int>(controlPoints.size());
    if (count == 0)
        return {};
    if (count == 1)
        return {controlPoints.front()};
    const int p = std::max(1, std::min(degree, count - 1));
    std::vector<double> knots = knotsIn;
    if (static_cast<int>(knots.size()) != count + p + 1 || p != degree) {
        // Clamped and uniform: what a curve without (usable) knots means.
        knots.assign(static_cast<std::size_t>(count + p + 1), 0.0);
        for (int i = 0; i < static_cast<int>(knots.size()); ++i)
            knots[i] = std::min(std::max(i - p, 0), count - p);
    }
    const bool bRational = static_cast<int>(weights.size()) == count;
    std::vector<CPoint4> homogeneous(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double w = bRational && weights[i] > 0.0 ? weights[i] : 1.0;
        homogeneous[i] = {controlPoints[i].x * w, controlPoints[i].y * w, controlPoints[i].z * w, w};
    }
    std::vector<CPoint4> work(static_cast<std::size_t>(p + 1));
    // de Boor's algorithm in the span holding t.
    const auto curve = [&](double t) {
        int span = p;
        while (span < count - 1 && t >= knots[span + 1])
            ++span;
        for (int j = 0; j <= p; ++j)
            work[j] = homogeneous[span - p + j];
        for (int r = 1; r <= p; ++r) {
            for (int j = p; j >= r; --j) {
                const int i = span - p + j;
                const double denominator = knots[i + p + 1 - r] - knots[i];
                const double alpha = denominator > 0.0 ? (t - knots[i]) / denominator : 0.0;
                CPoint4& a = work[j];
                const CPoint4& b = work[j - 1];
                a.x = (1.0 - alpha) * b.x + alpha * a.x;
                a.y = (1.0 - alpha) * b.y + alpha * a.y;
                a.z = (1.0 - alpha) * b.z + alpha * a.z;
                a.w = (1.0 - alpha) * b.w + alpha * a.w;
            }
        }
        const CPoint4& result = work[p];
        const double w = result.w != 0.0 ? result.w : 1.0;
        return OdGePoint3d(result.x / w, result.y / w, result.z / w);
    };
    std::vector<OdGePoint3d> points;
    points.reserve(static_cast<std::size_t>(count) * 8);
    const double first = knots[p];
    const double last = knots[count];
    points.push_back(curve(first));
    // Piece by piece between distinct knots: the curve is smooth within each.
    for (int span = p; span < count; ++span) {
        const double a = std::max(knots[span], first);
        const double b = std::min(knots[span + 1], last);
        if (!(b > a))
            continue;
        Subdivide(curve, a, points.back(), b, curve(b), chordError, 0, points);
    }
    return points;
}

std::vector<OdGePoint3d> CTqOutlineSpline::ThroughPoints(const std::vector<OdGePoint3d>& fitIn,
                                                         bool bClosed,
                                                         const OdGeVector3d& startTangent,
                                                         const OdGeVector3d& endTangent,
                                                         double chordError)
{
    std::vector<OdGePoint3d> fit;
    fit.reserve(fitIn.size() + 1);
    for (const OdGePoint3d& point : fitIn) {
        if (fit.empty() || !point.isEqualTo(fit.back()))
            fit.push_back(point);
    }
    if (bClosed && fit.size() > 2 && fit.front().isEqualTo(fit.back()))
        fit.pop_back();
    const int count = static_cast<int>(fit.size());
    if (count < 3 && !(count == 2 && (!startTangent.isZeroLength() || !endTangent.isZeroLength())))
        return fit;
    const auto at = [&](int i) {
        return bClosed ? fit[(i % count + count) % count] : fit[std::min(std::max(i, 0), count - 1)];
    };
    // Unit tangents at the fit points.
    std::vector<OdGeVector3d> tangents(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        OdGeVector3d before = at(i) - at(i - 1);
        OdGeVector3d after = at(i + 1) - at(i);
        if (!bClosed && i == 0)
            before = after;
        if (!bClosed && i == count - 1)
            after = before;
        const double lb = before.length();
        const double la = after.length();
        // Weighted so that the shorter chord bends the tangent more.
        OdGeVector3d tangent = (lb > 0.0 ? before / lb : before) * la
                               + (la > 0.0 ? after / la : after) * lb;
        tangents[i] = tangent.isZeroLength() ? after : tangent.normal();
    }
    if (!bClosed && count > 2) {
        // The ends bend like a free end (the chord mirrored about the
        // neighbour's tangent) unless a tangent is given.
        const OdGeVector3d first = (fit[1] - fit[0]).normal();
        tangents[0] = (first * 2.0 * first.dotProduct(tangents[1]) - tangents[1]).normal();
        const OdGeVector3d last = (fit[count - 1] - fit[count - 2]).normal();
        tangents[count - 1] =
            (last * 2.0 * last.dotProduct(tangents[count - 2]) - tangents[count - 2]).normal();
    }
    if (!startTangent.isZeroLength())
        tangents[0] = startTangent.normal();
    if (!endTangent.isZeroLength())
        tangents[count - 1] = endTangent.normal();
    std::vector<OdGePoint3d> points;
    points.reserve(static_cast<std::size_t>(count) * 8);
    points.push_back(fit[0]);
    const int pieces = bClosed ? count : count - 1;
    for (int i = 0; i < pieces; ++i) {
        const OdGePoint3d p0 = at(i);
        const OdGePoint3d p3 = at(i + 1);
        const double third = p0.distanceTo(p3) / 3.0;
        const OdGePoint3d p1 = p0 + tangents[i] * third;
        const OdGePoint3d p2 = p3 - tangents[(i + 1) % count] * third;
        const auto bezier = [&](double t) {
            const double s = 1.0 - t;
            return OdGePoint3d(
                s * s * s * p0.x + 3 * s * s * t * p1.x + 3 * s * t * t * p2.x + t * t * t * p3.x,
                s * s * s * p0.y + 3 * s * s * t * p1.y + 3 * s * t * t * p2.y + t * t * t * p3.y,
                s * s * s * p0.z + 3 * s * s * t * p1.z + 3 * s * t * t * p2.z + t * t * t * p3.z);
        };
        Subdivide(bezier, 0.0, p0, 1.0, p3, chordError, 0, points);
    }
    return points;
}
