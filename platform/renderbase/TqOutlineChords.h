#pragma once

// How finely the outline breaks curves into chords.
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
};
