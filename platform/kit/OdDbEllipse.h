#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

// An ellipse or elliptical arc: its centre, the major axis (from the centre
// to the end of the major axis), the ratio of the minor to the major axis
// (above 0, at most 1), and the start and end parameters (radians; 0 and
// 2 pi for a whole ellipse), in the plane of its normal.
class TQ_EXPORT OdDbEllipse : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDbEllipse);

public:
    OdGePoint3d center() const { return m_center; }
    void setCenter(const OdGePoint3d& value);
    OdGeVector3d majorAxis() const { return m_majorAxis; }
    // Not zero; OdError(eInvalidInput) otherwise.
    void setMajorAxis(const OdGeVector3d& value);
    OdGeVector3d minorAxis() const;
    double radiusRatio() const { return m_radiusRatio; }
    // Above 0 and at most 1; OdError(eInvalidInput) otherwise.
    void setRadiusRatio(double value);
    double startParam() const { return m_startParam; }
    void setStartParam(double value);
    double endParam() const { return m_endParam; }
    void setEndParam(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    // The point at a parameter: centre + cos(p) major + sin(p) minor.
    OdGePoint3d pointAtParam(double param) const;
    OdGePoint3d startPoint() const { return pointAtParam(m_startParam); }
    OdGePoint3d endPoint() const { return pointAtParam(m_endParam); }

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes only; a mirror runs the parameters the other
    // way, so the curve still runs counter-clockwise about its normal.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    // A ratio outside (0, 1] or a zero major axis is refused with
    // OdError(eInvalidInput) naming the group.
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3d m_center;
    OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
    double m_radiusRatio = 1.0;
    double m_startParam = 0.0;
    double m_endParam = 6.283185307179586;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdDbKeptGroups m_kept;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbEllipsePtr = OdSmartPtr<OdDbEllipse>;
