#include "OdDbSolid.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbSolid, OdDbEntity, L"AcDbSolid", L"SOLID");

void OdDbSolid::setPoint0(const OdGePoint3d& value)
{
    setField(m_point0, value);
}

void OdDbSolid::setPoint1(const OdGePoint3d& value)
{
    setField(m_point1, value);
}

void OdDbSolid::setPoint2(const OdGePoint3d& value)
{
    setField(m_point2, value);
}

void OdDbSolid::setPoint3(const OdGePoint3d& value)
{
    setField(m_point3, value);
}

void OdDbSolid::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDbSolid::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

OdGePoint3d OdDbSolid::getPointAt(int index) const
{
    const OdGePoint3d* corners[] = {&m_point0, &m_point1, &m_point2, &m_point3};
    if (index < 0 || index > 3)
        throw OdError(eInvalidIndex, OdString(L"a solid has corners 0 to 3"));
    return *corners[index];
}

void OdDbSolid::setPointAt(int index, const OdGePoint3d& point)
{
    OdGePoint3d* corners[] = {&m_point0, &m_point1, &m_point2, &m_point3};
    if (index < 0 || index > 3)
        throw OdError(eInvalidIndex, OdString(L"a solid has corners 0 to 3"));
    setField(*corners[index], point);
}

void OdDbSolid::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_point0);
    pFiler->wrPoint3d(m_point1);
    pFiler->wrPoint3d(m_point2);
    pFiler->wrPoint3d(m_point3);
    pFiler->wrDouble(m_thickness);
    pFiler->wrVector3d(m_normal);
    m_kept.dwgOut(pFiler);
}

void OdDbSolid::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_point0 = pFiler->rdPoint3d();
    m_point1 = pFiler->rdPoint3d();
    m_point2 = pFiler->rdPoint3d();
    m_point3 = pFiler->rdPoint3d();
    m_thickness = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
}

void OdDbSolid::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbTrace");
    pFiler->wrPoint3d(10, m_point0);
    pFiler->wrPoint3d(11, m_point1);
    pFiler->wrPoint3d(12, m_point2);
    pFiler->wrPoint3d(13, m_point3);
    pFiler->wrDouble(39, m_thickness);
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDbSolid::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbTrace");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_point0 = pFiler->rdPoint3d();
            break;
        case 11:
            m_point1 = pFiler->rdPoint3d();
            break;
        case 12:
            m_point2 = pFiler->rdPoint3d();
            break;
        case 13:
            m_point3 = pFiler->rdPoint3d();
            break;
        case 39:
            m_thickness = pFiler->rdDouble();
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbSolid::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbSolid::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The corners are in the plane of the normal, as files give them.
    const OdGeMatrix3d plane = toWorld * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal));
    OdGeExtents3d box;
    for (OdGePoint3d corner : {m_point0, m_point1, m_point2, m_point3})
        box.addPoint(corner.transformBy(plane));
    OdDbGeomExtents::extrude(box, OdGeVector3d(OdGeVector3d::kZAxis).transformBy(plane), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbSolid::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.affine || (!kind.keepsShapes && m_thickness != 0.0))
        return eNotApplicable;
    // The corners are in the plane of the normal, at its elevation.
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    assertWriteEnabled();
    for (OdGePoint3d* pCorner : {&m_point0, &m_point1, &m_point2, &m_point3})
        *pCorner = map.point(*pCorner);
    m_thickness *= kind.keepsShapes ? kind.scale : 1.0;
    m_normal = map.normal;
    notifyModified();
    return eOk;
}
