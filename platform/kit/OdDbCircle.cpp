#include "OdDbCircle.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbCircle, OdDbCurve, L"AcDbCircle", L"CIRCLE");

void OdDbCircle::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDbCircle::setCenter(const OdGePoint3d& value)
{
    setField(m_center, value);
}

void OdDbCircle::setRadius(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a radius is above zero"));
    setField(m_radius, value);
}

void OdDbCircle::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbCircle::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrDouble(m_thickness);
    pFiler->wrPoint3d(m_center);
    pFiler->wrDouble(m_radius);
    pFiler->wrVector3d(m_normal);
    m_kept.dwgOut(pFiler);
}

void OdDbCircle::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_thickness = pFiler->rdDouble();
    m_center = pFiler->rdPoint3d();
    m_radius = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
}

void OdDbCircle::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbCircle");
    pFiler->wrDouble(39, m_thickness);
    pFiler->wrPoint3d(10, m_center);
    pFiler->wrDouble(40, m_radius);
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDbCircle::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbCircle");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 39:
            m_thickness = pFiler->rdDouble();
            break;
        case 10:
            m_center = pFiler->rdPoint3d();
            break;
        case 40:
            m_radius = pFiler->rdDouble();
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

OdResult OdDbCircle::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbCircle::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The centre is in the plane of the normal, as files give it.
    const OdGeMatrix3d plane = toWorld * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal));
    OdGeExtents3d box;
    OdDbGeomExtents::addArc(box, OdGePoint3d(m_center).transformBy(plane),
                            OdGeVector3d(m_radius, 0.0, 0.0).transformBy(plane),
                            OdGeVector3d(0.0, m_radius, 0.0).transformBy(plane), 0.0,
                            OdDbGeomExtents::kWholeTurn);
    OdDbGeomExtents::extrude(box, OdGeVector3d(OdGeVector3d::kZAxis).transformBy(plane), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

void OdDbCircle::transformCircle(const OdDbTransform::PlaneMap& map, double scale)
{
    m_center = map.point(m_center);
    m_radius *= scale;
    m_thickness *= scale;
    m_normal = map.normal;
}

OdResult OdDbCircle::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    assertWriteEnabled();
    transformCircle(map, kind.scale);
    notifyModified();
    return eOk;
}
