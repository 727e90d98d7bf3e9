#include "TqOutlineHatch.h"

#include "TqOutlineChords.h"
#include "TqOutlineSpline.h"

#include <kit/OdDbGeomExtents.h>
#include <kit/OdDbHatch.h>
#include <kit/OdGeVector2d.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// The counter-clockwise sweep from start to end; equal angles, or all but
// equal (a circle's edge as a file rounds it), a whole turn.
double Sweep(double start, double end)
{
    const double sweep = OdDbGeomExtents::sweepOf(start, end);
    return sweep <= 1e-12 ? kTwoPi : sweep;
}

void AppendPoint(CTqOutlineHatch::Loop& loop, const OdGePoint2d& point)
{
    if (loop.empty() || !loop.back().isEqualTo(point))
        loop.push_back(point);
}

// center + cos(t) u + sin(t) v from start over sweep (negative: clockwise).
void AppendArc(CTqOutlineHatch::Loop& loop, const OdGePoint2d& center, const OdGeVector2d& u,
               const OdGeVector2d& v, double start, double sweep, double chordError)
{
    const double radius = std::max(u.length(), v.length());
    CTqOutlineChords::ArcPoints(center, u, v, start, sweep,
                                CTqOutlineChords::Count(sweep, radius, chordError),
                                [&loop](const OdGePoint2d& point) { AppendPoint(loop, point); });
}

void AppendBulge(CTqOutlineHatch::Loop& loop, const OdGePoint2d& from, const OdGePoint2d& to,
                 double bulge, double chordError)
{
    if (std::fabs(bulge) < 1e-12 || from.isEqualTo(to)) {
        AppendPoint(loop, to);
        return;
    }
    const CTqOutlineChords::BulgeArc arc = CTqOutlineChords::Bulge(from, to, bulge);
    AppendArc(loop, arc.center, OdGeVector2d(arc.radius, 0.0), OdGeVector2d(0.0, arc.radius),
              arc.start, arc.sweep, chordError);
}

void AppendEdge(CTqOutlineHatch::Loop& loop, const OdDbHatch::Edge& edge, double chordError)
{
    switch (edge.type) {
    case OdDbHatch::kLine:
        AppendPoint(loop, edge.point);
        AppendPoint(loop, edge.endPoint);
        break;
    case OdDbHatch::kCirArc:
    case OdDbHatch::kEllArc: {
        OdGeVector2d u(edge.radius, 0.0);
        OdGeVector2d v(0.0, edge.radius);
        if (edge.type == OdDbHatch::kEllArc) {
            u = edge.endPoint.asVector();
            v = u.perpVector() * edge.radius;
        }
        // Files give a clockwise edge's angles as seen from below: its
        // start lies at minus the start angle, and it runs clockwise.
        const double sweep = Sweep(edge.startAngle, edge.endAngle);
        if (edge.counterClockwise)
            AppendArc(loop, edge.point, u, v, edge.startAngle, sweep, chordError);
        else
            AppendArc(loop, edge.point, u, v, -edge.startAngle, -sweep, chordError);
        break;
    }
    case OdDbHatch::kSpline: {
        std::vector<OdGePoint3d> points;
        if (!edge.controlPoints.empty()) {
            std::vector<OdGePoint3d> controls;
            controls.reserve(edge.controlPoints.size());
            for (const OdGePoint2d& point : edge.controlPoints)
                controls.emplace_back(point.x, point.y, 0.0);
            points = CTqOutlineSpline::Nurbs(edge.degree, edge.knots, controls,
                                             edge.rational ? edge.weights : std::vector<double>(),
                                             chordError);
        } else {
            std::vector<OdGePoint3d> fit;
            for (const OdGePoint2d& point : edge.fitPoints)
                fit.emplace_back(point.x, point.y, 0.0);
            const auto tangent = [](bool bHas, const OdGePoint2d& value) {
                return bHas ? OdGeVector3d(value.x, value.y, 0.0) : OdGeVector3d();
            };
            points = CTqOutlineSpline::ThroughPoints(
                fit, false, tangent(edge.hasStartTangent, edge.startTangent),
                tangent(edge.hasEndTangent, edge.endTangent), chordError);
        }
        for (const OdGePoint3d& point : points)
            AppendPoint(loop, OdGePoint2d(point.x, point.y));
        break;
    }
    }
}

// Where the line of points p with p . normal == level crosses the loops,
// as positions along direction; sorted, so that pairs bound the inside.
void Crossings(const std::vector<CTqOutlineHatch::Loop>& loops, const OdGeVector2d& direction,
               const OdGeVector2d& normal, double level, std::vector<double>& result)
{
    result.clear();
    for (const CTqOutlineHatch::Loop& loop : loops) {
        const std::size_t count = loop.size();
        for (std::size_t i = 0; i < count; ++i) {
            const OdGePoint2d& a = loop[i];
            const OdGePoint2d& b = loop[(i + 1) % count];
            const double sa = a.asVector().dotProduct(normal) - level;
            const double sb = b.asVector().dotProduct(normal) - level;
            // Half-open, so that a vertex on the line counts once.
            if ((sa > 0.0) == (sb > 0.0))
                continue;
            const double t = sa / (sa - sb);
            result.push_back((a + (b - a) * t).asVector().dotProduct(direction));
        }
    }
    std::sort(result.begin(), result.end());
}

} // namespace

