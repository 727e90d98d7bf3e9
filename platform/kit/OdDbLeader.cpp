#include "OdDbLeader.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbLeader, OdDbEntity, L"AcDbLeader", L"LEADER");

void OdDbLeader::setDimensionStyle(const OdDbObjectId& value)
{
    assertWriteEnabled();
    m_dimStyle.setId(value);
    notifyModified();
}

void OdDbLeader::setHasArrowHead(bool value)
{
    setField(m_hasArrowHead, value);
}

void OdDbLeader::setSplined(bool value)
{
    setField(m_pathType, static_cast<OdInt16>(value ? 1 : 0));
}

OdGePoint3d OdDbLeader::vertexAt(int index) const
{
    if (index < 0 || index >= numVertices())
        throw OdError(eInvalidIndex, OdString(L"no leader vertex ") + OdString::fromUtf8(std::to_string(index)));
    return m_vertices[static_cast<std::size_t>(index)];
}

void OdDbLeader::setVertexAt(int index, const OdGePoint3d& value)
{
    vertexAt(index);
    setField(m_vertices[static_cast<std::size_t>(index)], value);
}

void OdDbLeader::appendVertex(const OdGePoint3d& value)
{
    assertWriteEnabled();
    m_vertices.push_back(value);
    notifyModified();
}

void OdDbLeader::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbLeader::setAnnotationObjId(const OdDbObjectId& value)
{
    setField(m_annotationId, value);
}

void OdDbLeader::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    m_dimStyle.dwgOut(pFiler);
    pFiler->wrBool(m_hasArrowHead);
    pFiler->wrInt16(m_pathType);
    pFiler->wrInt16(m_annotationType);
    pFiler->wrInt32(static_cast<OdInt32>(m_vertices.size()));
    for (const OdGePoint3d& vertex : m_vertices)
        pFiler->wrPoint3d(vertex);
    pFiler->wrVector3d(m_normal);
    pFiler->wrVector3d(m_horizontalDirection);
    pFiler->wrVector3d(m_blockOffset);
    pFiler->wrVector3d(m_annotationOffset);
    pFiler->wrHardPointerId(m_annotationId);
    m_kept.dwgOut(pFiler);
}

void OdDbLeader::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_dimStyle.dwgIn(pFiler);
    m_hasArrowHead = pFiler->rdBool();
    m_pathType = pFiler->rdInt16();
    m_annotationType = pFiler->rdInt16();
    std::vector<OdGePoint3d> vertices(static_cast<std::size_t>(pFiler->rdInt32()));
    for (OdGePoint3d& vertex : vertices)
        vertex = pFiler->rdPoint3d();
    m_vertices.swap(vertices);
    m_normal = pFiler->rdVector3d();
    m_horizontalDirection = pFiler->rdVector3d();
    m_blockOffset = pFiler->rdVector3d();
    m_annotationOffset = pFiler->rdVector3d();
    m_annotationId = pFiler->rdHardPointerId();
    m_kept.dwgIn(pFiler);
}

void OdDbLeader::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbLeader");
    const OdString styleName = m_dimStyle.name();
    if (!styleName.isEmpty())
        pFiler->wrString(3, styleName);
    pFiler->wrInt16(71, m_hasArrowHead ? 1 : 0);
    pFiler->wrInt16(72, m_pathType);
    pFiler->wrInt16(73, m_annotationType);
    pFiler->wrInt16(76, static_cast<OdInt16>(m_vertices.size()));
    for (const OdGePoint3d& vertex : m_vertices)
        pFiler->wrPoint3d(10, vertex);
    if (!m_annotationId.isNull())
        pFiler->wrObjectId(340, m_annotationId);
    pFiler->wrVector3d(210, m_normal);
    pFiler->wrVector3d(211, m_horizontalDirection);
    pFiler->wrVector3d(212, m_blockOffset);
    pFiler->wrVector3d(213, m_annotationOffset);
    m_kept.write(pFiler);
}

void OdDbLeader::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbLeader");
    m_vertices.clear();
    m_kept.clear();
    int count = -1;
    odDxfReadGroups(pFiler, [this, pFiler, &count](int code) {
        switch (code) {
        case 3: {
            const OdDbDatabase* pDb = pFiler->database();
            m_dimStyle.read(pDb ? pDb->getDimStyleTableId() : OdDbObjectId(), pFiler->rdString());
            break;
        }
        case 71:
            m_hasArrowHead = pFiler->rdInt16() != 0;
            break;
        case 72:
            m_pathType = pFiler->rdInt16();
            break;
        case 73:
            m_annotationType = pFiler->rdInt16();
            break;
        case 76:
            count = pFiler->rdInt16();
            if (count < 0)
                throw OdError(eInvalidInput, OdString(L"LEADER group 76: a negative vertex count"));
            break;
        case 10:
            m_vertices.push_back(pFiler->rdPoint3d());
            break;
        case 340:
            m_annotationId = pFiler->rdObjectId();
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 211:
            m_horizontalDirection = pFiler->rdVector3d();
            break;
        case 212:
            m_blockOffset = pFiler->rdVector3d();
            break;
        case 213:
            m_annotationOffset = pFiler->rdVector3d();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
    if (count >= 0 && static_cast<std::size_t>(count) != m_vertices.size())
        throw OdError(eInvalidInput, OdString(L"LEADER group 76: ") + OdString::fromUtf8(std::to_string(count))
                                         + L" vertices counted, " + OdString::fromUtf8(std::to_string(m_vertices.size()))
                                         + L" given");
}

OdResult OdDbLeader::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbLeader::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    for (OdGePoint3d vertex : m_vertices)
        box.addPoint(vertex.transformBy(toWorld));
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbLeader::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    assertWriteEnabled();
    for (OdGePoint3d& vertex : m_vertices)
        vertex.transformBy(xform);
    m_normal = map.normal;
    m_horizontalDirection.transformBy(xform).normalize();
    m_blockOffset.transformBy(xform);
    m_annotationOffset.transformBy(xform);
    notifyModified();
    return eOk;
}
