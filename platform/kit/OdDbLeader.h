#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdDbRecordByName.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"
#include "OdString.h"

#include <vector>

// A leader: a path of straight segments or a spline through its vertices,
// with or without an arrowhead, pointing from an annotation (text, a
// tolerance, a block reference, or none) in its dimension style. Groups of
// its subclass the kit has no member for are kept in the order read.
class TQ_EXPORT OdDbLeader : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbLeader);

public:
    OdDbObjectId dimensionStyle() const { return m_dimStyle.id(); }
    void setDimensionStyle(const OdDbObjectId& value);
    bool hasArrowHead() const { return m_hasArrowHead; }
    void setHasArrowHead(bool value);
    // 0 straight segments, 1 a spline
    bool isSplined() const { return m_pathType != 0; }
    void setSplined(bool value);
    // 0 text, 1 tolerance, 2 block reference, 3 none
    OdInt16 annotationType() const { return m_annotationType; }
    int numVertices() const { return static_cast<int>(m_vertices.size()); }
    // OdError(eInvalidIndex) out of 0 to numVertices() - 1.
    OdGePoint3d vertexAt(int index) const;
    void setVertexAt(int index, const OdGePoint3d& value);
    void appendVertex(const OdGePoint3d& value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    OdGeVector3d horizontalDirection() const { return m_horizontalDirection; }
    OdGeVector3d blockOffset() const { return m_blockOffset; }
    OdGeVector3d annotationOffset() const { return m_annotationOffset; }
    OdDbObjectId annotationObjId() const { return m_annotationId; }
    void setAnnotationObjId(const OdDbObjectId& value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes: its vertices, its plane, its horizontal
    // direction and offsets. The annotation is an entity of its own.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // A vertex count (76) other than the vertices given is refused with
    // OdError(eInvalidInput) naming the group.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdDbRecordByName m_dimStyle;
    bool m_hasArrowHead = true;
    OdInt16 m_pathType = 0;
    OdInt16 m_annotationType = 3;
    std::vector<OdGePoint3d> m_vertices;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdGeVector3d m_horizontalDirection = OdGeVector3d::kXAxis;
    OdGeVector3d m_blockOffset;
    OdGeVector3d m_annotationOffset;
    OdDbObjectId m_annotationId;
    OdDbKeptGroups m_kept;          // groups of its subclass the kit has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbLeaderPtr = OdSmartPtr<OdDbLeader>;
