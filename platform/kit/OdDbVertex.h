#pragma once

#include "OdDbEntity.h"

// A vertex owned by a polyline or a mesh. Its flags (70) say which kind it
// is, so each kind writes its own.
class OdDbVertex : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbVertex);

public:
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;
};

using OdDbVertexPtr = OdSmartPtr<OdDbVertex>;
