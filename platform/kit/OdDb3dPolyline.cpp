#include "OdDb3dPolyline.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDb3dPolyline, OdDbCurve, L"AcDb3dPolyline", L"POLYLINE");

void OdDb3dPolyline::setClosed(bool value)
{
    setField(m_closed, value);
}

void OdDb3dPolyline::setPolyType(PolyType type)
{
    if (type < k3dSimplePoly || type > k3dCubicSplinePoly)
        throw OdError(eInvalidInput, OdString(L"not a kind of 3D polyline"));
    setField(m_polyType, type);
}

OdDbObjectId OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* pVertex)
{
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pVertex);
    notifyModified();
    return id;
}

OdDbObjectIteratorPtr OdDb3dPolyline::vertexIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDb3dPolyline::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrBool(m_closed);
    pFiler->wrInt16(static_cast<OdInt16>(m_polyType));
    m_owned.dwgOut(pFiler);
    m_kept.dwgOut(pFiler);
}

void OdDb3dPolyline::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_closed = pFiler->rdBool();
    m_polyType = static_cast<PolyType>(pFiler->rdInt16());
    m_owned.dwgIn(pFiler);
    m_kept.dwgIn(pFiler);
}

void OdDb3dPolyline::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDb3dPolyline");
    pFiler->wrInt16(66, 1);
    pFiler->wrPoint3d(10, OdGePoint3d());
    pFiler->wrInt16(70, static_cast<OdInt16>(8 | (m_closed ? 1 : 0)
                                          | (m_polyType != k3dSimplePoly ? 4 : 0)));
    pFiler->wrInt16(75, m_polyType == k3dQuadSplinePoly    ? 5
                        : m_polyType == k3dCubicSplinePoly ? 6
                                                           : 0);
    m_kept.write(pFiler);
}

void OdDb3dPolyline::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDb3dPolyline");
    m_kept.clear();
    OdInt16 flags = 0;
    OdInt16 curveType = 0;
    odDxfReadGroups(pFiler, [this, pFiler, &flags, &curveType](int code) {
        switch (code) {
        case 70:
            flags = pFiler->rdInt16();
            m_closed = (flags & 1) != 0;
            break;
        case 75:
            curveType = pFiler->rdInt16();
            break;
        case 66:        // the vertices follow; they are owned whatever it says
        case 10:        // a dummy point, always at the origin
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
    m_polyType = (flags & 4) == 0 ? k3dSimplePoly
                 : curveType == 5   ? k3dQuadSplinePoly
                                    : k3dCubicSplinePoly;
}

OdResult OdDb3dPolyline::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDb3dPolyline::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The vertices, in world coordinates; a spline-fit polyline stays
    // within its frame.
    OdGeExtents3d box;
    OdDbGeomExtents::addVertices(box, m_owned, toWorld);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDb3dPolyline::transformBy(const OdGeMatrix3d& xform)
{
    return transformVertices(m_owned, xform);
}
