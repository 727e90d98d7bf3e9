#pragma once

#include "OdDbVertex.h"
#include "OdGePoint3d.h"

// A vertex of a polyface mesh (flags 64 and 128): a corner the face records
// name by number.
class OdDbPolyFaceMeshVertex : public OdDbVertex
{
    ODRX_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);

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

using OdDbPolyFaceMeshVertexPtr = OdSmartPtr<OdDbPolyFaceMeshVertex>;
