#pragma once

#include "TqExport.h"

#include "OdDbEntity.h"
#include "OdDbKeptGroups.h"
#include "OdGePoint2d.h"
#include "OdGeVector3d.h"
#include "OdString.h"

#include <vector>

// An area filled with a solid colour or a pattern of lines, bounded by
// loops in the plane of its normal at its elevation. A loop is a polyline
// (vertices with bulges) or a chain of edges: lines, circular arcs,
// elliptic arcs and splines; its type flags say whether it is the outer
// boundary, a polyline, derived from other objects ... (kLoop*), and it
// names the objects it was made from (associative hatches). A pattern is
// given by its name and by its definition lines as they stand after its
// angle and scale. Gradient fills, and groups of its subclass the kit has
// no member for, are kept as read.
class TQ_EXPORT OdDbHatch : public OdDbEntity
{
    ODRX_DECLARE_MEMBERS(OdDbHatch);

public:
    enum LoopType : OdInt32
    {
        kLoopDefault = 0,
        kLoopExternal = 1,
        kLoopPolyline = 2,
        kLoopDerived = 4,
        kLoopTextbox = 8,
        kLoopOutermost = 16,
    };
    enum EdgeType : OdInt16
    {
        kLine = 1,
        kCirArc = 2,
        kEllArc = 3,
        kSpline = 4,
    };
    // One edge of an edge loop. A line runs from point to endPoint; an arc
    // has its centre in point, its radius, start and end angle (radians)
    // and direction; an elliptic arc its centre in point, the end of its
    // major axis (from the centre) in endPoint, the minor-to-major ratio in
    // radius, and its start and end in startAngle and endAngle (radians: the
    // angles on the circle the ellipse is squeezed from); a spline the rest.
    struct Edge
    {
        EdgeType type = kLine;
        OdGePoint2d point;
        OdGePoint2d endPoint;
        double radius = 0.0;
        double startAngle = 0.0;
        double endAngle = 0.0;
        bool counterClockwise = true;
        OdInt32 degree = 3;
        bool rational = false;
        bool periodic = false;
        std::vector<double> knots;
        std::vector<OdGePoint2d> controlPoints;
        std::vector<double> weights;        // one per control point when rational
        bool hasFitData = false;            // the file counts its fit points (97)
        std::vector<OdGePoint2d> fitPoints;
        bool hasStartTangent = false;
        OdGePoint2d startTangent;
        bool hasEndTangent = false;
        OdGePoint2d endTangent;
    };
    struct Loop
    {
        OdInt32 type = kLoopDefault;        // LoopType bits
        // kLoopPolyline
        bool closed = true;
        std::vector<OdGePoint2d> vertices;
        std::vector<double> bulges;         // one per vertex
        // the others
        std::vector<Edge> edges;
        std::vector<OdDbObjectId> sourceIds;
    };
    struct PatternLine
    {
        double angle = 0.0;
        OdGePoint2d basePoint;
        OdGePoint2d offset;
        std::vector<double> dashes;
    };

    // 0 user-defined, 1 predefined, 2 custom
    enum PatternType : OdInt16
    {
        kUserDefined = 0,
        kPreDefined = 1,
        kCustomDefined = 2,
    };
    // 0 normal (odd parity), 1 outer, 2 ignore
    enum HatchStyle : OdInt16
    {
        kNormal = 0,
        kOuter = 1,
        kIgnore = 2,
    };

    double elevation() const { return m_elevation; }
    void setElevation(double value);
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& value);
    OdString patternName() const { return m_patternName; }
    PatternType patternType() const { return m_patternType; }
    // The pattern's name, kind and definition lines.
    void setPattern(PatternType type, const OdString& name, const std::vector<PatternLine>& lines);
    const std::vector<PatternLine>& patternLines() const { return m_patternLines; }
    bool isSolidFill() const { return m_solidFill; }
    void setSolidFill(bool value);
    bool associative() const { return m_associative; }
    void setAssociative(bool value);
    HatchStyle hatchStyle() const { return m_hatchStyle; }
    void setHatchStyle(HatchStyle value);
    // Radians (and the definition lines' angles).
    double patternAngle() const { return m_patternAngle; }
    void setPatternAngle(double value);
    double patternScale() const { return m_patternScale; }
    // Above zero; OdError(eInvalidInput) otherwise.
    void setPatternScale(double value);
    bool patternDouble() const { return m_patternDouble; }
    void setPatternDouble(bool value);
    const std::vector<OdGePoint2d>& seedPoints() const { return m_seedPoints; }
    void setSeedPoints(const std::vector<OdGePoint2d>& value);
    // Whether a gradient fill was read with it (kept as read).
    bool isGradient() const { return !m_gradient.isEmpty(); }
    // The colours of the gradient as true colours (0x00RRGGBB), first to
    // last; empty for a hatch without a gradient.
    void getGradientColors(std::vector<OdUInt32>& colors) const;
    // Makes the fill a linear gradient through colors, evenly spaced, with
    // the groups a file holds for one (450 on).
    void setGradientColors(const std::vector<OdUInt32>& colors);

    int numLoops() const { return static_cast<int>(m_loops.size()); }
    // OdError(eInvalidIndex) for an index out of 0 to numLoops() - 1.
    const Loop& loopAt(int index) const;
    OdInt32 loopTypeAt(int index) const { return loopAt(index).type; }
    // A polyline loop's vertices and bulges; OdError(eNotApplicable) for an
    // edge loop.
    void getLoopAt(int index, std::vector<OdGePoint2d>& vertices, std::vector<double>& bulges) const;
    // Refuses a polyline loop whose bulges do not match its vertices, and
    // an edge of no known type (eInvalidInput).
    void appendLoop(const Loop& loop);
    void removeLoopAt(int index);

    using OdDbEntity::getGeomExtents;
    OdResult getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const override;

    // Maps that keep shapes: the boundary, the seed points and the
    // pattern's lines, angle and scale (a mirror mirrors the pattern too).
    // A gradient, whose groups are kept as read, only moves and scales.
    OdResult transformBy(const OdGeMatrix3d& xform) override;

    void dwgOutFields(OdDbDwgFiler* pFiler) const override;
    void dwgInFields(OdDbDwgFiler* pFiler) override;
    // Groups in the order of the DXF reference; the counts of loops,
    // edges, vertices, knots, definition lines and seeds are written from
    // what the hatch holds. A count that does not match its items, a
    // negative count or an edge of an unknown type is refused with
    // OdError(eInvalidInput) naming the group.
    void dxfOutFields(OdDbDxfFiler* pFiler) const override;
    void dxfInFields(OdDbDxfFiler* pFiler) override;

private:
    double m_elevation = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdString m_patternName = L"SOLID";
    bool m_solidFill = true;
    bool m_associative = false;
    std::vector<Loop> m_loops;
    HatchStyle m_hatchStyle = kNormal;
    PatternType m_patternType = kPreDefined;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
    bool m_patternDouble = false;
    std::vector<PatternLine> m_patternLines;
    bool m_hasPixelSize = false;
    double m_pixelSize = 0.0;
    std::vector<OdGePoint2d> m_seedPoints;
    OdDbKeptGroups m_kept;          // groups of its subclass the kit has no member for
    OdDbKeptGroups m_gradient;      // 450 to 470, last

protected:
    OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

using OdDbHatchPtr = OdSmartPtr<OdDbHatch>;
