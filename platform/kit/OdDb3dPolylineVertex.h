#pragma once

#include "TqExport.h"

#include "OdDbPlacedVertex.h"

// A vertex of a 3D polyline; flag 32 marks it as one, 8 as made by spline
// fitting, 16 as a spline frame control point.
class TQ_EXPORT OdDb3dPolylineVertex : public OdDbPlacedVertex
{
    ODRX_DECLARE_MEMBERS(OdDb3dPolylineVertex);

public:
    // 0 simple, 8 fit, 16 control.
    OdInt16 vertexKind() const { return m_kind; }
    void setVertexKind(OdInt16 kind);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    OdInt16 m_kind = 0;
};

using OdDb3dPolylineVertexPtr = OdSmartPtr<OdDb3dPolylineVertex>;
