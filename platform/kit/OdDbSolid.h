#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// A filled quadrilateral (or triangle, when the last two points are equal)
// with a thickness.
class TQ_EXPORT OdDbSolid : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbSolid);

public:
    OdGePoint3d point0() const { return m_point0; }
    void setPoint0(const OdGePoint3d& value);
    OdGePoint3d point1() const { return m_point1; }
    void setPoint1(const OdGePoint3d& value);
    OdGePoint3d point2() const { return m_point2; }
    void setPoint2(const OdGePoint3d& value);
    OdGePoint3d point3() const { return m_point3; }
    void setPoint3(const OdGePoint3d& value);
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    // Corners 0 to 3; OdError(eInvalidIndex) for another index.
    OdGePoint3d getPointAt(int index) const;
    void setPointAt(int index, const OdGePoint3d& point);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes; a stretch only without a thickness, which
    // could not stay upright on the stretched plane.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3d m_point0;
    OdGePoint3d m_point1;
    OdGePoint3d m_point2;
    OdGePoint3d m_point3;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdDbKeptGroups m_kept;                  // groups of its subclass it has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbSolidPtr = OdSmartPtr<OdDbSolid>;