std::vector<CTqOutlineHatch::Loop> CTqOutlineHatch::Loops(const OdDbHatch& hatch,
                                                          double chordError)
{
    // The outer style hatches only between the external loops and the
    // outermost islands, the ignoring style all inside the external loops;
    // a writer that flags no loop so leaves every loop in.
    OdInt32 kept = ~0;
    if (hatch.hatchStyle() == OdDbHatch::kOuter)
        kept = OdDbHatch::kLoopExternal | OdDbHatch::kLoopOutermost;
    else if (hatch.hatchStyle() == OdDbHatch::kIgnore)
        kept = OdDbHatch::kLoopExternal;
    bool bAnyFlagged = false;
    for (int index = 0; index < hatch.numLoops(); ++index)
        bAnyFlagged = bAnyFlagged || (hatch.loopTypeAt(index) & kept) != 0;
    if (!bAnyFlagged)
        kept = ~0;
    std::vector<Loop> loops;
    loops.reserve(static_cast<std::size_t>(hatch.numLoops()));
    for (int index = 0; index < hatch.numLoops(); ++index) {
        const OdDbHatch::Loop& source = hatch.loopAt(index);
        if (kept != ~0 && !(source.type & kept))
            continue;
        Loop loop;
        if (source.type & OdDbHatch::kLoopPolyline) {
            const std::size_t count = source.vertices.size();
            loop.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                const OdGePoint2d& from = source.vertices[i];
                if (i == 0)
                    AppendPoint(loop, from);
                if (i + 1 == count && !source.closed)
                    break;
                const double bulge = i < source.bulges.size() ? source.bulges[i] : 0.0;
                AppendBulge(loop, from, source.vertices[(i + 1) % count], bulge, chordError);
            }
        } else {
            for (const OdDbHatch::Edge& edge : source.edges)
                AppendEdge(loop, edge, chordError);
        }
        // A loop always closes back on its first point.
        if (loop.size() > 1 && loop.front().isEqualTo(loop.back()))
            loop.pop_back();
        if (loop.size() > 2)
            loops.push_back(std::move(loop));
    }
    return loops;
}

bool CTqOutlineHatch::PatternStrokes(const OdDbHatch& hatch, const std::vector<Loop>& loops,
                                     double chordError, std::vector<Loop>& strokes)
{
    strokes.clear();
    if (loops.empty())
        return true;
    // How many lines each family takes across the loops, all told.
    struct CFamily
    {
        const OdDbHatch::PatternLine* pLine;
        OdGeVector2d direction;
        OdGeVector2d normal;
        double spacing;
        long long first;
        long long last;
    };
    std::vector<CFamily> families;
    long long total = 0;
    for (const OdDbHatch::PatternLine& line : hatch.patternLines()) {
        const double angle = line.angle;
        const OdGeVector2d direction(std::cos(angle), std::sin(angle));
        const OdGeVector2d normal = direction.perpVector();
        double spacing = line.offset.asVector().dotProduct(normal);
        if (std::fabs(spacing) <= chordError)
            return false;
        double low = 1e300;
        double high = -1e300;
        for (const Loop& loop : loops) {
            for (const OdGePoint2d& point : loop) {
                const double level = point.asVector().dotProduct(normal);
                low = std::min(low, level);
                high = std::max(high, level);
            }
        }
        const double base = line.basePoint.asVector().dotProduct(normal);
        double from = (low - base) / spacing;
        double to = (high - base) / spacing;
        if (from > to)
            std::swap(from, to);
        if (to - from > kMaxPatternLines)
            return false;
        const long long first = static_cast<long long>(std::ceil(from));
        const long long last = static_cast<long long>(std::floor(to));
        total += std::max(0LL, last - first + 1);
        if (total > kMaxPatternLines)
            return false;
        families.push_back({&line, direction, normal, spacing, first, last});
    }
    std::vector<double> crossings;
    long long dashes = 0;
    for (const CFamily& family : families) {
        const OdDbHatch::PatternLine& line = *family.pLine;
        double period = 0.0;
        for (double dash : line.dashes)
            period += std::fabs(dash);
        const bool bDashed = !line.dashes.empty() && period > 0.0;
        if (bDashed && period / line.dashes.size() < chordError / 4.0)
            return false;   // dashes far finer than a pixel: a fill
        for (long long k = family.first; k <= family.last; ++k) {
            // The line through the base point moved k offsets; its dashes
            // start at that point.
            const OdGePoint2d origin = line.basePoint + line.offset.asVector() * static_cast<double>(k);
            const double level = origin.asVector().dotProduct(family.normal);
            const double start = origin.asVector().dotProduct(family.direction);
            Crossings(loops, family.direction, family.normal, level, crossings);
            const auto at = [&](double along) {
                return origin + family.direction * (along - start);
            };
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const double in = crossings[i];
                const double out = crossings[i + 1];
                if (!(out > in))
                    continue;
                if (!bDashed) {
                    strokes.push_back({at(in), at(out)});
                    continue;
                }
                // Walk the dashes from the period before the inside begins.
                double position = start + std::floor((in - start) / period) * period;
                while (position < out) {
                    for (double dash : line.dashes) {
                        const double length = std::fabs(dash);
                        const double end = position + length;
                        const double from = std::max(position, in);
                        const double to = std::min(end, out);
                        const bool bDot = dash == 0.0 && position >= in && position <= out;
                        if (bDot || (dash > 0.0 && to > from)) {
                            if (++dashes > kMaxPatternDashes)
                                return false;
                            if (bDot)
                                strokes.push_back({at(position)});
                            else
                                strokes.push_back({at(from), at(to)});
                        }
                        position = end;
                        if (position >= out)
                            break;
                    }
                }
            }
        }
    }
    return true;
}
