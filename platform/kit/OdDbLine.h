#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// A line segment from a start to an end point, with a thickness along its
// normal.
class TQ_EXPORT OdDbLine : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDbLine);

public:
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    OdGePoint3d startPoint() const { return m_startPoint; }
    void setStartPoint(const OdGePoint3d& value);
    OdGePoint3d endPoint() const { return m_endPoint; }
    void setEndPoint(const OdGePoint3d& value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Any affine map: the thickness runs along where the normal goes.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    double m_thickness = 0.0;
    OdGePoint3d m_startPoint;
    OdGePoint3d m_endPoint;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdDbKeptGroups m_kept;                  // groups of its subclass it has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbLinePtr = OdSmartPtr<OdDbLine>;
