#pragma once

#include "OdDbVertex.h"
#include "OdGePoint3d.h"

// A vertex of a polygon mesh (flag 64), in the mesh's row order.
class OdDbPolygonMeshVertex : public OdDbVertex
{
    ODRX_DECLARE_MEMBERS(OdDbPolygonMeshVertex);

public:
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdGePoint3d m_position;
};

using OdDbPolygonMeshVertexPtr = OdSmartPtr<OdDbPolygonMeshVertex>;
