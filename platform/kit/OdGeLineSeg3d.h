#pragma once

#include "TqExport.h"

#include "OdGeLinearEnt3d.h"

// The straight segment from startPoint to endPoint: its direction is the
// end less the start, and its parameter runs from 0 at the start to 1 at
// the end. The set, closestPointTo, isOn, paramOf and checkInterval below
// are the installed geometry hook's answers, else the kit's
// (CTqGeExtension).
class TQ_EXPORT OdGeLineSeg3d : public OdGeLinearEnt3d
{
public:
    // From the origin to the origin.
    OdGeLineSeg3d()
        : OdGeLinearEnt3d(OdGePoint3d::kOrigin, OdGeVector3d::kIdentity)
    {
    }
    OdGeLineSeg3d(const OdGePoint3d& start, const OdGePoint3d& end)
        : OdGeLinearEnt3d(start, end - start)
        , m_end(end)
    {
    }

    OdGeLineSeg3d& set(const OdGePoint3d& start, const OdGePoint3d& end);

    OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
    bool checkInterval(double param) const;
    bool checkIntervalEx(double param, const OdGeTol& tol = OdGeContext::gTol) const;

    OdGe::EntityId type() const override { return OdGe::kLineSeg3d; }
    double startParam() const override { return 0.0; }
    double endParam() const override { return 1.0; }
    OdGeExtents3d boundingBox() const override;

private:
    // The end as given besides the direction, so the box holds it exactly.
    OdGePoint3d m_end;

    friend class CTqGeExtension;
};
