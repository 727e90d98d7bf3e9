#include "OdDbPolyline.h"

#include "OdDbArc.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLine.h"
#include "OdRxObjectImpl.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"
#include "OdGeMatrix3d.h"

#include <algorithm>
#include <cmath>

ODDB_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, L"AcDbPolyline", L"LWPOLYLINE");

namespace {

[[noreturn]] void badIndex(unsigned int index)
{
    throw OdError(eInvalidIndex, OdString(L"the polyline has no vertex ")
                                     + OdString(std::to_wstring(index)));
}

} // namespace

const OdDbPolyline::Vertex& OdDbPolyline::vertexAt(unsigned int index) const
{
    if (index >= m_vertices.size())
        badIndex(index);
    return m_vertices[index];
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint2d& point) const
{
    point = vertexAt(index).point;
}

void OdDbPolyline::getPointAt(unsigned int index, OdGePoint3d& point) const
{
    const OdGePoint2d& inPlane = vertexAt(index).point;
    point = OdGePoint3d(inPlane.x, inPlane.y, m_elevation);
    if (!m_normal.isZeroLength())
        point.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
}

double OdDbPolyline::getBulgeAt(unsigned int index) const
{
    return vertexAt(index).bulge;
}

void OdDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
    const Vertex& vertex = vertexAt(index);
    startWidth = vertex.startWidth;
    endWidth = vertex.endWidth;
}

bool OdDbPolyline::hasWidth() const
{
    return m_constantWidth != 0.0 || std::any_of(m_vertices.begin(), m_vertices.end(), [](const Vertex& vertex) {
               return vertex.startWidth != 0.0 || vertex.endWidth != 0.0;
           });
}

void OdDbPolyline::addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge,
                               double startWidth, double endWidth)
{
    if (index > m_vertices.size())
        badIndex(index);
    Vertex vertex;
    vertex.point = point;
    vertex.bulge = bulge;
    vertex.startWidth = startWidth;
    vertex.endWidth = endWidth;
    std::vector<Vertex> vertices = m_vertices;
    vertices.insert(vertices.begin() + index, vertex);
    setField(m_vertices, vertices);
}

void OdDbPolyline::removeVertexAt(unsigned int index)
{
    vertexAt(index);
    std::vector<Vertex> vertices = m_vertices;
    vertices.erase(vertices.begin() + index);
    setField(m_vertices, vertices);
}

void OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point)
{
    vertexAt(index);
    setField(m_vertices[index].point, point);
}

void OdDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    vertexAt(index);
    setField(m_vertices[index].bulge, bulge);
}

void OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
    Vertex vertex = vertexAt(index);
    vertex.startWidth = startWidth;
    vertex.endWidth = endWidth;
    setField(m_vertices[index], vertex);
}

void OdDbPolyline::setClosed(bool closed)
{
    setField(m_flags, static_cast<OdInt16>(closed ? (m_flags | 1) : (m_flags & ~1)));
}

void OdDbPolyline::setPlinegen(bool plinegen)
{
    setField(m_flags, static_cast<OdInt16>(plinegen ? (m_flags | 128) : (m_flags & ~128)));
}

void OdDbPolyline::setConstantWidth(double value)
{
    assertWriteEnabled();
    m_constantWidth = value;
    m_bHasConstantWidth = true;
    notifyModified();
}

void OdDbPolyline::setElevation(double value)
{
    setField(m_elevation, value);
}

void OdDbPolyline::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDbPolyline::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbPolyline::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrInt32(static_cast<OdInt32>(m_vertices.size()));
    for (const Vertex& vertex : m_vertices) {
        pFiler->wrPoint2d(vertex.point);
        pFiler->wrDouble(vertex.startWidth);
        pFiler->wrDouble(vertex.endWidth);
        pFiler->wrDouble(vertex.bulge);
        pFiler->wrInt32(vertex.identifier);
    }
    pFiler->wrInt16(m_flags);
    pFiler->wrDouble(m_constantWidth);
    pFiler->wrBool(m_bHasConstantWidth);
    pFiler->wrDouble(m_elevation);
    pFiler->wrDouble(m_thickness);
    pFiler->wrVector3d(m_normal);
    pFiler->wrBool(m_bHasIdentifiers);
    m_kept.dwgOut(pFiler);
}

