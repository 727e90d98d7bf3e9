#include "OdDbArc.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"

ODDB_DEFINE_MEMBERS(OdDbArc, OdDbCircle, L"AcDbArc", L"ARC");

void OdDbArc::setStartAngle(double value)
{
    setField(m_startAngle, value);
}

void OdDbArc::setEndAngle(double value)
{
    setField(m_endAngle, value);
}

void OdDbArc::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCircle::dwgOutFields(pFiler);
    pFiler->wrDouble(m_startAngle);
    pFiler->wrDouble(m_endAngle);
    m_kept.dwgOut(pFiler);
}

void OdDbArc::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCircle::dwgInFields(pFiler);
    m_startAngle = pFiler->rdDouble();
    m_endAngle = pFiler->rdDouble();
    m_kept.dwgIn(pFiler);
}

void OdDbArc::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCircle::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbArc");
    pFiler->wrAngle(50, m_startAngle);
    pFiler->wrAngle(51, m_endAngle);
    m_kept.write(pFiler);
}

void OdDbArc::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCircle::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbArc");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 50:
            m_startAngle = pFiler->rdAngle();
            break;
        case 51:
            m_endAngle = pFiler->rdAngle();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbArc::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbArc::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // The centre is in the plane of the normal, as files give it, and the
    // angles run from that plane's x axis.
    const OdGeMatrix3d plane = toWorld * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(normal()));
    const double r = radius();
    OdGeExtents3d box;
    OdDbGeomExtents::addArc(box, center().transformBy(plane), OdGeVector3d(r, 0.0, 0.0).transformBy(plane),
                            OdGeVector3d(0.0, r, 0.0).transformBy(plane), m_startAngle,
                            OdDbGeomExtents::sweepOf(m_startAngle, m_endAngle));
    OdDbGeomExtents::extrude(box, OdGeVector3d(OdGeVector3d::kZAxis).transformBy(plane), thickness());
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbArc::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, normal(), kind);
    assertWriteEnabled();
    transformCircle(map, kind.scale);
    const double start = map.angle(m_startAngle);
    const double end = map.angle(m_endAngle);
    // Mirrored, the arc runs clockwise from the start: counter-clockwise
    // from the end.
    m_startAngle = map.reversed ? end : start;
    m_endAngle = map.reversed ? start : end;
    notifyModified();
    return eOk;
}
