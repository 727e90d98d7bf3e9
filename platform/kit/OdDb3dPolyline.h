#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDbObjectIterator.h"
#include "OdDbOwnedEntities.h"
#include "OdDbKeptGroups.h"

// A polyline through points in space, made of the OdDb3dPolylineVertex
// entities it owns; closed or open, simple or spline-fit.
class TQ_EXPORT OdDb3dPolyline : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDb3dPolyline);

public:
    bool isClosed() const { return m_closed; }
    void setClosed(bool value);
    enum PolyType
    {
        k3dSimplePoly = 0,
        k3dQuadSplinePoly = 1,
        k3dCubicSplinePoly = 2,
    };
    PolyType polyType() const { return m_polyType; }
    void setPolyType(PolyType type);
    void makeClosed() { setClosed(true); }
    void makeOpen() { setClosed(false); }
    // Appends a vertex (to the polyline's drawing, owned by it) and returns its
    // id; OdError(eNoDatabase) while the polyline is in no drawing.
    OdDbObjectId appendVertex(OdDb3dPolylineVertex* pVertex);
    // The owned entities in order; erased ones passed over when asked.
    OdDbObjectIteratorPtr vertexIterator(bool skipErased = true) const;
    OdDbObjectId sequenceEndId() const { return m_owned.sequenceEndId(); }

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Any affine map of its vertices; refused while it owns an entity
    // kept as read, which could not follow.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    OdDbOwnedEntities* owned() override { return &m_owned; }
    PolyType m_polyType = k3dSimplePoly;
    OdDbOwnedEntities m_owned;
    OdDbKeptGroups m_kept;     // groups of its subclass the kit has no member for
    bool m_closed = false;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDb3dPolylinePtr = OdSmartPtr<OdDb3dPolyline>;
