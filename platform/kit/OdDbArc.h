#pragma once

#include "TqExport.h"

#include "OdDbCircle.h"
#include "OdDbKeptGroups.h"

// An arc of a circle, counter-clockwise from the start to the end angle
// (radians, from the x axis of the plane).
class TQ_EXPORT OdDbArc : public OdDbCircle
{
    ODRX_DECLARE_MEMBERS(OdDbArc);

public:
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double value);
    double endAngle() const { return m_endAngle; }
    void setEndAngle(double value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes only; a mirror swaps the ends, so the arc
    // still runs counter-clockwise about its normal.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    OdDbKeptGroups m_kept;                  // groups of its subclass it has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbArcPtr = OdSmartPtr<OdDbArc>;
