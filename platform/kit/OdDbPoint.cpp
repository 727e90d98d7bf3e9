#include "OdDbPoint.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"

ODDB_DEFINE_MEMBERS(OdDbPoint, OdDbEntity, L"AcDbPoint", L"POINT");

void OdDbPoint::setPosition(const OdGePoint3d& value)
{
    setField(m_position, value);
}

void OdDbPoint::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDbPoint::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbPoint::setEcsRotation(double value)
{
    setField(m_ecsRotation, value);
}

void OdDbPoint::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_position);
    pFiler->wrDouble(m_thickness);
    pFiler->wrVector3d(m_normal);
    pFiler->wrDouble(m_ecsRotation);
    m_kept.dwgOut(pFiler);
}

void OdDbPoint::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_position = pFiler->rdPoint3d();
    m_thickness = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_ecsRotation = pFiler->rdDouble();
    m_kept.dwgIn(pFiler);
}

void OdDbPoint::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbPoint");
    pFiler->wrPoint3d(10, m_position);
    pFiler->wrDouble(39, m_thickness);
    pFiler->wrVector3d(210, m_normal);
    pFiler->wrAngle(50, m_ecsRotation);
    m_kept.write(pFiler);
}

void OdDbPoint::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbPoint");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_position = pFiler->rdPoint3d();
            break;
        case 39:
            m_thickness = pFiler->rdDouble();
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 50:
            m_ecsRotation = pFiler->rdAngle();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbPoint::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbPoint::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    box.addPoint(OdGePoint3d(m_position).transformBy(toWorld));
    OdDbGeomExtents::extrude(box, OdDbGeomExtents::unitNormal(m_normal).transformBy(toWorld), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbPoint::transformBy(const OdGeMatrix3d& xform)
{
    if (!OdDbTransform::kindOf(xform).affine)
        return eNotApplicable;
    OdGeVector3d normal = m_normal;
    double thickness = m_thickness;
    OdDbTransform::mapExtrusion(xform, normal, thickness);
    assertWriteEnabled();
    m_ecsRotation = OdDbTransform::mapAngle(xform, m_normal, normal, m_ecsRotation);
    m_position.transformBy(xform);
    m_normal = normal;
    m_thickness = thickness;
    notifyModified();
    return eOk;
}
