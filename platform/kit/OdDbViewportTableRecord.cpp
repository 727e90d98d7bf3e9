#include "OdDbViewportTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <cmath>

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

void OdDbViewportTableRecord::setShownView(const OdGePoint2d& center, double height,
                                           double aspectRatio)
{
    const auto valid = [](double value) { return std::isfinite(value) && value > 0.0; };
    if (!valid(height) || !valid(aspectRatio) || !std::isfinite(center.x)
        || !std::isfinite(center.y))
        throw OdError(eInvalidInput, OdString(L"a viewport's view needs a size above zero"));
    if (m_centerPoint.x == center.x && m_centerPoint.y == center.y && m_height == height
        && m_aspectRatio == aspectRatio)
        return;
    OdDbDatabase* pDb = database();
    const bool bDrawingModified = pDb && pDb->isModified();
    // Marked changed for the writer, which writes an unchanged object's
    // groups as its file gave them; the drawing keeps its own state.
    assertWriteEnabled(false, true);
    if (pDb)
        pDb->setModified(bDrawingModified);
    m_centerPoint = center;
    m_height = height;
    m_aspectRatio = aspectRatio;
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
    m_kept.dwgOut(pFiler);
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
    m_kept.dwgIn(pFiler);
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
    m_kept.write(pFiler);
}

void OdDbViewportTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbViewportTableRecord");
    m_kept.clear();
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
        case 2:
            // The record's name, written with the symbol table record's
            // groups; files put it here too.
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
