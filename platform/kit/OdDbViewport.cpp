#include "OdDbViewport.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdDbTransform.h"
#include "OdError.h"

#include <cmath>

ODDB_DEFINE_MEMBERS(OdDbViewport, OdDbEntity, L"AcDbViewport", L"VIEWPORT");

void OdDbViewport::setCenterPoint(const OdGePoint3d& value)
{
    setField(m_centerPoint, value);
}

void OdDbViewport::setWidth(double value)
{
    if (!(value >= 0.0))
        throw OdError(eInvalidInput, OdString(L"a viewport width is not below zero"));
    setField(m_width, value);
}

void OdDbViewport::setHeight(double value)
{
    if (!(value >= 0.0))
        throw OdError(eInvalidInput, OdString(L"a viewport height is not below zero"));
    setField(m_height, value);
}

void OdDbViewport::setStatus(OdInt16 value)
{
    setField(m_status, value);
}

void OdDbViewport::setNumber(OdInt16 value)
{
    setField(m_number, value);
}

void OdDbViewport::setViewCenter(const OdGePoint2d& value)
{
    setField(m_viewCenter, value);
}

void OdDbViewport::setViewHeight(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a view height is above zero"));
    setField(m_viewHeight, value);
}

void OdDbViewport::setViewDirection(const OdGeVector3d& value)
{
    setField(m_viewDirection, value);
}

void OdDbViewport::setViewTarget(const OdGePoint3d& value)
{
    setField(m_viewTarget, value);
}

void OdDbViewport::setTwistAngle(double value)
{
    setField(m_twistAngle, value);
}

void OdDbViewport::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    pFiler->wrPoint3d(m_centerPoint);
    pFiler->wrDouble(m_width);
    pFiler->wrDouble(m_height);
    pFiler->wrInt16(m_status);
    pFiler->wrInt16(m_number);
    pFiler->wrPoint2d(m_viewCenter);
    pFiler->wrDouble(m_viewHeight);
    pFiler->wrVector3d(m_viewDirection);
    pFiler->wrPoint3d(m_viewTarget);
    pFiler->wrDouble(m_twistAngle);
    pFiler->wrInt16(static_cast<OdInt16>(m_nCircleSides));
    m_kept.dwgOut(pFiler);
}

void OdDbViewport::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_centerPoint = pFiler->rdPoint3d();
    m_width = pFiler->rdDouble();
    m_height = pFiler->rdDouble();
    m_status = pFiler->rdInt16();
    m_number = pFiler->rdInt16();
    m_viewCenter = pFiler->rdPoint2d();
    m_viewHeight = pFiler->rdDouble();
    m_viewDirection = pFiler->rdVector3d();
    m_viewTarget = pFiler->rdPoint3d();
    m_twistAngle = pFiler->rdDouble();
    m_nCircleSides = static_cast<OdUInt16>(pFiler->rdInt16());
    m_kept.dwgIn(pFiler);
}

void OdDbViewport::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbViewport");
    pFiler->wrPoint3d(10, m_centerPoint);
    pFiler->wrDouble(40, m_width);
    pFiler->wrDouble(41, m_height);
    pFiler->wrInt16(68, m_status);
    pFiler->wrInt16(69, m_number);
    pFiler->wrPoint2d(12, m_viewCenter);
    pFiler->wrVector3d(16, m_viewDirection);
    pFiler->wrPoint3d(17, m_viewTarget);
    pFiler->wrDouble(45, m_viewHeight);
    pFiler->wrAngle(51, m_twistAngle);
    pFiler->wrInt16(72, static_cast<OdInt16>(m_nCircleSides));
    m_kept.write(pFiler);
}

void OdDbViewport::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbViewport");
    m_kept.clear();
    m_nCircleSides = kDefaultCircleSides;
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_centerPoint = pFiler->rdPoint3d();
            break;
        case 40:
            m_width = pFiler->rdDouble();
            break;
        case 41:
            m_height = pFiler->rdDouble();
            break;
        case 68:
            m_status = pFiler->rdInt16();
            break;
        case 69:
            m_number = pFiler->rdInt16();
            break;
        case 12:
            m_viewCenter = pFiler->rdPoint2d();
            break;
        case 16:
            m_viewDirection = pFiler->rdVector3d();
            break;
        case 17:
            m_viewTarget = pFiler->rdPoint3d();
            break;
        case 45:
            m_viewHeight = pFiler->rdDouble();
            break;
        case 51:
            m_twistAngle = pFiler->rdAngle();
            break;
        case 72:
            m_nCircleSides = static_cast<OdUInt16>(pFiler->rdInt16());
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbViewport::subGetGeomExtents(OdGeExtents3d& extents) const
{
    // Its box on the sheet.
    const OdGeVector3d half(m_width / 2.0, m_height / 2.0, 0.0);
    OdGeExtents3d box;
    box.addPoint(m_centerPoint - half);
    box.addPoint(m_centerPoint + half);
    return OdDbGeomExtents::handOver(box, extents);
}

OdResult OdDbViewport::transformBy(const OdGeMatrix3d& xform)
{
    const OdDbTransform::Kind kind = OdDbTransform::kindOf(xform);
    if (!kind.keepsShapes || isPaperViewport())
        return eNotApplicable;
    const double tolerance = 1e-12 * kind.scale;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double expected = row == column ? kind.scale : 0.0;
            if (std::fabs(xform(row, column) - expected) > tolerance)
                return eNotApplicable;
        }
    }
    assertWriteEnabled();
    m_centerPoint.transformBy(xform);
    m_width *= kind.scale;
    m_height *= kind.scale;
    notifyModified();
    return eOk;
}

void OdDbViewport::setCircleSides(OdUInt16 value)
{
    setField(m_nCircleSides, value);
}
