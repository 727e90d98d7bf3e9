#include "OdDbPolygonMesh.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbPolygonMesh, OdDbEntity, L"AcDbPolygonMesh", L"POLYLINE");

void OdDbPolygonMesh::setMSize(OdInt16 value)
{
    if (value < 0)
        throw OdError(eInvalidInput, OdString(L"a negative mesh size"));
    setField(m_mSize, value);
}

void OdDbPolygonMesh::setNSize(OdInt16 value)
{
    if (value < 0)
        throw OdError(eInvalidInput, OdString(L"a negative mesh size"));
    setField(m_nSize, value);
}

void OdDbPolygonMesh::setMSurfaceDensity(OdInt16 value)
{
    setField(m_mSurfaceDensity, value);
}

void OdDbPolygonMesh::setNSurfaceDensity(OdInt16 value)
{
    setField(m_nSurfaceDensity, value);
}

void OdDbPolygonMesh::setPolyMeshType(OdInt16 value)
{
    if (value != 0 && value != 5 && value != 6 && value != 8)
        throw OdError(eInvalidInput, OdString(L"a mesh surface is 0, 5, 6 or 8"));
    setField(m_polyMeshType, value);
}

void OdDbPolygonMesh::setMClosed(bool value)
{
    setField(m_mClosed, value);
}

void OdDbPolygonMesh::setNClosed(bool value)
{
    setField(m_nClosed, value);
}

OdDbObjectId OdDbPolygonMesh::appendVertex(OdDbPolygonMeshVertex* pVertex)
{
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pVertex);
    notifyModified();
    return id;
}

OdDbObjectIteratorPtr OdDbPolygonMesh::vertexIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDbPolygonMesh::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrInt16(m_mSize);
    pFiler->wrInt16(m_nSize);
    pFiler->wrInt16(m_mSurfaceDensity);
    pFiler->wrInt16(m_nSurfaceDensity);
    pFiler->wrInt16(m_polyMeshType);
    pFiler->wrBool(m_mClosed);
    pFiler->wrBool(m_nClosed);
    m_owned.dwgOut(pFiler);
    m_kept.dwgOut(pFiler);
}

void OdDbPolygonMesh::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_mSize = pFiler->rdInt16();
    m_nSize = pFiler->rdInt16();
    m_mSurfaceDensity = pFiler->rdInt16();
    m_nSurfaceDensity = pFiler->rdInt16();
    m_polyMeshType = pFiler->rdInt16();
    m_mClosed = pFiler->rdBool();
    m_nClosed = pFiler->rdBool();
    m_owned.dwgIn(pFiler);
    m_kept.dwgIn(pFiler);
}

void OdDbPolygonMesh::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbPolygonMesh");
    pFiler->wrInt16(66, 1);
    pFiler->wrPoint3d(10, OdGePoint3d());
    pFiler->wrInt16(70, static_cast<OdInt16>(16 | (m_mClosed ? 1 : 0) | (m_nClosed ? 32 : 0)
                                          | (m_polyMeshType != 0 ? 4 : 0)));
    pFiler->wrInt16(71, m_mSize);
    pFiler->wrInt16(72, m_nSize);
    pFiler->wrInt16(73, m_mSurfaceDensity);
    pFiler->wrInt16(74, m_nSurfaceDensity);
    pFiler->wrInt16(75, m_polyMeshType);
    m_kept.write(pFiler);
}

void OdDbPolygonMesh::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbPolygonMesh");
    m_kept.clear();
    OdInt16 flags = 0;
    odDxfReadGroups(pFiler, [this, pFiler, &flags](int code) {
        switch (code) {
        case 71:
            m_mSize = pFiler->rdInt16();
            break;
        case 72:
            m_nSize = pFiler->rdInt16();
            break;
        case 73:
            m_mSurfaceDensity = pFiler->rdInt16();
            break;
        case 74:
            m_nSurfaceDensity = pFiler->rdInt16();
            break;
        case 75:
            m_polyMeshType = pFiler->rdInt16();
            break;
        case 66:        // the vertices follow; they are owned whatever it says
        case 10:        // a dummy point, always at the origin
            break;
        case 70:
            flags = pFiler->rdInt16();
            m_mClosed = (flags & 1) != 0;
            m_nClosed = (flags & 32) != 0;
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbPolygonMesh::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbPolygonMesh::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // A fitted surface stays within the mesh of its vertices.
    OdGeExtents3d box;
    OdDbGeomExtents::addVertices(box, m_owned, toWorld);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbPolygonMesh::transformBy(const OdGeMatrix3d& xform)
{
    return transformVertices(m_owned, xform);
}
