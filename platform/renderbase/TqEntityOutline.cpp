#include "TqEntityOutline.h"

#include "TqOutlineChords.h"
#include "TqOutlineHatch.h"
#include "TqOutlineProxy.h"
#include "TqOutlineSpline.h"

#include <kit/OdDb2dPolyline.h>
#include <kit/OdDb2dVertex.h>
#include <kit/OdDb3dPolyline.h>
#include <kit/OdDb3dPolylineVertex.h>
#include <kit/OdDbArc.h>
#include <kit/OdDbAttribute.h>
#include <kit/OdDbAttributeDefinition.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbCircle.h>
#include <kit/OdDbDimStyleTableRecord.h>
#include <kit/OdDbDimension.h>
#include <kit/OdDbEllipse.h>
#include <kit/OdDbFace.h>
#include <kit/OdDbFaceRecord.h>
#include <kit/OdDbGeomExtents.h>
#include <kit/OdDbHatch.h>
#include <kit/OdDbLeader.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbObjectIterator.h>
#include <kit/OdDbPoint.h>
#include <kit/OdDbPolyFaceMesh.h>
#include <kit/OdDbPolyFaceMeshVertex.h>
#include <kit/OdDbPolygonMesh.h>
#include <kit/OdDbPolygonMeshVertex.h>
#include <kit/OdDbPolyline.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdDbRay.h>
#include <kit/OdDbSolid.h>
#include <kit/OdDbSpline.h>
#include <kit/OdDbText.h>
#include <kit/OdDbTextLayout.h>
#include <kit/OdDbXline.h>
#include <kit/OdGePoint3d.h>
#include <kit/OdGeVector3d.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Block references inside block references: deeper than this is a drawing
// fault (a cycle the kit did not refuse), not a design.
constexpr int kMaxNesting = 32;
// An arrowhead's width across its length (a closed filled arrow).
constexpr double kArrowWidthPerLength = 1.0 / 3.0;
// The arrowhead size of a leader whose dimension style cannot be opened.
constexpr double kDefaultArrowSize = 0.18;
// How far construction lines and rays reach, in drawing units: beyond any
// drawing's extents, while still well within the precision of a double for
// the view's transforms; the view clips them to the screen.
constexpr double kFarLength = 1e8;

using CPolyline = CTqEntityOutline::Polyline;

using CWideVertex = OdDbGeomExtents::WideVertex;
using CBulgeArc = CTqOutlineChords::BulgeArc;

// The largest factor by which the matrix stretches a length in the plan:
// a curve broken into chords at a chord error this much finer strays no
// further than the error once the matrix places it.
double LargestPlanStretch(const OdGeMatrix3d& matrix)
{
    const double xScale = std::hypot(matrix(0, 0), matrix(1, 0));
    const double yScale = std::hypot(matrix(0, 1), matrix(1, 1));
    const double zScale = std::hypot(matrix(0, 2), matrix(1, 2));
    return std::max({xScale, yScale, zScale, 1e-12});
}

// From the coordinates of the plane of the normal (the object coordinates
// of entities that lie in a plane) to those of their space.
OdGeMatrix3d PlaneToSpace(const OdGeVector3d& normal)
{
    return OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(normal));
}

bool IsBulged(const CWideVertex& from, const CWideVertex& to)
{
    return std::fabs(from.bulge) >= 1e-12 && !from.point.isEqualTo(to.point);
}

class COutlineBuilder
{
public:
    COutlineBuilder(double chordError, std::vector<CTqEntityOutline::Leaf>& leaves)
        : m_chordError(chordError)
        , m_leaves(leaves)
    {
    }

