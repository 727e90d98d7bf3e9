#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdDbOwnedEntities.h"
#include "OdDbKeptGroups.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdTypes.h"

// A mesh of M rows of N vertices (the OdDbPolygonMeshVertex entities it
// owns, row after row), closed or open in each direction, with the kind of
// surface fitted through it and the densities of that surface.
class TQ_EXPORT OdDbPolygonMesh : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbPolygonMesh);

public:
    OdInt16 mSize() const { return m_mSize; }
    void setMSize(OdInt16 value);
    OdInt16 nSize() const { return m_nSize; }
    void setNSize(OdInt16 value);
    OdInt16 mSurfaceDensity() const { return m_mSurfaceDensity; }
    void setMSurfaceDensity(OdInt16 value);
    OdInt16 nSurfaceDensity() const { return m_nSurfaceDensity; }
    void setNSurfaceDensity(OdInt16 value);
    // 0 simple, 5 quadratic, 6 cubic, 8 Bezier surface
    OdInt16 polyMeshType() const { return m_polyMeshType; }
    void setPolyMeshType(OdInt16 value);
    bool isMClosed() const { return m_mClosed; }
    void setMClosed(bool value);
    bool isNClosed() const { return m_nClosed; }
    void setNClosed(bool value);
    // Appends a vertex (to the mesh's drawing, owned by it) and returns its
    // id; OdError(eNoDatabase) while the mesh is in no drawing.
    OdDbObjectId appendVertex(OdDbPolygonMeshVertex* pVertex);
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
    OdDbOwnedEntities m_owned;
    OdDbKeptGroups m_kept;     // groups of its subclass the kit has no member for
    OdInt16 m_mSize = 0;
    OdInt16 m_nSize = 0;
    OdInt16 m_mSurfaceDensity = 0;
    OdInt16 m_nSurfaceDensity = 0;
    OdInt16 m_polyMeshType = 0;
    bool m_mClosed = false;
    bool m_nClosed = false;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbPolygonMeshPtr = OdSmartPtr<OdDbPolygonMesh>;
