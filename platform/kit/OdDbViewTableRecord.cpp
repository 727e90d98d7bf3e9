#include "OdDbViewTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbViewTableRecord, OdDbSymbolTableRecord, L"AcDbViewTableRecord", L"VIEW");

void OdDbViewTableRecord::setCenterPoint(const OdGePoint2d& value)
{
    setField(m_centerPoint, value);
}

void OdDbViewTableRecord::setHeight(double value)
{
    setField(m_height, value);
}

void OdDbViewTableRecord::setWidth(double value)
{
    setField(m_width, value);
}

void OdDbViewTableRecord::setViewDirection(const OdGeVector3d& value)
{
    setField(m_viewDirection, value);
}

void OdDbViewTableRecord::setTarget(const OdGePoint3d& value)
{
    setField(m_target, value);
}

void OdDbViewTableRecord::setViewTwist(double value)
{
    setField(m_viewTwist, value);
}

void OdDbViewTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrPoint2d(m_centerPoint);
    pFiler->wrDouble(m_height);
    pFiler->wrDouble(m_width);
    pFiler->wrVector3d(m_viewDirection);
    pFiler->wrPoint3d(m_target);
    pFiler->wrDouble(m_viewTwist);
}

void OdDbViewTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_centerPoint = pFiler->rdPoint2d();
    m_height = pFiler->rdDouble();
    m_width = pFiler->rdDouble();
    m_viewDirection = pFiler->rdVector3d();
    m_target = pFiler->rdPoint3d();
    m_viewTwist = pFiler->rdDouble();
}

void OdDbViewTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbViewTableRecord");
    pFiler->wrPoint2d(10, m_centerPoint);
    pFiler->wrDouble(40, m_height);
    pFiler->wrDouble(41, m_width);
    pFiler->wrVector3d(11, m_viewDirection);
    pFiler->wrPoint3d(12, m_target);
    pFiler->wrAngle(50, m_viewTwist);
}

void OdDbViewTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbViewTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_centerPoint = pFiler->rdPoint2d();
            break;
        case 40:
            m_height = pFiler->rdDouble();
            break;
        case 41:
            m_width = pFiler->rdDouble();
            break;
        case 11:
            m_viewDirection = pFiler->rdVector3d();
            break;
        case 12:
            m_target = pFiler->rdPoint3d();
            break;
        case 50:
            m_viewTwist = pFiler->rdAngle();
            break;
        default:
            break;
        }
    });
}
