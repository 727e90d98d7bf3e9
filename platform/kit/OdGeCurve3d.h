#pragma once

#include "TqExport.h"

#include "OdGeExtents3d.h"
#include "OdGePoint3d.h"

// The kinds of geometry object the kit knows, as type() answers them. The
// numbers are the ones files and hooks exchange; only the curves the kit
// has classes for are listed.
namespace OdGe {
enum EntityId
{
    kCircArc3d = 19,
    kEllipArc3d = 21,
    kLineSeg3d = 23,
    kLine3d = 24,
    kRay3d = 25,
    kNurbCurve3d = 42,
};
} // namespace OdGe

// A 3D curve given by a parameter running from startParam() to endParam();
// only lines and rays run without end (an infinite parameter), the others
// are bounded. Plain values: copying a curve copies its geometry.
class TQ_EXPORT OdGeCurve3d
{
public:
    virtual ~OdGeCurve3d() = default;

    virtual OdGe::EntityId type() const = 0;
    bool isKindOf(OdGe::EntityId id) const { return type() == id; }

    virtual double startParam() const = 0;
    virtual double endParam() const = 0;
    virtual OdGePoint3d evalPoint(double param) const = 0;
    OdGePoint3d startPoint() const { return evalPoint(startParam()); }
    OdGePoint3d endPoint() const { return evalPoint(endParam()); }

    // The box around the curve between its ends, from its exact shape (of
    // an endless one, as far as a box goes).
    virtual OdGeExtents3d boundingBox() const = 0;
};
