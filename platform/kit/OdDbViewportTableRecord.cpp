#include "OdDbViewportTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbViewportTableRecord, OdDbSymbolTableRecord, L"AcDbViewportTableRecord", L"VPORT");

void OdDbViewportTableRecord::setLowerLeftCorner(const OdGePoint2d& value)
{
    setField(m_lowerLeftCorner, value);
}

void OdDbViewportTableRecord::setUpperRightCorner(const OdGePoint2d& value)
{
    setField(m_upperRightCorner, value);
}

void OdDbViewportTableRecord::setCenterPoint(const OdGePoint2d& value)
{
    setField(m_centerPoint, value);
}

void OdDbViewportTableRecord::setHeight(double value)
{
    setField(m_height, value);
}

void OdDbViewportTableRecord::setAspectRatio(double value)
{
    setField(m_aspectRatio, value);
}

void OdDbViewportTableRecord::setRenderMode(OdInt16 value)
{
    setField(m_renderMode, value);
}

void OdDbViewportTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrPoint2d(m_lowerLeftCorner);
    pFiler->wrPoint2d(m_upperRightCorner);
    pFiler->wrPoint2d(m_centerPoint);
    pFiler->wrDouble(m_height);
    pFiler->wrDouble(m_aspectRatio);
    pFiler->wrInt16(m_renderMode);
}

void OdDbViewportTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_lowerLeftCorner = pFiler->rdPoint2d();
    m_upperRightCorner = pFiler->rdPoint2d();
    m_centerPoint = pFiler->rdPoint2d();
    m_height = pFiler->rdDouble();
    m_aspectRatio = pFiler->rdDouble();
    m_renderMode = pFiler->rdInt16();
}

void OdDbViewportTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbViewportTableRecord");
    pFiler->wrPoint2d(10, m_lowerLeftCorner);
    pFiler->wrPoint2d(11, m_upperRightCorner);
    pFiler->wrPoint2d(12, m_centerPoint);
    pFiler->wrDouble(40, m_height);
    pFiler->wrDouble(41, m_aspectRatio);
    pFiler->wrInt16(281, m_renderMode);
}

void OdDbViewportTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbViewportTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 10:
            m_lowerLeftCorner = pFiler->rdPoint2d();
            break;
        case 11:
            m_upperRightCorner = pFiler->rdPoint2d();
            break;
        case 12:
            m_centerPoint = pFiler->rdPoint2d();
            break;
        case 40:
            m_height = pFiler->rdDouble();
            break;
        case 41:
            m_aspectRatio = pFiler->rdDouble();
            break;
        case 281:
            m_renderMode = pFiler->rdInt16();
            break;
        default:
            break;
        }
    });
}
