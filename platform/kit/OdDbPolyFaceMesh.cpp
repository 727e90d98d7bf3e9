#include "OdDbPolyFaceMesh.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbProxyEntity.h"
#include "OdDbTransform.h"
#include "OdError.h"

#include <algorithm>
#include <charconv>

ODDB_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity, L"AcDbPolyFaceMesh", L"POLYLINE");

namespace {

enum class Owned { kVertex, kFace, kOther };

// What an owned entity is. A VERTEX the kit could not read is kept as read;
// its flags (70) still tell a face record (128) from a mesh vertex (128 and
// 64), so the counts hold for it too.
Owned kindOf(const OdDbObject* pObject)
{
    if (!OdDbFaceRecord::cast(pObject).isNull())
        return Owned::kFace;
    if (!OdDbPolyFaceMeshVertex::cast(pObject).isNull())
        return Owned::kVertex;
    const OdDbProxyEntityPtr pProxy = OdDbProxyEntity::cast(pObject);
    if (pProxy.isNull() || pProxy->originalDxfName() != L"VERTEX")
        return Owned::kOther;
    for (const auto& [code, text] : pProxy->groups()) {
        if (code != 70)
            continue;
        const std::size_t at = text.find_first_not_of(' ');
        int flags = 0;
        if (at != std::string::npos)
            std::from_chars(text.data() + at, text.data() + text.size(), flags);
        if ((flags & 128) == 0)
            return Owned::kOther;
        return (flags & 64) ? Owned::kVertex : Owned::kFace;
    }
    return Owned::kOther;
}

bool isFaceRecord(const OdDbObjectId& id)
{
    return kindOf(id.openObject().get()) == Owned::kFace;
}

// Of the entities owned, or of the copies held by a copy of a mesh.
OdInt16 countOf(const OdDbOwnedEntities& owned, Owned kind)
{
    OdInt16 count = 0;
    for (const OdDbEntityPtr& pEntity : owned.entities()) {
        if (kindOf(pEntity.get()) == kind)
            ++count;
    }
    return count;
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
    return countOf(m_owned, Owned::kVertex);
}

OdInt16 OdDbPolyFaceMesh::numFaces() const
{
    return countOf(m_owned, Owned::kFace);
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator(bool skipErased) const
{
    return m_owned.newIterator(skipErased);
}

void OdDbPolyFaceMesh::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    m_owned.dwgOut(pFiler);
    m_kept.dwgOut(pFiler);
}

void OdDbPolyFaceMesh::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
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

OdResult OdDbPolyFaceMesh::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbPolyFaceMesh::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    OdDbGeomExtents::addVertices(box, m_owned, toWorld);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbPolyFaceMesh::transformBy(const OdGeMatrix3d& xform)
{
    return transformVertices(m_owned, xform);
}
