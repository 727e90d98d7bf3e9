#pragma once

#include "TqExport.h"

#include "OdDbPlacedVertex.h"

// A vertex of a polygon mesh (flag 64), in the mesh's row order.
class TQ_EXPORT OdDbPolygonMeshVertex : public OdDbPlacedVertex
{
    ODRX_DECLARE_MEMBERS(OdDbPolygonMeshVertex);

public:
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;
};

using OdDbPolygonMeshVertexPtr = OdSmartPtr<OdDbPolygonMeshVertex>;
