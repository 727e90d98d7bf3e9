#pragma once

#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

#include <vector>

// Smooth curves as chords: NURBS curves from their control data, and
// curves through fit points alone. The chord error is in the curve's own
// units; the number of chords stays bounded whatever it is.
class CTqOutlineSpline
{
public:
    // The NURBS curve of the degree over its knots (none: clamped and
    // uniform), control points and weights (none: all 1), from the first
    // to the last knot of its domain.
    static std::vector<OdGePoint3d> Nurbs(int degree, const std::vector<double>& knots,
                                          const std::vector<OdGePoint3d>& controlPoints,
                                          const std::vector<double>& weights, double chordError);

    // A curve through every fit point: cubic pieces between neighbours
    // whose tangents follow the neighbours on either side (Catmull-Rom,
    // scaled by the lengths of the chords so that uneven spacing does not
    // loop), or the tangents given at the ends (zero: none given). A
    // closed curve runs back to the first point smoothly.
    static std::vector<OdGePoint3d> ThroughPoints(const std::vector<OdGePoint3d>& fitPoints,
                                                  bool bClosed, const OdGeVector3d& startTangent,
                                                  const OdGeVector3d& endTangent,
                                                  double chordError);
};
