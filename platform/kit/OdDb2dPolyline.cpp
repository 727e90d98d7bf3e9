#include "OdDb2dPolyline.h"

#include "OdDb2dVertex.h"
#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve, L"AcDb2dPolyline", L"POLYLINE");

void OdDb2dPolyline::setElevation(double value)
{
    setField(m_elevation, value);
}

void OdDb2dPolyline::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDb2dPolyline::setDefaultStartWidth(double value)
{
    setField(m_defaultStartWidth, value);
}

void OdDb2dPolyline::setDefaultEndWidth(double value)
{
    setField(m_defaultEndWidth, value);
}

void OdDb2dPolyline::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDb2dPolyline::setClosed(bool value)
{
    setField(m_closed, value);
}

void OdDb2dPolyline::setPolyType(PolyType type)
{
    if (type < k2dSimplePoly || type > k2dCubicSplinePoly)
        throw OdError(eInvalidInput, OdString(L"not a kind of 2D polyline"));
    setField(m_polyType, type);
}

OdDbObjectId OdDb2dPolyline::appendVertex(OdDb2dVertex* pVertex)
{
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pVertex);
    notifyModified();
    return id;
}

OdDbObjectIteratorPtr OdDb2dPolyline::vertexIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDb2dPolyline::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrDouble(m_elevation);
    pFiler->wrDouble(m_thickness);
    pFiler->wrDouble(m_defaultStartWidth);
    pFiler->wrDouble(m_defaultEndWidth);
    pFiler->wrVector3d(m_normal);
    pFiler->wrBool(m_closed);
    pFiler->wrInt16(static_cast<OdInt16>(m_polyType));
    m_owned.dwgOut(pFiler);
    m_kept.dwgOut(pFiler);
}

void OdDb2dPolyline::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_elevation = pFiler->rdDouble();
    m_thickness = pFiler->rdDouble();
    m_defaultStartWidth = pFiler->rdDouble();
    m_defaultEndWidth = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_closed = pFiler->rdBool();
    m_polyType = static_cast<PolyType>(pFiler->rdInt16());
    m_owned.dwgIn(pFiler);
    m_kept.dwgIn(pFiler);
}

void OdDb2dPolyline::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDb2dPolyline");
    pFiler->wrInt16(66, 1);
    pFiler->wrPoint3d(10, OdGePoint3d(0.0, 0.0, m_elevation));
    pFiler->wrDouble(39, m_thickness);
    OdInt16 flags = m_closed ? 1 : 0;
    if (m_polyType == k2dFitCurvePoly)
        flags |= 2;
    else if (m_polyType != k2dSimplePoly)
        flags |= 4;
    pFiler->wrInt16(70, flags);
    pFiler->wrDouble(40, m_defaultStartWidth);
    pFiler->wrDouble(41, m_defaultEndWidth);
    pFiler->wrInt16(75, m_polyType == k2dQuadSplinePoly    ? 5
                        : m_polyType == k2dCubicSplinePoly ? 6
                                                           : 0);
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDb2dPolyline::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDb2dPolyline");
    m_kept.clear();
    OdInt16 flags = 0;
    OdInt16 curveType = 0;
    odDxfReadGroups(pFiler, [this, pFiler, &flags, &curveType](int code) {
        switch (code) {
        case 39:
            m_thickness = pFiler->rdDouble();
            break;
        case 40:
            m_defaultStartWidth = pFiler->rdDouble();
            break;
        case 41:
            m_defaultEndWidth = pFiler->rdDouble();
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 10:
            m_elevation = pFiler->rdPoint3d().z;
            break;
        case 70:
            flags = pFiler->rdInt16();
            m_closed = (flags & 1) != 0;
            break;
        case 75:
            curveType = pFiler->rdInt16();
            break;
        case 66:        // the vertices follow; they are owned whatever it says
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
    m_polyType = (flags & 2) != 0 ? k2dFitCurvePoly
                 : (flags & 4) == 0 ? k2dSimplePoly
                 : curveType == 5   ? k2dQuadSplinePoly
                                    : k2dCubicSplinePoly;
}

bool OdDb2dPolyline::hasWidth() const
{
    if (m_defaultStartWidth != 0.0 || m_defaultEndWidth != 0.0)
        return true;
    for (const OdDbEntityPtr& pEntity : m_owned.entities()) {
        const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pEntity.get());
        if (!pVertex.isNull() && (pVertex->startWidth() != 0.0 || pVertex->endWidth() != 0.0))
            return true;
    }
    return false;
}

OdResult OdDb2dPolyline::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDb2dPolyline::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The vertices lie in the plane of the normal at the elevation; bulged
    // segments are arcs (a curve-fit polyline's too), and a spline-fit one
    // stays within its frame. A copy outside a drawing measures the copies
    // of the vertices it holds.
    std::vector<OdDbGeomExtents::WideVertex> wide;
    for (const OdDbEntityPtr& pEntity : m_owned.entities()) {
        const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pEntity.get());
        if (pVertex.isNull())
            continue;
        // A vertex without widths of its own has the polyline's.
        const bool bOwnWidths = pVertex->startWidth() != 0.0 || pVertex->endWidth() != 0.0;
        const OdGePoint3d position = pVertex->position();
        wide.push_back({OdGePoint2d(position.x, position.y), pVertex->bulge(),
                        bOwnWidths ? pVertex->startWidth() : m_defaultStartWidth,
                        bOwnWidths ? pVertex->endWidth() : m_defaultEndWidth});
    }
    if (wide.empty())
        return eInvalidExtents;
    const OdGeMatrix3d plane = toWorld * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal));
    OdGeExtents3d box;
    OdDbGeomExtents::addPolyline(box, wide, m_closed,
                                 plane * OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, m_elevation)));
    OdDbGeomExtents::extrude(box, OdGeVector3d(OdGeVector3d::kZAxis).transformBy(plane), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDb2dPolyline::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.affine)
        return eNotApplicable;
    std::vector<OdDb2dVertexPtr> vertices;
    bool bStraight = m_polyType == k2dSimplePoly && m_thickness == 0.0 && m_defaultStartWidth == 0.0
                     && m_defaultEndWidth == 0.0;
    for (const OdDbEntityPtr& pEntity : m_owned.entities()) {
        OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pEntity.get());
        if (pVertex.isNull())
            return eNotApplicable;
        bStraight = bStraight && pVertex->isStraight();
        vertices.push_back(pVertex);
    }
    if (!kind.keepsShapes && !bStraight)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    const double scale = kind.keepsShapes ? kind.scale : 1.0;
    const double oldElevation = m_elevation;
    assertWriteEnabled();
    m_elevation = map.point(OdGePoint3d(0.0, 0.0, oldElevation)).z;
    m_thickness *= scale;
    m_defaultStartWidth *= scale;
    m_defaultEndWidth *= scale;
    m_normal = map.normal;
    for (const OdDb2dVertexPtr& pVertex : vertices)
        pVertex->mapInPlane(map, scale, oldElevation, m_elevation);
    notifyModified();
    return eOk;
}