void OdDbPolyline::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    std::vector<Vertex> vertices(static_cast<std::size_t>(pFiler->rdInt32()));
    for (Vertex& vertex : vertices) {
        vertex.point = pFiler->rdPoint2d();
        vertex.startWidth = pFiler->rdDouble();
        vertex.endWidth = pFiler->rdDouble();
        vertex.bulge = pFiler->rdDouble();
        vertex.identifier = pFiler->rdInt32();
    }
    m_vertices.swap(vertices);
    m_flags = pFiler->rdInt16();
    m_constantWidth = pFiler->rdDouble();
    m_bHasConstantWidth = pFiler->rdBool();
    m_elevation = pFiler->rdDouble();
    m_thickness = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_bHasIdentifiers = pFiler->rdBool();
    m_kept.dwgIn(pFiler);
}

void OdDbPolyline::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbPolyline");
    pFiler->wrInt32(90, static_cast<OdInt32>(m_vertices.size()));
    pFiler->wrInt16(70, m_flags);
    if (m_bHasConstantWidth || m_constantWidth != 0.0)
        pFiler->wrDouble(43, m_constantWidth);
    pFiler->wrDouble(38, m_elevation);
    pFiler->wrDouble(39, m_thickness);
    for (const Vertex& vertex : m_vertices) {
        pFiler->wrPoint2d(10, vertex.point);
        if (m_bHasIdentifiers)
            pFiler->wrInt32(91, vertex.identifier);
        if (vertex.startWidth != 0.0 || vertex.endWidth != 0.0) {
            pFiler->wrDouble(40, vertex.startWidth);
            pFiler->wrDouble(41, vertex.endWidth);
        }
        if (vertex.bulge != 0.0)
            pFiler->wrDouble(42, vertex.bulge);
    }
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDbPolyline::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbPolyline");
    m_kept.clear();
    m_vertices.clear();
    m_bHasConstantWidth = false;
    m_bHasIdentifiers = false;
    OdInt64 count = -1;
    odDxfReadGroups(pFiler, [&](int code) {
        // The groups after a 10 describe that vertex.
        Vertex* pLast = m_vertices.empty() ? nullptr : &m_vertices.back();
        switch (code) {
        case 90:
            count = pFiler->rdInt64();
            if (count < 0)
                throw OdError(eInvalidInput, OdString(L"polyline group 90: a negative vertex count"));
            return;
        case 70:
            m_flags = pFiler->rdInt16();
            return;
        case 43:
            m_constantWidth = pFiler->rdDouble();
            m_bHasConstantWidth = true;
            return;
        case 38:
            m_elevation = pFiler->rdDouble();
            return;
        case 39:
            m_thickness = pFiler->rdDouble();
            return;
        case 210:
            m_normal = pFiler->rdVector3d();
            return;
        case 10: {
            Vertex vertex;
            vertex.point = pFiler->rdPoint2d();
            m_vertices.push_back(vertex);
            return;
        }
        default:
            break;
        }
        if (pLast && code == 40) {
            pLast->startWidth = pFiler->rdDouble();
        } else if (pLast && code == 41) {
            pLast->endWidth = pFiler->rdDouble();
        } else if (pLast && code == 42) {
            pLast->bulge = pFiler->rdDouble();
        } else if (pLast && code == 91) {
            pLast->identifier = pFiler->rdInt32();
            m_bHasIdentifiers = true;
        } else {
            m_kept.read(pFiler, code);
        }
    });
    if (count >= 0 && static_cast<std::size_t>(count) != m_vertices.size()) {
        throw OdError(eInvalidInput,
                      OdString(L"polyline group 90: the vertex count ")
                          + OdString(std::to_wstring(count)) + L" does not match the "
                          + OdString(std::to_wstring(m_vertices.size())) + L" vertices given");
    }
}

