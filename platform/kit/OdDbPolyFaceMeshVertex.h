#pragma once

#include "TqExport.h"

#include "OdDbPlacedVertex.h"

// A vertex of a polyface mesh (flags 64 and 128): a corner the face records
// name by number.
class TQ_EXPORT OdDbPolyFaceMeshVertex : public OdDbPlacedVertex
{
    ODRX_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);

public:
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;
};

using OdDbPolyFaceMeshVertexPtr = OdSmartPtr<OdDbPolyFaceMeshVertex>;
