#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbFaceRecord.h"
#include "OdDbObjectIterator.h"
#include "OdDbOwnedEntities.h"
#include "OdDbKeptGroups.h"
#include "OdDbPolyFaceMeshVertex.h"

// A mesh of faces: the OdDbPolyFaceMeshVertex entities it owns, then the
// OdDbFaceRecord entities naming their corners by vertex number. A vertex
// appended after faces still goes before them.
class TQ_EXPORT OdDbPolyFaceMesh : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbPolyFaceMesh);

public:
    // Appends a vertex (before the face records) or a face record, owned by
    // the mesh, and returns its id; OdError(eNoDatabase) while the mesh is
    // in no drawing.
    OdDbObjectId appendVertex(OdDbPolyFaceMeshVertex* pVertex);
    OdDbObjectId appendFaceRecord(OdDbFaceRecord* pFace);
    // Vertices and face records it owns, erased ones not counted.
    OdInt16 numVertices() const;
    OdInt16 numFaces() const;

    // The owned entities in order; erased ones passed over when asked.
    OdDbObjectIteratorPtr vertexIterator(bool skipErased = true) const;
    OdDbObjectId sequenceEndId() const { return m_owned.sequenceEndId(); }

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Any affine map of its vertices (the face records go with them);
    // refused while it owns an entity kept as read, which could not
    // follow.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    friend class OdDbDxfReader;
    friend class OdDbDxfWriter;
    OdDbOwnedEntities* owned() override { return &m_owned; }
    OdDbOwnedEntities m_owned;  // the vertices, then the face records
    OdDbKeptGroups m_kept;      // groups of its subclass the kit has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbPolyFaceMeshPtr = OdSmartPtr<OdDbPolyFaceMesh>;
