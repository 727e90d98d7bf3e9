#pragma once

#include "TqExport.h"

#include "OdGeCurve3d.h"

#include <vector>

// A NURBS curve: degree, control points, a knot vector of control count +
// degree + 1 non-decreasing values and, for a rational curve, one weight
// above zero per control point (none: every weight 1). The parameter runs
// from knot[degree] to knot[control count]. isValid() tells whether the
// data make a curve; evalPoint of an invalid one answers the origin.
class TQ_EXPORT OdGeNurbCurve3d : public OdGeCurve3d
{
public:
    OdGeNurbCurve3d() = default;
    OdGeNurbCurve3d(int degree, const std::vector<OdGePoint3d>& controlPoints, const std::vector<double>& knots,
                    const std::vector<double>& weights = std::vector<double>());

    bool isValid() const;
    int degree() const { return m_degree; }
    const std::vector<OdGePoint3d>& controlPoints() const { return m_controlPoints; }
    const std::vector<double>& knots() const { return m_knots; }
    // The knot values that bound the spans the curve is made of, in order,
    // each once, from startParam to endParam.
    std::vector<double> spanBreaks() const;

    OdGe::EntityId type() const override { return OdGe::kNurbCurve3d; }
    double startParam() const override;
    double endParam() const override;
    OdGePoint3d evalPoint(double param) const override;
    // The box of the control points: the curve stays within their hull.
    OdGeExtents3d boundingBox() const override;

private:
    int m_degree = 0;
    std::vector<OdGePoint3d> m_controlPoints;
    std::vector<double> m_knots;
    std::vector<double> m_weights;
};