    void AddEntity(const OdDbEntity* pEntity, const OdGeMatrix3d& transform)
    {
        m_path.push_back(pEntity->objectId());
        AddPlaced(pEntity, transform);
        m_path.pop_back();
    }

private:
    // The entity at the end of the path.
    void AddPlaced(const OdDbEntity* pEntity, const OdGeMatrix3d& transform)
    {
        if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pEntity)) {
            AddReference(*pReference, transform);
            return;
        }
        if (const OdDbDimensionPtr pDimension = OdDbDimension::cast(pEntity)) {
            const OdDbObjectId blockId = pDimension->dimBlockId();
            if (OdDbBlockTableRecord::cast(blockId.openObject().get())) {
                // The dimension's block draws it, in the plane of its normal;
                // its entities are leaves under the dimension.
                AddBlockEntities(blockId, transform * PlaneToSpace(pDimension->normal()));
                return;
            }
        }
        AddLeaf(pEntity, transform);
    }

    // The entity at the end of the path, as a leaf.
    void AddLeaf(const OdDbEntity* pEntity, const OdGeMatrix3d& transform)
    {
        // Definitions of attributes draw in their block seen on its own,
        // but an inserted block shows the reference's attributes instead;
        // a constant one has no attribute and shows its value.
        if (m_bInBlock) {
            const OdDbAttributeDefinitionPtr pDefinition = OdDbAttributeDefinition::cast(pEntity);
            if (pDefinition && !pDefinition->isConstant())
                return;
        }
        m_leaves.emplace_back();
        CTqEntityOutline::Leaf& leaf = m_leaves.back();
        leaf.path = m_path;
        leaf.transform = transform;
        m_pLeaf = &leaf;
        AddShape(pEntity);
        m_pLeaf = nullptr;
    }

    bool AddBlockEntities(const OdDbObjectId& blockId, const OdGeMatrix3d& transform)
    {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(blockId.openObject().get());
        const bool bLoop = std::find(m_openBlocks.begin(), m_openBlocks.end(), blockId)
                           != m_openBlocks.end();
        if (!pBlock || bLoop || static_cast<int>(m_openBlocks.size()) >= kMaxNesting)
            return false;
        m_openBlocks.push_back(blockId);
        const bool bWasInBlock = m_bInBlock;
        m_bInBlock = true;
        for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step()) {
            const OdSmartPtr<OdDbEntity> pEntity = pIt->entity();
            if (pEntity)
                AddEntity(pEntity.get(), transform);
        }
        m_bInBlock = bWasInBlock;
        m_openBlocks.pop_back();
        return true;
    }

    void AddReference(const OdDbBlockReference& reference, const OdGeMatrix3d& transform)
    {
        const OdDbObjectId blockId = reference.blockTableRecord();
        // A multiple insert repeats the block along its rotated axes.
        for (int row = 0; row < reference.rowCount(); ++row) {
            for (int column = 0; column < reference.columnCount(); ++column) {
                if (!AddBlockEntities(blockId, transform * reference.blockTransform(row, column)))
                    break;
            }
        }
        // Attributes lie in the space of the reference, not of its block.
        for (OdDbObjectIteratorPtr pIt = reference.attributeIterator(); !pIt->done(); pIt->step()) {
            const OdDbAttributePtr pAttribute = OdDbAttribute::cast(pIt->entity().get());
            // A constant attribute shows the value of its definition, which
            // the block draws (some writers add an attribute all the same).
            if (!pAttribute || pAttribute->isInvisible() || pAttribute->isConstant())
                continue;
            m_path.push_back(pAttribute->objectId());
            AddLeaf(pAttribute.get(), transform);
            m_path.pop_back();
        }
    }

    void AddShape(const OdDbEntity* pEntity)
    {
        if (const OdDbLinePtr pLine = OdDbLine::cast(pEntity)) {
            Stroke({pLine->startPoint(), pLine->endPoint()}, false, false);
        } else if (const OdDbPointPtr pPoint = OdDbPoint::cast(pEntity)) {
            Stroke({pPoint->position()}, false, false);
        } else if (const OdDbCirclePtr pCircle = OdDbCircle::cast(pEntity)) {
            const OdDbArcPtr pArc = OdDbArc::cast(pEntity);
            const double start = pArc ? pArc->startAngle() : 0.0;
            const double sweep =
                pArc ? OdDbGeomExtents::sweepOf(pArc->startAngle(), pArc->endAngle()) : kTwoPi;
            // Centre and angles in the plane of the normal.
            const OdGeMatrix3d plane = PlaneToSpace(pCircle->normal());
            OdGePoint3d center = pCircle->center();
            center.transformBy(plane);
            OdGeVector3d u = OdGeVector3d::kXAxis * pCircle->radius();
            OdGeVector3d v = OdGeVector3d::kYAxis * pCircle->radius();
            u.transformBy(plane);
            v.transformBy(plane);
            AddArc(center, u, v, start, sweep, !pArc);
        } else if (const OdDbEllipsePtr pEllipse = OdDbEllipse::cast(pEntity)) {
            const double sweep =
                OdDbGeomExtents::sweepOf(pEllipse->startParam(), pEllipse->endParam());
            AddArc(pEllipse->center(), pEllipse->majorAxis(), pEllipse->minorAxis(),
                   pEllipse->startParam(), sweep, sweep >= kTwoPi);
        } else if (const OdDbPolylinePtr pPolyline = OdDbPolyline::cast(pEntity)) {
            AddPolyline(*pPolyline);
        } else if (const OdDb2dPolylinePtr p2dPolyline = OdDb2dPolyline::cast(pEntity)) {
            Add2dPolyline(*p2dPolyline);
        } else if (const OdDb3dPolylinePtr p3dPolyline = OdDb3dPolyline::cast(pEntity)) {
            Add3dPolyline(*p3dPolyline);
        } else if (const OdDbPolyFaceMeshPtr pFaceMesh = OdDbPolyFaceMesh::cast(pEntity)) {
            AddPolyFaceMesh(*pFaceMesh);
        } else if (const OdDbPolygonMeshPtr pMesh = OdDbPolygonMesh::cast(pEntity)) {
            AddPolygonMesh(*pMesh);
        } else if (const OdDbTextPtr pText = OdDbText::cast(pEntity)) {
            AddText(*pText);
        } else if (const OdDbMTextPtr pMText = OdDbMText::cast(pEntity)) {
            AddMText(*pMText);
        } else if (const OdDbSplinePtr pSpline = OdDbSpline::cast(pEntity)) {
            AddSpline(*pSpline);
        } else if (const OdDbHatchPtr pHatch = OdDbHatch::cast(pEntity)) {
            AddHatch(*pHatch);
        } else if (const OdDbSolidPtr pSolid = OdDbSolid::cast(pEntity)) {
            AddQuadrilateral({pSolid->point0(), pSolid->point1(), pSolid->point2(),
                              pSolid->point3()},
                             pSolid->normal());
        } else if (const OdDbFacePtr pFace = OdDbFace::cast(pEntity)) {
            AddFace(*pFace);
        } else if (const OdDbLeaderPtr pLeader = OdDbLeader::cast(pEntity)) {
            AddLeader(*pLeader);
        } else if (const OdDbDimensionPtr pDimension = OdDbDimension::cast(pEntity)) {
            AddDimensionWithoutBlock(*pDimension);
        } else if (const OdDbXlinePtr pXline = OdDbXline::cast(pEntity)) {
            const OdGeVector3d reach =
                pXline->unitDir() * (kFarLength / LargestPlanStretch(m_pLeaf->transform));
            Stroke({pXline->basePoint() - reach, pXline->basePoint() + reach}, false, false);
        } else if (const OdDbRayPtr pRay = OdDbRay::cast(pEntity)) {
            const OdGeVector3d reach =
                pRay->unitDir() * (kFarLength / LargestPlanStretch(m_pLeaf->transform));
            Stroke({pRay->basePoint(), pRay->basePoint() + reach}, false, false);
        } else if (const OdDbProxyEntityPtr pProxy = OdDbProxyEntity::cast(pEntity)) {
            AddProxy(*pProxy);
        }
    }

    // The chord error in the entity's own units.
    double LocalChordError() const
    {
        return m_chordError / LargestPlanStretch(m_pLeaf->transform);
    }

    OdGePoint2d ToPlan(OdGePoint3d point) const
    {
        point.transformBy(m_pLeaf->transform);
        return OdGePoint2d(point.x, point.y);
    }

    OdGeVector2d ToPlan(OdGeVector3d vector) const
    {
        vector.transformBy(m_pLeaf->transform);
        return OdGeVector2d(vector.x, vector.y);
    }

    // points in the entity's own coordinates.
    void Stroke(const std::vector<OdGePoint3d>& points, bool bClosed, bool bFilled)
    {
        CPolyline polyline;
        polyline.bClosed = bClosed || bFilled;
        polyline.bFilled = bFilled;
        polyline.points.reserve(points.size());
        for (const OdGePoint3d& point : points)
            polyline.points.push_back(ToPlan(point));
        m_pLeaf->polylines.push_back(std::move(polyline));
    }

    // center + cos(t) u + sin(t) v for t from start over sweep, but for
    // the first point when bSkipFirst (it ends what points holds already).
    void AppendArc(std::vector<OdGePoint3d>& points, const OdGePoint3d& center,
                   const OdGeVector3d& u, const OdGeVector3d& v, double start, double sweep,
                   bool bSkipFirst)
    {
        const double radius =
            std::max(u.length(), v.length()) * LargestPlanStretch(m_pLeaf->transform);
        const int chords = CTqOutlineChords::Count(sweep, radius, m_chordError);
        points.reserve(points.size() + static_cast<std::size_t>(chords) + 1);
        bool bSkip = bSkipFirst;
        CTqOutlineChords::ArcPoints(center, u, v, start, sweep, chords,
                                    [&](const OdGePoint3d& point) {
                                        if (!bSkip)
                                            points.push_back(point);
                                        bSkip = false;
                                    });
    }

    void AddArc(const OdGePoint3d& center, const OdGeVector3d& u, const OdGeVector3d& v,
                double start, double sweep, bool bClosed)
    {
        std::vector<OdGePoint3d> points;
        AppendArc(points, center, u, v, start, sweep, false);
        if (bClosed)
            points.pop_back();   // the closing chord joins the first point again
        Stroke(points, bClosed, false);
    }

    void AddPolyline(const OdDbPolyline& polyline)
    {
        std::vector<CWideVertex> vertices(polyline.numVerts());
        const double constantWidth = polyline.getConstantWidth();
        for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
            CWideVertex& vertex = vertices[i];
            polyline.getPointAt(i, vertex.point);
            vertex.bulge = polyline.getBulgeAt(i);
            polyline.getWidthsAt(i, vertex.startWidth, vertex.endWidth);
            if (constantWidth > 0.0 && vertex.startWidth == 0.0 && vertex.endWidth == 0.0)
                vertex.startWidth = vertex.endWidth = constantWidth;
        }
        AddPlanarPolyline(vertices, polyline.isClosed(), polyline.normal(), polyline.elevation());
    }

    void Add2dPolyline(const OdDb2dPolyline& polyline)
    {
        std::vector<CWideVertex> vertices;
        for (OdDbObjectIteratorPtr pIt = polyline.vertexIterator(); !pIt->done(); pIt->step()) {
            const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pIt->entity().get());
            // The frame of a spline-fit polyline is not drawn, only the
            // vertices fitted to it.
            if (!pVertex || (pVertex->vertexFlags() & 16))
                continue;
            CWideVertex vertex;
            vertex.point = pVertex->position().convert2d();
            vertex.bulge = pVertex->bulge();
            vertex.startWidth = pVertex->startWidth();
            vertex.endWidth = pVertex->endWidth();
            if (vertex.startWidth == 0.0 && vertex.endWidth == 0.0) {
                vertex.startWidth = polyline.defaultStartWidth();
                vertex.endWidth = polyline.defaultEndWidth();
            }
            vertices.push_back(vertex);
        }
        AddPlanarPolyline(vertices, polyline.isClosed(), polyline.normal(), polyline.elevation());
    }

    // A polyline in the plane of the normal at the elevation: strokes for
    // the runs of segments without width, a filled shape for each segment
    // with width (tapering from its start width to its end width).
    void AddPlanarPolyline(const std::vector<CWideVertex>& vertices, bool bClosed,
                           const OdGeVector3d& normal, double elevation)
    {
        const std::size_t count = vertices.size();
        if (count == 0)
            return;
        const OdGeMatrix3d plane = PlaneToSpace(normal);
        const auto toSpace = [&](const OdGePoint2d& point) {
            OdGePoint3d result(point.x, point.y, elevation);
            return result.transformBy(plane);
        };
        OdGeVector3d u = OdGeVector3d::kXAxis;
        OdGeVector3d v = OdGeVector3d::kYAxis;
        u.transformBy(plane);
        v.transformBy(plane);
        const std::size_t segments = bClosed && count > 1 ? count : count - 1;
        std::vector<OdGePoint3d> run;   // the stroke of thin segments being made
        run.reserve(count + 1);
        run.push_back(toSpace(vertices[0].point));
        bool bAllThin = true;
        // The ends of the last wide segment, to fill the corner to the next.
        bool bAfterWide = false;
        CSegmentEnd previous;
        CSegmentEnd first;   // of the first segment, when it is wide
        for (std::size_t i = 0; i < segments; ++i) {
            const CWideVertex& from = vertices[i];
            const CWideVertex& to = vertices[(i + 1) % count];
            if (from.startWidth > 0.0 || from.endWidth > 0.0) {
                bAllThin = false;
                if (run.size() > 1)
                    Stroke(run, false, false);
                run.assign(1, toSpace(to.point));
                CSegmentEnd start;
                CSegmentEnd end;
                SegmentEnds(from, to, start, end);
                if (i == 0)
                    first = start;
                if (bAfterWide)
                    AddCorner(from.point, previous, start, toSpace);
                if (bClosed && i + 1 == segments && first.half > 0.0)
                    AddCorner(to.point, end, first, toSpace);
                AddWideSegment(from, to, toSpace, u, v);
                previous = end;
                bAfterWide = true;
                continue;
            }
            bAfterWide = false;
            if (!IsBulged(from, to)) {
                run.push_back(toSpace(to.point));
                continue;
            }
            const CBulgeArc arc = CTqOutlineChords::Bulge(from.point, to.point, from.bulge);
            AppendArc(run, toSpace(arc.center), u * arc.radius, v * arc.radius, arc.start,
                      arc.sweep, true);
        }
        if (bAllThin) {
            if (bClosed && run.size() > 1)
                run.pop_back();   // back at the first vertex
            Stroke(run, bClosed && count > 1, false);
        } else if (run.size() > 1) {
            Stroke(run, false, false);
        }
    }

    // Where a wide segment meets its neighbour: the direction it runs in
    // there and half its width.
    struct CSegmentEnd
    {
        OdGeVector2d tangent;
        double half = 0.0;
    };

    static void SegmentEnds(const CWideVertex& from, const CWideVertex& to, CSegmentEnd& start,
                            CSegmentEnd& end)
    {
        start.half = from.startWidth / 2.0;
        end.half = from.endWidth / 2.0;
        if (!IsBulged(from, to)) {
            start.tangent = end.tangent = (to.point - from.point).normal();
            return;
        }
        const CBulgeArc arc = CTqOutlineChords::Bulge(from.point, to.point, from.bulge);
        const double turn = arc.sweep > 0.0 ? 1.0 : -1.0;
        const double last = arc.start + arc.sweep;
        start.tangent = OdGeVector2d(-std::sin(arc.start), std::cos(arc.start)) * turn;
        end.tangent = OdGeVector2d(-std::sin(last), std::cos(last)) * turn;
    }

    // Fills the wedge on the outer side of a bend between two wide
    // segments, out to where their edges meet (cut off square when that
    // lies far out, at a sharp bend).
    template <class ToSpace>
    void AddCorner(const OdGePoint2d& at, const CSegmentEnd& before, const CSegmentEnd& after,
                   const ToSpace& toSpace)
    {
        constexpr double kMiterLimit = 4.0;   // in half widths
        const double turn = before.tangent.crossProduct(after.tangent);
        if (std::fabs(turn) < 1e-9 || before.half <= 0.0 || after.half <= 0.0)
            return;
        const double side = turn > 0.0 ? -1.0 : 1.0;
        const OdGePoint2d a = at + before.tangent.perpVector() * (side * before.half);
        const OdGePoint2d b = at + after.tangent.perpVector() * (side * after.half);
        const double reach = (b - a).crossProduct(after.tangent) / turn;
        const OdGePoint2d miter = a + before.tangent * reach;
        if (miter.distanceTo(at) <= kMiterLimit * std::max(before.half, after.half))
            Stroke({toSpace(at), toSpace(a), toSpace(miter), toSpace(b)}, true, true);
        else
            Stroke({toSpace(at), toSpace(a), toSpace(b)}, true, true);
    }

    template <class ToSpace>
    void AddWideSegment(const CWideVertex& from, const CWideVertex& to, const ToSpace& toSpace,
                        const OdGeVector3d& u, const OdGeVector3d& v)
    {
        std::vector<OdGePoint3d> outline;
        if (!IsBulged(from, to)) {
            OdGeVector2d side = (to.point - from.point).perpVector();
            if (side.isZeroLength())
                return;
            side.normalize();
            outline = {toSpace(from.point + side * (from.startWidth / 2.0)),
                       toSpace(to.point + side * (from.endWidth / 2.0)),
                       toSpace(to.point - side * (from.endWidth / 2.0)),
                       toSpace(from.point - side * (from.startWidth / 2.0))};
        } else {
            // A band along the arc, its width changing evenly from end to end.
            // Its chords are those of the arc along its middle.
            const CBulgeArc arc = CTqOutlineChords::Bulge(from.point, to.point, from.bulge);
            std::vector<OdGePoint3d> middle;
            AppendArc(middle, OdGePoint3d::kOrigin, u * arc.radius, v * arc.radius, arc.start,
                      arc.sweep, false);
            const std::size_t n = middle.size();
            outline.resize(2 * n);
            const OdGePoint3d center = toSpace(arc.center);
            for (std::size_t i = 0; i < n; ++i) {
                const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
                const double half = (from.startWidth + (from.endWidth - from.startWidth) * t) / 2.0;
                const OdGeVector3d direction = middle[i].asVector() / arc.radius;
                outline[i] = center + direction * (arc.radius + half);
                outline[2 * n - 1 - i] = center + direction * std::max(arc.radius - half, 0.0);
            }
        }
        Stroke(outline, true, true);
    }

    void Add3dPolyline(const OdDb3dPolyline& polyline)
    {
        std::vector<OdGePoint3d> points;
        for (OdDbObjectIteratorPtr pIt = polyline.vertexIterator(); !pIt->done(); pIt->step()) {
            const OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::cast(pIt->entity().get());
            if (pVertex && !(pVertex->vertexKind() & 16))
                points.push_back(pVertex->position());
        }
        if (!points.empty())
            Stroke(points, polyline.isClosed() && points.size() > 2, false);
    }

    void AddPolyFaceMesh(const OdDbPolyFaceMesh& mesh)
    {
        std::vector<OdGePoint3d> vertices;
        for (OdDbObjectIteratorPtr pIt = mesh.vertexIterator(); !pIt->done(); pIt->step()) {
            const OdSmartPtr<OdDbEntity> pEntity = pIt->entity();
            if (const OdDbPolyFaceMeshVertexPtr pVertex = OdDbPolyFaceMeshVertex::cast(pEntity.get())) {
                vertices.push_back(pVertex->position());
                continue;
            }
            const OdDbFaceRecordPtr pFace = OdDbFaceRecord::cast(pEntity.get());
            if (!pFace)
                continue;
            // Vertex numbers count from 1; 0 ends a face of fewer corners.
            int corners[4];
            int count = 0;
            for (int i = 0; i < 4; ++i) {
                const int number = pFace->getVertexAt(i);
                if (number == 0 || number > static_cast<int>(vertices.size()))
                    break;
                corners[count++] = i;
            }
            AddFaceEdges(count, [&](int i) { return vertices[pFace->getVertexAt(corners[i]) - 1]; },
                         [&](int i) { return pFace->isEdgeVisibleAt(corners[i]); });
        }
    }

    // A face's edges from corner to corner: one closed stroke when all are
    // drawn, the drawn ones alone otherwise.
    template <class Corner, class Visible>
    void AddFaceEdges(int count, const Corner& corner, const Visible& visible)
    {
        if (count < 2)
            return;
        bool bAll = true;
        for (int i = 0; i < count; ++i)
            bAll = bAll && visible(i);
        if (bAll) {
            std::vector<OdGePoint3d> points(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                points[i] = corner(i);
            Stroke(points, count > 2, false);
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (visible(i) && (count > 2 || i == 0))
                Stroke({corner(i), corner((i + 1) % count)}, false, false);
        }
    }

    void AddPolygonMesh(const OdDbPolygonMesh& mesh)
    {
        std::vector<OdGePoint3d> vertices;
        for (OdDbObjectIteratorPtr pIt = mesh.vertexIterator(); !pIt->done(); pIt->step()) {
            if (const OdDbPolygonMeshVertexPtr pVertex = OdDbPolygonMeshVertex::cast(pIt->entity().get()))
                vertices.push_back(pVertex->position());
        }
        int m = mesh.mSize();
        int n = mesh.nSize();
        // A smoothed mesh draws its surface's grid of the density sizes.
        const int dm = mesh.mSurfaceDensity();
        const int dn = mesh.nSurfaceDensity();
        if (mesh.polyMeshType() != 0 && dm > 0 && dn > 0
            && static_cast<int>(vertices.size()) == dm * dn) {
            m = dm;
            n = dn;
        }
        if (m <= 0 || n <= 0 || static_cast<int>(vertices.size()) < m * n)
            return;
        std::vector<OdGePoint3d> line;
        for (int i = 0; i < m; ++i) {
            line.assign(vertices.begin() + i * n, vertices.begin() + (i + 1) * n);
            Stroke(line, mesh.isNClosed() && n > 2, false);
        }
        for (int j = 0; j < n; ++j) {
            line.clear();
            for (int i = 0; i < m; ++i)
                line.push_back(vertices[i * n + j]);
            Stroke(line, mesh.isMClosed() && m > 2, false);
        }
    }

    // A filled shape of the corners in the order 0, 1, 3, 2 (a quadrilateral
    // is given crossed), in the plane of the normal; a triangle when the
    // last two are the same.
    void AddQuadrilateral(const std::vector<OdGePoint3d>& corners, const OdGeVector3d& normal)
    {
        const OdGeMatrix3d plane = PlaneToSpace(normal);
        std::vector<OdGePoint3d> points{corners[0], corners[1], corners[3], corners[2]};
        if (corners[2].isEqualTo(corners[3]))
            points.erase(points.begin() + 2);
        for (OdGePoint3d& point : points)
            point.transformBy(plane);
        Stroke(points, true, true);
    }

    void AddFace(const OdDbFace& face)
    {
        const int count = face.vertex2().isEqualTo(face.vertex3()) ? 3 : 4;
        AddFaceEdges(count, [&](int i) { return face.getVertexAt(i); },
                     [&](int i) { return face.isEdgeVisibleAt(i); });
    }

    void AddSpline(const OdDbSpline& spline)
    {
        std::vector<OdGePoint3d> points;
        if (spline.numControlPoints() > 0) {
            std::vector<OdGePoint3d> controls(static_cast<std::size_t>(spline.numControlPoints()));
            for (int i = 0; i < spline.numControlPoints(); ++i)
                controls[i] = spline.getControlPointAt(i);
            points = CTqOutlineSpline::Nurbs(spline.degree(), spline.knots(), controls,
                                             spline.weights(), LocalChordError());
        } else {
            std::vector<OdGePoint3d> fit(static_cast<std::size_t>(spline.numFitPoints()));
            for (int i = 0; i < spline.numFitPoints(); ++i)
                spline.getFitPointAt(i, fit[i]);
            points = CTqOutlineSpline::ThroughPoints(
                fit, spline.isClosed(),
                spline.hasStartTangent() ? spline.startTangent() : OdGeVector3d(),
                spline.hasEndTangent() ? spline.endTangent() : OdGeVector3d(), LocalChordError());
        }
        if (points.empty())
            return;
        const bool bClosed = spline.isClosed() && points.size() > 2;
        if (bClosed && points.front().isEqualTo(points.back()))
            points.pop_back();
        Stroke(points, bClosed, false);
    }

    void AddHatch(const OdDbHatch& hatch)
    {
        const std::vector<CTqOutlineHatch::Loop> loops =
            CTqOutlineHatch::Loops(hatch, LocalChordError());
        if (loops.empty())
            return;
        const OdGeMatrix3d plane = PlaneToSpace(hatch.normal());
        const auto toPlan = [&](const OdGePoint2d& point) {
            OdGePoint3d result(point.x, point.y, hatch.elevation());
            return ToPlan(result.transformBy(plane));
        };
        std::vector<CTqOutlineHatch::Loop> strokes;
        // Gradients fill like solids; a pattern too dense to draw line by
        // line fills too, which is what it looks like at that density.
        if (!hatch.isSolidFill() && !hatch.isGradient()
            && CTqOutlineHatch::PatternStrokes(hatch, loops, LocalChordError(), strokes)) {
            m_pLeaf->polylines.reserve(m_pLeaf->polylines.size() + strokes.size());
            for (const CTqOutlineHatch::Loop& stroke : strokes) {
                CPolyline polyline;
                polyline.bOwnDashes = true;
                polyline.points.reserve(stroke.size());
                for (const OdGePoint2d& point : stroke)
                    polyline.points.push_back(toPlan(point));
                m_pLeaf->polylines.push_back(std::move(polyline));
            }
            return;
        }
        CTqEntityOutline::Area area;
        area.loops.reserve(loops.size());
        for (const CTqOutlineHatch::Loop& loop : loops) {
            area.loops.emplace_back();
            area.loops.back().reserve(loop.size());
            for (const OdGePoint2d& point : loop)
                area.loops.back().push_back(toPlan(point));
        }
        m_pLeaf->areas.push_back(std::move(area));
    }

    void AddLeader(const OdDbLeader& leader)
    {
        const int count = leader.numVertices();
        if (count == 0)
            return;
        std::vector<OdGePoint3d> vertices(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            vertices[i] = leader.vertexAt(i);
        if (leader.isSplined() && count > 2)
            Stroke(CTqOutlineSpline::ThroughPoints(vertices, false, OdGeVector3d(), OdGeVector3d(),
                                                   LocalChordError()),
                   false, false);
        else
            Stroke(vertices, false, false);
        if (!leader.hasArrowHead() || count < 2)
            return;
        double size = kDefaultArrowSize;
        if (const OdDbDimStyleTableRecordPtr pStyle =
                OdDbDimStyleTableRecord::cast(leader.dimensionStyle().openObject().get()))
            size = pStyle->dimasz() * (pStyle->dimscale() > 0.0 ? pStyle->dimscale() : 1.0);
        OdGeVector3d back = vertices[1] - vertices[0];
        if (size <= 0.0 || back.isZeroLength())
            return;
        back.normalize();
        const OdGeVector3d side =
            OdDbGeomExtents::unitNormal(leader.normal()).crossProduct(back)
            * (size * kArrowWidthPerLength / 2.0);
        const OdGePoint3d base = vertices[0] + back * size;
        Stroke({vertices[0], base + side, base - side}, true, true);
    }

    // A dimension whose block is missing: its definition points joined and
    // its text at its place.
    void AddDimensionWithoutBlock(const OdDbDimension& dimension)
    {
        std::vector<OdGePoint3d> points;
        for (int code : {13, 14}) {
            if (dimension.hasKindValue(code))
                points.push_back(dimension.kindPoint(code));
        }
        points.push_back(dimension.definitionPoint());
        Stroke(points, false, false);
        std::wstring text(dimension.dimensionText().c_str());
        if (text.empty() || text.find(L"<>") != std::wstring::npos) {
            std::wstring measured = std::to_wstring(dimension.measurement());
            measured.erase(measured.find_last_not_of(L'0') + 1);
            if (!measured.empty() && measured.back() == L'.')
                measured.pop_back();
            const std::size_t at = text.find(L"<>");
            text = at == std::wstring::npos ? measured : text.replace(at, 2, measured);
        }
        const std::vector<std::wstring> lines =
            OdDbTextLayout::mTextLines(OdString(text), kDefaultArrowSize, 0.0);
        if (lines.empty() || lines.front().empty())
            return;
        const double width = OdDbTextLayout::lineWidth(lines.front(), kDefaultArrowSize);
        const double rotation = dimension.textRotation();
        const OdGeMatrix3d plane = PlaneToSpace(dimension.normal());
        OdGeVector3d along(std::cos(rotation), std::sin(rotation), 0.0);
        OdGeVector3d up(-std::sin(rotation), std::cos(rotation), 0.0);
        along.transformBy(plane);
        up.transformBy(plane);
        // The text position is the middle of the text.
        const OdGePoint3d origin =
            dimension.textPosition() - along * (width / 2.0) - up * (kDefaultArrowSize / 2.0);
        AddTextRun(lines.front(), origin, along * width, up * kDefaultArrowSize, 0.0);
    }

    // A run of text with its box, which reaches below the base line by the
    // descent; all in the entity's own coordinates.
    void AddTextRun(const std::wstring& text, const OdGePoint3d& origin,
                    const OdGeVector3d& advance, const OdGeVector3d& up, double descent)
    {
        Stroke(OdDbTextLayout::Run{text, origin, advance, up}.box(descent), true, true);
        m_pLeaf->polylines.back().bTextBox = true;
        CTqEntityOutline::TextRun run;
        run.text = OdString(text);
        run.origin = ToPlan(origin);
        run.advance = ToPlan(advance);
        run.up = ToPlan(up);
        m_pLeaf->texts.push_back(std::move(run));
    }

    void AddTextRun(const OdDbTextLayout::Run& run, double descent)
    {
        AddTextRun(run.text, run.origin, run.advance, run.up, descent);
    }

    void AddText(const OdDbText& text)
    {
        // A definition of an attribute seen on its own shows its tag; in
        // an inserted block (constant) its value.
        OdString string = text.textString();
        if (const OdDbAttributeDefinitionPtr pDefinition = OdDbAttributeDefinition::cast(&text)) {
            if (!m_bInBlock)
                string = pDefinition->tag();
        }
        double descent = 0.0;
        const OdDbTextLayout::Run run = OdDbTextLayout::placeText(text, string, descent);
        AddTextRun(run, descent);
    }

    void AddMText(const OdDbMText& text)
    {
        const OdDbTextLayout::Paragraphs placed = OdDbTextLayout::placeMText(text);
        Stroke(placed.box, true, true);
        m_pLeaf->polylines.back().bTextBox = true;
        m_pLeaf->texts.reserve(m_pLeaf->texts.size() + placed.runs.size());
        for (const OdDbTextLayout::Run& line : placed.runs) {
            CTqEntityOutline::TextRun run;
            run.text = OdString(line.text);
            run.origin = ToPlan(line.origin);
            run.advance = ToPlan(line.advance);
            run.up = ToPlan(line.up);
            m_pLeaf->texts.push_back(std::move(run));
        }
    }

    // Kinds the kit reads without a class of their own, from their groups.
    void AddProxy(const OdDbProxyEntity& proxy)
    {
        const OdString name = proxy.originalDxfName();
        if (name == OdString(L"TRACE")) {
            std::vector<OdGePoint3d> corners;
            OdGeVector3d normal;
            CTqOutlineProxy::TraceCorners(proxy.groups(), corners, normal);
            AddQuadrilateral(corners, normal);
        } else if (name == OdString(L"MESH")) {
            for (const std::vector<OdGePoint3d>& face : CTqOutlineProxy::MeshFaces(proxy.groups())) {
                if (face.size() > 1)
                    Stroke(face, face.size() > 2, false);
            }
        }
    }

    double m_chordError;
    std::vector<CTqEntityOutline::Leaf>& m_leaves;
    CTqEntityOutline::Leaf* m_pLeaf = nullptr;   // the leaf whose strokes are being made
    bool m_bInBlock = false;                     // outlining the entities of a block
    // The references from the outermost in and the entity being outlined.
    std::vector<OdDbObjectId> m_path;
    std::vector<OdDbObjectId> m_openBlocks;      // the blocks being outlined, outermost first
};

} // namespace

