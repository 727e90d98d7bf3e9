#include "OdDbFace.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbFace, OdDbEntity, L"AcDbFace", L"3DFACE");

namespace {

void checkIndex(int index)
{
    if (index < 0 || index > 3)
        throw OdError(eInvalidIndex, OdString(L"a face has corners and edges 0 to 3"));
}

} // namespace

void OdDbFace::setVertex0(const OdGePoint3d& value)
{
    setField(m_vertex0, value);
}

void OdDbFace::setVertex1(const OdGePoint3d& value)
{
    setField(m_vertex1, value);
}

void OdDbFace::setVertex2(const OdGePoint3d& value)
{
    setField(m_vertex2, value);
}

void OdDbFace::setVertex3(const OdGePoint3d& value)
{
    setField(m_vertex3, value);
}

void OdDbFace::setInvisibleEdges(OdInt16 value)
{
    setField(m_invisibleEdges, value);
}

OdGePoint3d OdDbFace::getVertexAt(int index) const
{
    checkIndex(index);
    const OdGePoint3d* corners[] = {&m_vertex0, &m_vertex1, &m_vertex2, &m_vertex3};
    return *corners[index];
}

void OdDbFace::setVertexAt(int index, const OdGePoint3d& point)
{
    checkIndex(index);
    OdGePoint3d* corners[] = {&m_vertex0, &m_vertex1, &m_vertex2, &m_vertex3};
    setField(*corners[index], point);
}

bool OdDbFace::isEdgeVisibleAt(int index) const
{
    checkIndex(index);
    return (m_invisibleEdges & (1 << index)) == 0;
}

void OdDbFace::makeEdgeInvisibleAt(int index)
{
    checkIndex(index);
    setField(m_invisibleEdges, static_cast<OdInt16>(m_invisibleEdges | (1 << index)));
}

void OdDbFace::makeEdgeVisibleAt(int index)
{
    checkIndex(index);
    setField(m_invisibleEdges, static_cast<OdInt16>(m_invisibleEdges & ~(1 << index)));
}

void OdDbFace::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_vertex0);
    pFiler->wrPoint3d(m_vertex1);
    pFiler->wrPoint3d(m_vertex2);
    pFiler->wrPoint3d(m_vertex3);
    pFiler->wrInt16(m_invisibleEdges);
    m_kept.dwgOut(pFiler);
}

void OdDbFace::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_vertex0 = pFiler->rdPoint3d();
    m_vertex1 = pFiler->rdPoint3d();
    m_vertex2 = pFiler->rdPoint3d();
    m_vertex3 = pFiler->rdPoint3d();
    m_invisibleEdges = pFiler->rdInt16();
    m_kept.dwgIn(pFiler);
}

void OdDbFace::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbFace");
    pFiler->wrPoint3d(10, m_vertex0);
    pFiler->wrPoint3d(11, m_vertex1);
    pFiler->wrPoint3d(12, m_vertex2);
    pFiler->wrPoint3d(13, m_vertex3);
    pFiler->wrInt16(70, m_invisibleEdges);
    m_kept.write(pFiler);
}

void OdDbFace::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbFace");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_vertex0 = pFiler->rdPoint3d();
            break;
        case 11:
            m_vertex1 = pFiler->rdPoint3d();
            break;
        case 12:
            m_vertex2 = pFiler->rdPoint3d();
            break;
        case 13:
            m_vertex3 = pFiler->rdPoint3d();
            break;
        case 70:
            m_invisibleEdges = pFiler->rdInt16();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbFace::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbFace::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    for (OdGePoint3d corner : {m_vertex0, m_vertex1, m_vertex2, m_vertex3})
        box.addPoint(corner.transformBy(toWorld));
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbFace::transformBy(const OdGeMatrix3d& xform)
{
    if (!OdDbTransform::kindOf(xform).affine)
        return eNotApplicable;
    assertWriteEnabled();
    for (OdGePoint3d* pCorner : {&m_vertex0, &m_vertex1, &m_vertex2, &m_vertex3})
        pCorner->transformBy(xform);
    notifyModified();
    return eOk;
}
