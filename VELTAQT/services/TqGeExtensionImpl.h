#pragma once

#include <kit/TqExport.h>

#include <kit/TqGeExtension.h>

// The program's geometry hook, installed while the kit runs: the length of
// an elliptic arc by the elliptic integral, and the nearest points of
// elliptic arcs by the kernel's curve routines. No state of its own.
class TQ_EXPORT CTqGeExtensionImpl : public CTqGeExtension
{
public:
    using CTqGeExtension::ellipsePerimeter;

    // The length between the arc's start and end angles, whichever comes
    // first: a E(phi, k) with k the eccentricity, by the incomplete elliptic
    // integral of the second kind. An arc whose minor radius is the longer
    // is measured along that one, where the integral is real.
    double ellipsePerimeter(const OdGeEllipArc3d& arc) const override;

    // The nearest point of the arc within its ends (the kernel's answer).
    bool getClosestPointTo(const OdGeEllipArc3d& arc, const OdGePoint3d& point, OdGePoint3d& closest,
                           const OdGeTol& tol) const override;
    bool getClosestPointTo(const OdGeEllipArc2d& arc, const OdGePoint2d& point, OdGePoint2d& closest,
                           const OdGeTol& tol) const override;
};
