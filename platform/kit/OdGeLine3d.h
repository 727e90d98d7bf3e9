#pragma once

#include "TqExport.h"

#include "OdGeLinearEnt3d.h"

#include <limits>

// An endless straight line through a point along a direction of some
// length (not zero); its parameter runs over all numbers. The set,
// closestPointTo, isOn and paramOf below are the installed geometry hook's
// answers, else the kit's (CTqGeExtension).
class TQ_EXPORT OdGeLine3d : public OdGeLinearEnt3d
{
public:
    // The x axis.
    OdGeLine3d() = default;
    // A zero direction throws OdError(eInvalidInput).
    OdGeLine3d(const OdGePoint3d& point, const OdGeVector3d& direction);

    OdGeLine3d& set(const OdGePoint3d& point, const OdGeVector3d& direction);

    OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;

    OdGe::EntityId type() const override { return OdGe::kLine3d; }
    double startParam() const override { return -std::numeric_limits<double>::infinity(); }
    double endParam() const override { return std::numeric_limits<double>::infinity(); }
    OdGeExtents3d boundingBox() const override { return boxBetween(startParam(), endParam()); }
};
