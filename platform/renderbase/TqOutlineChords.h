#pragma once

#include <kit/OdGePoint2d.h>

#include <cmath>

// How finely the outline breaks curves into chords, and the points of the
// chords along an arc.
class CTqOutlineChords
{
public:
    // A full turn never takes more chords than this, however fine the
    // caller asks: a huge circle seen from far off must not cost millions
    // of points.
    static constexpr int kMaxChordsPerTurn = 4096;
    // A curve well above the chord error takes at least this many per turn,
    // so that it looks round ...
    static constexpr int kMinChordsPerTurn = 16;
    // ... and a tiny one (a circle a pixel or two across) no fewer than
    // this: a closed curve still encloses its area.
    static constexpr int kMinChordsPerTinyTurn = 4;

    // How many chords a sweep (radians) of a curve of this radius takes
    // when a chord may stray chordError from it (same units).
    static int Count(double sweep, double radius, double chordError);

    // Hands add, in order, the chords + 1 points center + cos(t) u +
    // sin(t) v for t from start over sweep (negative: clockwise) in equal
    // steps. It turns by the step one chord at a time instead of taking a
    // sine and cosine for each point: the drift over the most chords a turn
    // takes stays far below any chord error, and the last point is exact,
    // so that it meets what follows.
    template <class Point, class Vector, class Add>
    static void ArcPoints(const Point& center, const Vector& u, const Vector& v, double start,
                          double sweep, int chords, const Add& add)
    {
        const double step = sweep / chords;
        const double stepCos = std::cos(step);
        const double stepSin = std::sin(step);
        double cosine = std::cos(start);
        double sine = std::sin(start);
        for (int i = 0; i < chords; ++i) {
            add(center + u * cosine + v * sine);
            const double turned = cosine * stepCos - sine * stepSin;
            sine = sine * stepCos + cosine * stepSin;
            cosine = turned;
        }
        const double end = start + sweep;
        add(center + u * std::cos(end) + v * std::sin(end));
    }

    // The arc a bulge stands for between two points, run from the first to
    // the second: its centre and radius, the angle at the first point and
    // the sweep (negative: clockwise).
    struct BulgeArc
    {
        OdGePoint2d center;
        double radius = 0.0;
        double start = 0.0;
        double sweep = 0.0;
    };
    static BulgeArc Bulge(const OdGePoint2d& from, const OdGePoint2d& to, double bulge);
};
