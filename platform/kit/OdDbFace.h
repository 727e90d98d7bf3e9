#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint3d.h"
#include "OdTypes.h"

// A three-dimensional face of three or four corners, with the edges that are
// not drawn as bits of its flags (1, 2, 4, 8 for edges 0 to 3).
class TQ_EXPORT OdDbFace : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbFace);

public:
    OdGePoint3d vertex0() const { return m_vertex0; }
    void setVertex0(const OdGePoint3d& value);
    OdGePoint3d vertex1() const { return m_vertex1; }
    void setVertex1(const OdGePoint3d& value);
    OdGePoint3d vertex2() const { return m_vertex2; }
    void setVertex2(const OdGePoint3d& value);
    OdGePoint3d vertex3() const { return m_vertex3; }
    void setVertex3(const OdGePoint3d& value);
    OdInt16 invisibleEdges() const { return m_invisibleEdges; }
    void setInvisibleEdges(OdInt16 value);
    // Corners 0 to 3; OdError(eInvalidIndex) for another index.
    OdGePoint3d getVertexAt(int index) const;
    void setVertexAt(int index, const OdGePoint3d& point);
    bool isEdgeVisibleAt(int index) const;
    void makeEdgeInvisibleAt(int index);
    void makeEdgeVisibleAt(int index);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Any affine map: the corners are world points.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3d m_vertex0;
    OdGePoint3d m_vertex1;
    OdGePoint3d m_vertex2;
    OdGePoint3d m_vertex3;
    OdInt16 m_invisibleEdges = 0;
    OdDbKeptGroups m_kept;                  // groups of its subclass it has no member for

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbFacePtr = OdSmartPtr<OdDbFace>;
