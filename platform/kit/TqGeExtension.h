#pragma once

#include "TqExport.h"

#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeTol.h"
#include "OdGeVector3d.h"

class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeLine3d;
class OdGeLineSeg3d;
class OdGeLinearEnt3d;
class OdGeRay3d;
class OdGeSphere;

// The geometry hook of this kit build: curve computations the host may
// answer its own way. Each operation's default is the kit's own answer. The
// host owns the object and installs it with SetTqGeExtension for the time
// the kit runs.
class TQ_EXPORT CTqGeExtension
{
public:
    virtual ~CTqGeExtension() = 0;

    // The curve operations of the kit's geometry classes: each class's
    // methods of these names ask the installed hook, else these bodies
    // (TqGeExtensionOrKit), so a host may answer any of them its own way.
    // The bodies call nothing of the classes that asks a hook back.
    //
    // Parameters: a linear entity's is the multiple of its direction from
    // its point, any number for a line, from 0 for a ray, 0 (start) to 1
    // (end) for a segment. An arc's is the angle in radians about its
    // normal from its reference axis (the major axis of an elliptic arc),
    // between its start and end angles. tol.equalPoint() is how far a point
    // may lie from a curve and still be on it; at an interval's end it is
    // the distance along the curve the parameter may go past the end.
    //
    // set: stores the defining values as each class keeps them (unit
    // normal and axes made square to each other for arcs; a line's or a
    // ray's direction must not be zero: OdError(eInvalidInput)).
    virtual void set(OdGeCircArc3d& arc, const OdGePoint3d& center, const OdGeVector3d& normal,
                     const OdGeVector3d& refVec, double radius, double startAng, double endAng) const;
    virtual void set(OdGeEllipArc3d& arc, const OdGePoint3d& center, const OdGeVector3d& majorAxis,
                     const OdGeVector3d& minorAxis, double majorRadius, double minorRadius, double startAng,
                     double endAng) const;
    virtual void set(OdGeLine3d& line, const OdGePoint3d& point, const OdGeVector3d& direction) const;
    virtual void set(OdGeLineSeg3d& segment, const OdGePoint3d& start, const OdGePoint3d& end) const;
    virtual void set(OdGeRay3d& ray, const OdGePoint3d& start, const OdGeVector3d& direction) const;
    virtual void set(OdGeSphere& sphere, const OdGePoint3d& center, double radius) const;
    // closestPointTo: the point of the entity, within its interval, nearest
    // to point. A point every curve point is as near to (an arc's axis, a
    // sphere's centre) answers the arc's start, the sphere's point along x.
    virtual OdGePoint3d closestPointTo(const OdGeCircArc3d& arc, const OdGePoint3d& point,
                                       const OdGeTol& tol) const;
    virtual OdGePoint3d closestPointTo(const OdGeLine3d& line, const OdGePoint3d& point,
                                       const OdGeTol& tol) const;
    virtual OdGePoint3d closestPointTo(const OdGeLineSeg3d& segment, const OdGePoint3d& point,
                                       const OdGeTol& tol) const;
    virtual OdGePoint3d closestPointTo(const OdGeRay3d& ray, const OdGePoint3d& point,
                                       const OdGeTol& tol) const;
    virtual OdGePoint3d closestPointTo(const OdGeSphere& sphere, const OdGePoint3d& point,
                                       const OdGeTol& tol) const;
    // intersectWith: where two entities meet within both their intervals.
    // Two linear ones meet at one point or not at all (parallel ones never:
    // they meet nowhere or all along). An arc or a sphere meets a linear
    // one in count 0 to 2 points, p1 before p2 along the linear one's
    // direction; within tol of touching counts once. False when none.
    virtual bool intersectWith(const OdGeLinearEnt3d& line, const OdGeLinearEnt3d& other, OdGePoint3d& point,
                               const OdGeTol& tol) const;
    virtual bool intersectWith(const OdGeCircArc3d& arc, const OdGeLinearEnt3d& line, int& count,
                               OdGePoint3d& p1, OdGePoint3d& p2, const OdGeTol& tol) const;
    virtual bool intersectWith(const OdGeSphere& sphere, const OdGeLinearEnt3d& line, int& count,
                               OdGePoint3d& p1, OdGePoint3d& p2, const OdGeTol& tol) const;
    // isOn: whether point lies within tol of the entity, within its
    // interval (of a sphere: of its surface).
    virtual bool isOn(const OdGeCircArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual bool isOn(const OdGeEllipArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual bool isOn(const OdGeLine3d& line, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual bool isOn(const OdGeLineSeg3d& segment, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual bool isOn(const OdGeRay3d& ray, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual bool isOn(const OdGeSphere& sphere, const OdGePoint3d& point, const OdGeTol& tol) const;
    // paramOf: the parameter of the entity's point that point stands for:
    // its foot on a linear entity's line (outside the interval too); on an
    // arc the angle of its direction from the centre (scaled to a circle
    // for an elliptic arc), taken within the sweep when it falls there,
    // else a turn up or down to lie next to the nearer end.
    virtual double paramOf(const OdGeCircArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual double paramOf(const OdGeEllipArc3d& arc, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual double paramOf(const OdGeLine3d& line, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual double paramOf(const OdGeLineSeg3d& segment, const OdGePoint3d& point, const OdGeTol& tol) const;
    virtual double paramOf(const OdGeRay3d& ray, const OdGePoint3d& point, const OdGeTol& tol) const;
    // checkInterval: whether param lies within the entity's interval, ends
    // included, exactly; checkIntervalEx: or past an end by no more than
    // moves the point tol.equalPoint() along the curve.
    virtual bool checkInterval(const OdGeCircArc3d& arc, double param) const;
    virtual bool checkInterval(const OdGeEllipArc3d& arc, double param) const;
    virtual bool checkInterval(const OdGeLineSeg3d& segment, double param) const;
    virtual bool checkInterval(const OdGeRay3d& ray, double param) const;
    virtual bool checkIntervalEx(const OdGeCircArc3d& arc, double param, const OdGeTol& tol) const;
    virtual bool checkIntervalEx(const OdGeEllipArc3d& arc, double param, const OdGeTol& tol) const;
    virtual bool checkIntervalEx(const OdGeLineSeg3d& segment, double param, const OdGeTol& tol) const;
    virtual bool checkIntervalEx(const OdGeRay3d& ray, double param, const OdGeTol& tol) const;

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
