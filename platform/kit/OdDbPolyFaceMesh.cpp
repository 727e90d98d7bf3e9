#include "OdDbPolyFaceMesh.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <algorithm>

ODDB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity, L"AcDbPolyFaceMesh", L"POLYLINE");

namespace {

bool isFaceRecord(const OdDbObjectId& id)
{
    return !OdDbFaceRecord::cast(id.openObject().get()).isNull();
}

} // namespace

OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* pVertex)
{
    const auto& ids = m_owned.ids();
    const auto firstFace = std::find_if(ids.begin(), ids.end(), isFaceRecord);
    const auto before = static_cast<std::size_t>(firstFace - ids.begin());
    assertWriteEnabled();
    const OdDbObjectId id = m_owned.append(this, pVertex, before);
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

// Counted from what the mesh owns, so a mesh read from a file, where the
// vertices and faces come as the entities after it, counts them too.
OdInt16 OdDbPolyFaceMesh::numVertices() const
{
    OdInt16 count = 0;
    for (const OdDbObjectId& id : m_owned.ids()) {
        if (!id.isErased() && !OdDbPolyFaceMeshVertex::cast(id.openObject().get()).isNull())
            ++count;
    }
    return count;
}

OdInt16 OdDbPolyFaceMesh::numFaces() const
{
    OdInt16 count = 0;
    for (const OdDbObjectId& id : m_owned.ids()) {
        if (!id.isErased() && isFaceRecord(id))
            ++count;
    }
    return count;
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDbPolyFaceMesh::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    m_owned.dwgOut(pFiler);
}

void OdDbPolyFaceMesh::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_owned.dwgIn(pFiler);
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
}

void OdDbPolyFaceMesh::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbPolyFaceMesh");
    odDxfReadGroups(pFiler, [](int) {});
}