OdResult OdDbPolyline::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbPolyline::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    if (m_vertices.empty())
        return eInvalidExtents;
    const OdGeMatrix3d plane = toWorld * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal));
    std::vector<OdDbGeomExtents::WideVertex> vertices;
    vertices.reserve(m_vertices.size());
    for (const Vertex& vertex : m_vertices) {
        // A segment without widths of its own has the constant width.
        const bool bOwnWidths = vertex.startWidth != 0.0 || vertex.endWidth != 0.0;
        vertices.push_back({vertex.point, vertex.bulge, bOwnWidths ? vertex.startWidth : m_constantWidth,
                            bOwnWidths ? vertex.endWidth : m_constantWidth});
    }
    OdGeExtents3d box;
    OdDbGeomExtents::addPolyline(box, vertices, isClosed(),
                                 plane * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, m_elevation)));
    OdDbGeomExtents::extrude(box, OdGeVector3d(OdGeVector3d::kZAxis).transformBy(plane), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

unsigned int OdDbPolyline::numSegments() const
{
    const unsigned int count = numVerts();
    if (count < 2)
        return 0;
    return isClosed() ? count : count - 1;
}

OdDbCurvePtr OdDbPolyline::segmentAt(unsigned int index) const
{
    if (index >= numSegments())
        return OdDbCurvePtr();
    const Vertex& from = m_vertices[index];
    const Vertex& to = m_vertices[(index + 1) % m_vertices.size()];
    const OdGeVector3d normal = m_normal.isZeroLength() ? OdGeVector3d::kZAxis : m_normal;
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    const OdGeVector2d chord = to.point - from.point;
    const double length = chord.length();
    if (length <= 1e-12)
        return OdDbCurvePtr();
    if (from.bulge == 0.0) {
        OdSmartPtr<OdDbLine> pLine = OdRxObjectImpl<OdDbLine>::createObject();
        pLine->setNormal(normal);
        pLine->setStartPoint(OdGePoint3d(from.point.x, from.point.y, m_elevation).transformBy(toWorld));
        pLine->setEndPoint(OdGePoint3d(to.point.x, to.point.y, m_elevation).transformBy(toWorld));
        return pLine;
    }
    // The centre lies off the chord's middle, to its left, by
    // chord (1 - b^2) / 4b; a negative bulge turns clockwise, so the arc
    // (always counter-clockwise about its normal) runs from the far end.
    const double bulge = from.bulge;
    const OdGeVector2d left(-chord.y / length, chord.x / length);
    const OdGePoint2d middle(from.point.x + chord.x / 2.0, from.point.y + chord.y / 2.0);
    const double offset = length * (1.0 - bulge * bulge) / (4.0 * bulge);
    const OdGePoint2d center(middle.x + left.x * offset, middle.y + left.y * offset);
    const double radius = length * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    double startAngle = std::atan2(from.point.y - center.y, from.point.x - center.x);
    double endAngle = std::atan2(to.point.y - center.y, to.point.x - center.x);
    if (bulge < 0.0)
        std::swap(startAngle, endAngle);
    OdSmartPtr<OdDbArc> pArc = OdRxObjectImpl<OdDbArc>::createObject();
    pArc->setNormal(normal);
    pArc->setCenter(OdGePoint3d(center.x, center.y, m_elevation).transformBy(toWorld));
    pArc->setRadius(radius);
    pArc->setStartAngle(startAngle);
    pArc->setEndAngle(endAngle);
    return pArc;
}

OdDbEntityPtr OdDbPolyline::subentPtr(const OdDbFullSubentPath& path) const
{
    if (path.subentId().type() != OdDb::kEdgeSubentType || path.subentId().index() < 0)
        return OdDbEntityPtr();
    return segmentAt(static_cast<unsigned int>(path.subentId().index()));
}

OdResult OdDbPolyline::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.affine)
        return eNotApplicable;
    if (!kind.keepsShapes) {
        // A stretch keeps straight segments straight, but an arc would
        // become part of an ellipse and a band of one width would not stay
        // one.
        const bool bStraight = std::all_of(m_vertices.begin(), m_vertices.end(), [](const Vertex& vertex) {
            return vertex.bulge == 0.0 && vertex.startWidth == 0.0 && vertex.endWidth == 0.0;
        });
        if (!bStraight || m_constantWidth != 0.0 || m_thickness != 0.0)
            return eNotApplicable;
    }
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    const double scale = kind.keepsShapes ? kind.scale : 1.0;
    assertWriteEnabled();
    for (Vertex& vertex : m_vertices) {
        const OdGePoint3d moved = map.point(OdGePoint3d(vertex.point.x, vertex.point.y, m_elevation));
        vertex.point.set(moved.x, moved.y);
        vertex.startWidth *= scale;
        vertex.endWidth *= scale;
        if (map.reversed && vertex.bulge != 0.0)
            vertex.bulge = -vertex.bulge;
    }
    m_elevation = map.point(OdGePoint3d(0.0, 0.0, m_elevation)).z;
    m_constantWidth *= scale;
    m_thickness *= scale;
    m_normal = map.normal;
    notifyModified();
    return eOk;
}
