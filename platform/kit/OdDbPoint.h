#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// A point entity.
class TQ_EXPORT OdDbPoint : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbPoint);

public:
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& value);
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    double ecsRotation() const { return m_ecsRotation; }
    void setEcsRotation(double value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Any affine map; the angle of the point's x axis turns with it.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3d m_position;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    double m_ecsRotation = 0.0;
    OdDbKeptGroups m_kept;                  // groups of its subclass it has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbPointPtr = OdSmartPtr<OdDbPoint>;
