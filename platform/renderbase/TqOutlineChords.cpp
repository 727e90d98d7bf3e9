#include "TqOutlineChords.h"

#include <kit/OdDbGeomExtents.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// A radius of this many chord errors and more gets the round minimum; the
// minimum falls towards the tiny one below it, in proportion.
constexpr double kRoundRadius = 16.0;

} // namespace

int CTqOutlineChords::Count(double sweep, double radius, double chordError)
{
    int minimum = kMinChordsPerTurn;
    if (chordError > 0.0 && radius < kRoundRadius * chordError) {
        minimum = std::max(kMinChordsPerTinyTurn,
                           static_cast<int>(kMinChordsPerTurn * radius / (kRoundRadius * chordError)));
    }
    double step = kTwoPi / minimum;
    if (chordError > 0.0 && chordError < radius)
        step = std::min(step, 2.0 * std::acos(1.0 - chordError / radius));
    step = std::max(step, kTwoPi / kMaxChordsPerTurn);
    // A sweep of a whole number of steps must not gain a chord by rounding.
    constexpr double kRounding = 1e-9;
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step - kRounding)));
}

CTqOutlineChords::BulgeArc CTqOutlineChords::Bulge(const OdGePoint2d& from, const OdGePoint2d& to,
                                                   double bulge)
{
    // The kit gives every arc counter-clockwise: a clockwise one from its
    // other end.
    const OdDbGeomExtents::BulgeArc arc = OdDbGeomExtents::bulgeArc(from, to, bulge);
    BulgeArc result;
    result.center = OdGePoint2d(arc.cx, arc.cy);
    result.radius = arc.radius;
    result.start = bulge > 0.0 ? arc.from : arc.from + arc.sweep;
    result.sweep = bulge > 0.0 ? arc.sweep : -arc.sweep;
    return result;
}
