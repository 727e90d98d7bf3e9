#pragma once

#include "OdDbEntity.h"
#include "OdGePoint3d.h"

// A vertex owned by a polyline or a mesh. Its flags (70) say which kind it
// is, so each kind writes its own.
class OdDbVertex : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbVertex);

public:
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

protected:
    // The groups of a vertex that holds only its position (the mesh
    // vertices): the vertex part, then the kind's subclass with the position
    // and the kind's vertex flags.
    void dxfOutPosition(OdDbDxfFiler* pFiler, const OdChar* subclass, const OdGePoint3d& position,
                        OdInt16 flags) const;
    void dxfInPosition(OdDbDxfFiler* pFiler, const OdChar* subclass, OdGePoint3d& position);
};

using OdDbVertexPtr = OdSmartPtr<OdDbVertex>;
