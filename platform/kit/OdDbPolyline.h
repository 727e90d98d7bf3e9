#pragma once

#include "TqExport.h"

#include "OdDbCurve.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint2d.h"
#include "OdGePoint3d.h"
#include "OdGeVector3d.h"

#include <vector>

// A lightweight polyline: vertices in the plane of its normal at an
// elevation, each with a bulge (the tangent of a quarter of the included
// angle of the arc to the next vertex; 0 straight) and start and end
// widths; a constant width for all segments, a thickness, and whether it
// is closed.
// TODO(kit): convertTo(target, handOver), once a caller needs a 2D
// polyline made from one.
class TQ_EXPORT OdDbPolyline : public OdDbCurve
{
    ODRX_DECLARE_MEMBERS(OdDbPolyline);

public:
    struct Vertex
    {
        OdGePoint2d point;
        double startWidth = 0.0;
        double endWidth = 0.0;
        double bulge = 0.0;
        OdInt32 identifier = 0;     // 91, in files that number their vertices
    };

    unsigned int numVerts() const { return static_cast<unsigned int>(m_vertices.size()); }
    // The vertex in the plane; getPointAt gives it in world coordinates
    // (the elevation along the normal, by the arbitrary-axis rule).
    // OdError(eInvalidIndex) for an index past the last vertex.
    void getPointAt(unsigned int index, OdGePoint2d& point) const;
    void getPointAt(unsigned int index, OdGePoint3d& point) const;
    double getBulgeAt(unsigned int index) const;
    void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    // Inserts before index (numVerts() appends).
    void addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0.0,
                     double startWidth = 0.0, double endWidth = 0.0);
    void removeVertexAt(unsigned int index);
    void setPointAt(unsigned int index, const OdGePoint2d& point);
    void setBulgeAt(unsigned int index, double bulge);
    void setWidthsAt(unsigned int index, double startWidth, double endWidth);

    bool isClosed() const { return (m_flags & 1) != 0; }
    void setClosed(bool closed);
    // 128: the linetype pattern runs on over the vertices.
    bool hasPlinegen() const { return (m_flags & 128) != 0; }
    void setPlinegen(bool plinegen);
    double getConstantWidth() const { return m_constantWidth; }
    // Whether any segment is drawn as a band: a constant or a vertex width.
    bool hasWidth() const;
    void setConstantWidth(double value);
    double elevation() const { return m_elevation; }
    void setElevation(double value);
    double thickness() const { return m_thickness; }
    void setThickness(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes (widths scale, a mirror turns the bulges
    // round); a stretch only when no segment is an arc and there is no
    // width or thickness to follow it.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    // The segment from vertex index to the next (the first again after the
    // last of a closed polyline) as a new line or arc in world coordinates,
    // in no drawing; null for an index with no segment or a segment of no
    // length. An edge subentity (kEdgeSubentType, its index the segment's)
    // hands out the same.
    OdSmartPtr<OdDbCurve> segmentAt(unsigned int index) const;
    OdSmartPtr<OdDbEntity> subentPtr(const OdDbFullSubentPath& path) const override;
    unsigned int numSegments() const;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    // A negative vertex count (90), or one other than the vertices given,
    // is refused with OdError(eInvalidInput) naming the group.
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    const Vertex& vertexAt(unsigned int index) const;

    std::vector<Vertex> m_vertices;
    OdInt16 m_flags = 0;
    double m_constantWidth = 0.0;
    bool m_bHasConstantWidth = false;   // 43 read or set: written back
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    bool m_bHasIdentifiers = false;
    OdDbKeptGroups m_kept;

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbPolylinePtr = OdSmartPtr<OdDbPolyline>;
