#include "OdDbEllipse.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

#include <cmath>

ODDB_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, L"AcDbEllipse", L"ELLIPSE");

namespace {

bool isValidRatio(double ratio)
{
    return ratio > 0.0 && ratio <= 1.0;
}

} // namespace

void OdDbEllipse::setCenter(const OdGePoint3d& value)
{
    setField(m_center, value);
}

void OdDbEllipse::setMajorAxis(const OdGeVector3d& value)
{
    if (value.isZeroLength())
        throw OdError(eInvalidInput, OdString(L"an ellipse's major axis has a length"));
    setField(m_majorAxis, value);
}

OdGeVector3d OdDbEllipse::minorAxis() const
{
    OdGeVector3d normal = m_normal;
    if (normal.isZeroLength())
        normal = OdGeVector3d::kZAxis;
    normal.normalize();
    return normal.crossProduct(m_majorAxis) * m_radiusRatio;
}

void OdDbEllipse::setRadiusRatio(double value)
{
    if (!isValidRatio(value))
        throw OdError(eInvalidInput, OdString(L"an ellipse's radius ratio is above 0 and at most 1"));
    setField(m_radiusRatio, value);
}

void OdDbEllipse::setStartParam(double value)
{
    setField(m_startParam, value);
}

void OdDbEllipse::setEndParam(double value)
{
    setField(m_endParam, value);
}

void OdDbEllipse::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

OdGePoint3d OdDbEllipse::pointAtParam(double param) const
{
    return m_center + m_majorAxis * std::cos(param) + minorAxis() * std::sin(param);
}

void OdDbEllipse::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbCurve::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_center);
    pFiler->wrVector3d(m_majorAxis);
    pFiler->wrDouble(m_radiusRatio);
    pFiler->wrDouble(m_startParam);
    pFiler->wrDouble(m_endParam);
    pFiler->wrVector3d(m_normal);
    m_kept.dwgOut(pFiler);
}

void OdDbEllipse::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbCurve::dwgInFields(pFiler);
    m_center = pFiler->rdPoint3d();
    m_majorAxis = pFiler->rdVector3d();
    m_radiusRatio = pFiler->rdDouble();
    m_startParam = pFiler->rdDouble();
    m_endParam = pFiler->rdDouble();
    m_normal = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
}

void OdDbEllipse::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbCurve::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbEllipse");
    pFiler->wrPoint3d(10, m_center);
    pFiler->wrVector3d(11, m_majorAxis);
    pFiler->wrVector3d(210, m_normal);
    pFiler->wrDouble(40, m_radiusRatio);
    pFiler->wrDouble(41, m_startParam);
    pFiler->wrDouble(42, m_endParam);
    m_kept.write(pFiler);
}

void OdDbEllipse::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbCurve::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbEllipse");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_center = pFiler->rdPoint3d();
            break;
        case 11:
            m_majorAxis = pFiler->rdVector3d();
            if (m_majorAxis.isZeroLength())
                throw OdError(eInvalidInput, OdString(L"ellipse group 11: the major axis has no length"));
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        case 40:
            m_radiusRatio = pFiler->rdDouble();
            if (!isValidRatio(m_radiusRatio))
                throw OdError(eInvalidInput, OdString(L"ellipse group 40: the radius ratio is not above 0 and at most 1"));
            break;
        case 41:
            m_startParam = pFiler->rdDouble();
            break;
        case 42:
            m_endParam = pFiler->rdDouble();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbEllipse::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbEllipse::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // Centre and axes are in world coordinates.
    OdGeExtents3d box;
    OdDbGeomExtents::addArc(box, OdGePoint3d(m_center).transformBy(toWorld),
                            OdGeVector3d(m_majorAxis).transformBy(toWorld), minorAxis().transformBy(toWorld),
                            m_startParam, OdDbGeomExtents::sweepOf(m_startParam, m_endParam));
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbEllipse::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes)
        return eNotApplicable;
    const OdDbTransform::PlaneMap map = OdDbTransform::mapPlane(xform, m_normal, kind);
    assertWriteEnabled();
    m_center.transformBy(xform);
    m_majorAxis.transformBy(xform);
    m_normal = map.normal;
    if (kind.mirrors) {
        // The mapped minor axis points against the new normal crossed with
        // the major one: the point at p now stands at -p.
        constexpr double kTwoPi = 6.283185307179586;
        const double start = m_startParam;
        m_startParam = kTwoPi - m_endParam;
        m_endParam = kTwoPi - start;
    }
    notifyModified();
    return eOk;
}
