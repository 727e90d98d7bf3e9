#pragma once

#include "TqExport.h"

#include "OdDbPlacedVertex.h"
#include "OdTypes.h"

namespace OdDbTransform {
struct PlaneMap;
}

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

    // Where the matrix takes it within its polyline's plane (or the plane of
    // z at its own height, without a polyline): a map that takes it out of
    // that plane is refused, and so is a stretch of a vertex with a bulge
    // or widths. The polyline maps all of its vertices with itself.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    friend class OdDb2dPolyline;
    // Maps the vertex in its polyline's plane as one change of the vertex:
    // the position (a height that was the old elevation becomes the new
    // one), widths by scale, the bulge turned round by a mirror, the
    // tangent's direction.
    void mapInPlane(const OdDbTransform::PlaneMap& map, double scale, double oldElevation,
                    double newElevation);
    bool isStraight() const { return m_bulge == 0.0 && m_startWidth == 0.0 && m_endWidth == 0.0; }

    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
    double m_bulge = 0.0;
    OdInt16 m_vertexFlags = 0;
    double m_tangent = 0.0;
};

using OdDb2dVertexPtr = OdSmartPtr<OdDb2dVertex>;
