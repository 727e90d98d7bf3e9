#pragma once

#include "TqExport.h"

#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeTol.h"
#include "OdGeVector3d.h"

class OdGeEllipArc2d;
class OdGeEllipArc3d;

// The geometry hook of this kit build: curve computations the host may
// answer its own way. Each operation's default is the kit's own answer. The
// host owns the object and installs it with SetTqGeExtension for the time
// the kit runs.
//
// TODO(kit): the operations on arcs, lines, rays and spheres (set, closest
// point, intersections, parameters), with those curve classes.
class TQ_EXPORT CTqGeExtension
{
public:
    virtual ~CTqGeExtension() = 0;

    // Perimeter of an ellipse with these semi-axes (Ramanujan's second
    // approximation; exact for a circle). Negative radii count by size.
    virtual double ellipsePerimeter(double majorRadius, double minorRadius) const;
    // Length of the elliptic arc between its start and end angles. The
    // kit's answer adds up chords of the arc, fine enough for drawing.
    virtual double ellipsePerimeter(const OdGeEllipArc3d& arc) const;

    // The point of a circle nearest to point. In 3D the circle lies in the
    // plane through center normal to normal; a point on the axis (every
    // circle point is as near) answers the circle point along the plane's
    // first axis. A zero radius answers the center.
    virtual OdGePoint2d _closestPointOnCircle(const OdGePoint2d& center, double radius,
                                              const OdGePoint2d& point) const;
    virtual OdGePoint3d _closestPointOnCircle(const OdGePoint3d& center,
                                              const OdGeVector3d& normal, double radius,
                                              const OdGePoint3d& point) const;

    // The point of the elliptic arc (not extended beyond its ends) nearest
    // to point, in closest; false when none was found. The kit's answer is
    // the nearest of points taken every degree along the arc and its ends.
    virtual bool getClosestPointTo(const OdGeEllipArc3d& arc, const OdGePoint3d& point,
                                   OdGePoint3d& closest, const OdGeTol& tol) const;
    virtual bool getClosestPointTo(const OdGeEllipArc2d& arc, const OdGePoint2d& point,
                                   OdGePoint2d& closest, const OdGeTol& tol) const;
};

// The installed hook, not owned by the kit; null removes it.
TQ_EXPORT void SetTqGeExtension(CTqGeExtension* pExtension);
TQ_EXPORT CTqGeExtension* GetTqGeExtension();
// Whom the kit's geometry classes ask: the installed hook, else one
// instance of the base class that lives as long as the process, so the
// kit's own answers are written once, in the base.
TQ_EXPORT const CTqGeExtension& TqGeExtensionOrKit();
