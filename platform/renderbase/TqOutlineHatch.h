#pragma once

#include <kit/OdGePoint2d.h>

#include <vector>

class OdDbHatch;

// A hatch in the plane of its normal: its boundary loops as closed chains
// of points, and the lines of its pattern cut to the area the loops enclose
// by the even-odd rule, with the pattern's dashes.
class CTqOutlineHatch
{
public:
    using Loop = std::vector<OdGePoint2d>;

    // More pattern lines than this, or lines closer together than the
    // chord error, draw as a filled area instead: at that density they
    // would look filled anyway, at a cost of millions of strokes.
    static constexpr int kMaxPatternLines = 10000;
    // Dashes beyond this many also fill instead.
    static constexpr int kMaxPatternDashes = 200000;

    // The loops in the hatch's plane (x and y of its coordinate system),
    // curves broken into chords straying at most chordError; those its
    // style leaves out (islands of an outer or ignoring hatch) are not.
    static std::vector<Loop> Loops(const OdDbHatch& hatch, double chordError);

    // The strokes of the pattern inside the loops: two points a dash, one
    // a dot. False when the pattern is too dense to draw line by line.
    static bool PatternStrokes(const OdDbHatch& hatch, const std::vector<Loop>& loops,
                               double chordError, std::vector<Loop>& strokes);
};
