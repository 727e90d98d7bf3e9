#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"

// A vertex owned by a polyline or a mesh. Its flags (70) say which kind it
// is, so each kind writes its own.
class TQ_EXPORT OdDbVertex : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbVertex);

public:
    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdDbKeptGroups m_kept;      // groups of AcDbVertex, which the kit has no member for
};

using OdDbVertexPtr = OdSmartPtr<OdDbVertex>;
