#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

namespace OdDbTransform {
struct PlaneMap;
}

// A circle: centre and radius in the plane of its normal.
class TQ_EXPORT OdDbCircle : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDbCircle);

public:
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    OdGePoint3d center() const { return m_center; }
    void setCenter(const OdGePoint3d& value);
    // above zero
    double radius() const { return m_radius; }
    void setRadius(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes only (OdGeMatrix3d::isUniScaledOrtho).
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

protected:
    // Takes the circle's own fields where map (of its plane) and scale put
    // them, as a part of the caller's change.
    void transformCircle(const OdDbTransform::PlaneMap& map, double scale);

private:
    double m_thickness = 0.0;
    OdGePoint3d m_center;
    double m_radius = 1.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdDbKeptGroups m_kept;                  // groups of its subclass it has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbCirclePtr = OdSmartPtr<OdDbCircle>;