CTqEntityOutline::CTqEntityOutline(const OdDbEntity* pEntity, double chordError)
{
    if (!pEntity)
        return;
    m_entityId = pEntity->objectId();
    m_leaves.reserve(1);   // most entities are one leaf
    COutlineBuilder(chordError, m_leaves).AddEntity(pEntity, OdGeMatrix3d());
}

CTqEntityOutline CTqEntityOutline::FromId(const OdDbObjectId& id, double chordError)
{
    if (id.isNull())
        return CTqEntityOutline();
    const OdSmartPtr<OdDbEntity> pEntity = OdDbEntity::cast(id.openObject().get());
    return CTqEntityOutline(pEntity.get(), chordError);
}

bool CTqEntityOutline::IsEmpty() const
{
    return std::all_of(m_leaves.begin(), m_leaves.end(), [](const Leaf& leaf) {
        return leaf.polylines.empty() && leaf.areas.empty() && leaf.texts.empty();
    });
}

OdGeExtents2d CTqEntityOutline::Extents() const
{
    OdGeExtents2d extents;
    for (const Leaf& leaf : m_leaves) {
        for (const Polyline& polyline : leaf.polylines) {
            for (const OdGePoint2d& point : polyline.points)
                extents.addPoint(point);
        }
        for (const Area& area : leaf.areas) {
            for (const std::vector<OdGePoint2d>& loop : area.loops) {
                for (const OdGePoint2d& point : loop)
                    extents.addPoint(point);
            }
        }
        for (const TextRun& run : leaf.texts) {
            extents.addPoint(run.origin);
            extents.addPoint(run.origin + run.advance);
            extents.addPoint(run.origin + run.up);
            extents.addPoint(run.origin + run.advance + run.up);
        }
    }
    return extents;
}
