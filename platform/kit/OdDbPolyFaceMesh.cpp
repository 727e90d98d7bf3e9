#include "OdDbPolyFaceMesh.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity, L"AcDbPolyFaceMesh", L"POLYLINE");

OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* pVertex)
{
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pVertex, static_cast<std::size_t>(m_nVertices));
    ++m_nVertices;
    notifyModified();
    return id;
}

OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* pFace)
{
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pFace);
    notifyModified();
    return id;
}

OdInt16 OdDbPolyFaceMesh::numVertices() const
{
    return m_nVertices;
}

OdInt16 OdDbPolyFaceMesh::numFaces() const
{
    return static_cast<OdInt16>(m_owned.count() - static_cast<std::size_t>(m_nVertices));
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDbPolyFaceMesh::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrInt16(m_nVertices);
    m_owned.dwgOut(pFiler);
    m_kept.dwgOut(pFiler);
}

void OdDbPolyFaceMesh::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_nVertices = pFiler->rdInt16();
    m_owned.dwgIn(pFiler);
    m_kept.dwgIn(pFiler);
}

void OdDbPolyFaceMesh::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbPolyFaceMesh");
    pFiler->wrInt16(66, 1);
    pFiler->wrPoint3d(10, OdGePoint3d());
    pFiler->wrInt16(70, 64);
    pFiler->wrInt16(71, numVertices());
    pFiler->wrInt16(72, numFaces());
    m_kept.write(pFiler);
}

void OdDbPolyFaceMesh::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbPolyFaceMesh");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        // The flags, the counts (from what it owns) and the dummy point are
        // written from the mesh.
        if (code != 66 && code != 10 && code != 70 && code != 71 && code != 72)
            m_kept.read(pFiler, code);
    });
}
