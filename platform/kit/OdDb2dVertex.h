#pragma once

#include "TqExport.h"

#include "OdDbPlacedVertex.h"
#include "OdTypes.h"

// A vertex of a 2D polyline: its position (z is the polyline's elevation),
// the widths of the segment that starts here, the bulge of that segment
// (tangent of a quarter of its arc angle) and the curve-fit tangent.
class TQ_EXPORT OdDb2dVertex : public OdDbPlacedVertex
{
    ODRX_DECLARE_MEMBERS(OdDb2dVertex);

public:
    double startWidth() const { return m_startWidth; }
    void setStartWidth(double value);
    double endWidth() const { return m_endWidth; }
    void setEndWidth(double value);
    double bulge() const { return m_bulge; }
    void setBulge(double value);
    OdInt16 vertexFlags() const { return m_vertexFlags; }
    void setVertexFlags(OdInt16 value);
    double tangent() const { return m_tangent; }
    void setTangent(double value);

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
    double m_bulge = 0.0;
    OdInt16 m_vertexFlags = 0;
    double m_tangent = 0.0;
};

using OdDb2dVertexPtr = OdSmartPtr<OdDb2dVertex>;
