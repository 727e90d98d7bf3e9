#include "OdDbLine.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"

ODDB_DEFINE_MEMBERS(OdDbLine, OdDbCurve, L"AcDbLine", L"LINE");

void OdDbLine::setThickness(double value)
{
    setField(m_thickness, value);
}

void OdDbLine::setStartPoint(const OdGePoint3d& value)
{
    setField(m_startPoint, value);
}

void OdDbLine::setEndPoint(const OdGePoint3d& value)
{
    setField(m_endPoint, value);
}

void OdDbLine::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

void OdDbLine::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrDouble(m_thickness);
    pFiler->wrPoint3d(m_startPoint);
    pFiler->wrPoint3d(m_endPoint);
    pFiler->wrVector3d(m_normal);
    m_kept.dwgOut(pFiler);
}

void OdDbLine::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_thickness = pFiler->rdDouble();
    m_startPoint = pFiler->rdPoint3d();
    m_endPoint = pFiler->rdPoint3d();
    m_normal = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
}

void OdDbLine::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbLine");
    pFiler->wrDouble(39, m_thickness);
    pFiler->wrPoint3d(10, m_startPoint);
    pFiler->wrPoint3d(11, m_endPoint);
    pFiler->wrVector3d(210, m_normal);
    m_kept.write(pFiler);
}

void OdDbLine::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbLine");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 39:
            m_thickness = pFiler->rdDouble();
            break;
        case 10:
            m_startPoint = pFiler->rdPoint3d();
            break;
        case 11:
            m_endPoint = pFiler->rdPoint3d();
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

OdResult OdDbLine::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbLine::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    box.addPoint(OdGePoint3d(m_startPoint).transformBy(toWorld));
    box.addPoint(OdGePoint3d(m_endPoint).transformBy(toWorld));
    OdDbGeomExtents::extrude(box, OdDbGeomExtents::unitNormal(m_normal).transformBy(toWorld), m_thickness);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbLine::transformBy(const OdGeMatrix3d& xform)
{
    if (!OdDbTransform::kindOf(xform).affine)
        return eNotApplicable;
    assertWriteEnabled();
    m_startPoint.transformBy(xform);
    m_endPoint.transformBy(xform);
    OdDbTransform::mapExtrusion(xform, m_normal, m_thickness);
    notifyModified();
    return eOk;
}
