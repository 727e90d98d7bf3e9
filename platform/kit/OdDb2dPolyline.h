#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDb2dVertex.h"
#include "OdDbObjectIterator.h"
#include "OdDbOwnedEntities.h"
#include "OdDbKeptGroups.h"
#include "OdGeVector3d.h"

// A polyline in the plane of its normal, at an elevation, made of the
// OdDb2dVertex entities it owns, closed or open, straight, curve-fit or
// spline-fit (the fitting is a kind it records).
// TODO(kit): the fit vertices, with the geometry work.
class TQ_EXPORT OdDb2dPolyline : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDb2dPolyline);

public:
    double elevation() const { return m_elevation; }
    void setElevation(double value);
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    double defaultStartWidth() const { return m_defaultStartWidth; }
    void setDefaultStartWidth(double value);
    double defaultEndWidth() const { return m_defaultEndWidth; }
    void setDefaultEndWidth(double value);
    // Whether any segment is drawn as a band: a default or a vertex width.
    bool hasWidth() const;
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    bool isClosed() const { return m_closed; }
    void setClosed(bool value);
    enum PolyType
    {
        k2dSimplePoly = 0,
        k2dFitCurvePoly = 1,
        k2dQuadSplinePoly = 2,
        k2dCubicSplinePoly = 3,
    };
    PolyType polyType() const { return m_polyType; }
    void setPolyType(PolyType type);
    void makeClosed() { setClosed(true); }
    void makeOpen() { setClosed(false); }
    // Appends a vertex (to the polyline's drawing, owned by it) and returns its
    // id; OdError(eNoDatabase) while the polyline is in no drawing.
    OdDbObjectId appendVertex(OdDb2dVertex* pVertex);
    // The owned entities in order; erased ones passed over when asked.
    OdDbObjectIteratorPtr vertexIterator(bool skipErased = true) const;
    OdDbObjectId sequenceEndId() const { return m_owned.sequenceEndId(); }

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes (widths scale, a mirror turns the bulges
    // round), with its vertices; a stretch only of a simple polyline of
    // straight segments without widths or thickness. Refused while it owns
    // an entity kept as read, which could not follow.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    OdDbOwnedEntities* owned() override { return &m_owned; }
    PolyType m_polyType = k2dSimplePoly;
    OdDbOwnedEntities m_owned;
    OdDbKeptGroups m_kept;     // groups of its subclass the kit has no member for
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    double m_defaultStartWidth = 0.0;
    double m_defaultEndWidth = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    bool m_closed = false;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDb2dPolylinePtr = OdSmartPtr<OdDb2dPolyline>;
