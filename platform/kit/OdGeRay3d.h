#pragma once

#include "TqExport.h"

#include "OdGeLinearEnt3d.h"

#include <limits>

// A half line from its start point along a direction of some length (not
// zero); its parameter runs from 0 at the start without end. The set,
// closestPointTo, isOn, paramOf and checkInterval below are the installed
// geometry hook's answers, else the kit's (CTqGeExtension).
class TQ_EXPORT OdGeRay3d : public OdGeLinearEnt3d
{
public:
    // From the origin along the x axis.
    OdGeRay3d() = default;
    // A zero direction throws OdError(eInvalidInput).
    OdGeRay3d(const OdGePoint3d& start, const OdGeVector3d& direction);

    OdGeRay3d& set(const OdGePoint3d& start, const OdGeVector3d& direction);

    OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool checkInterval(double param) const;
    bool checkIntervalEx(double param, const OdGeTol& tol = OdGeContext::gTol) const;

    OdGe::EntityId type() const override { return OdGe::kRay3d; }
    double startParam() const override { return 0.0; }
    double endParam() const override { return std::numeric_limits<double>::infinity(); }
    OdGeExtents3d boundingBox() const override { return boxBetween(startParam(), endParam()); }
};
