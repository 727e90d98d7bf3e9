#include "OdDbTextStyleTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, L"AcDbTextStyleTableRecord", L"STYLE");

void OdDbTextStyleTableRecord::setFlags(OdInt16 value)
{
    setField(m_flags, value);
}

void OdDbTextStyleTableRecord::setTextSize(double value)
{
    setField(m_textSize, value);
}

void OdDbTextStyleTableRecord::setXScale(double value)
{
    if (!(value > 0.0))
        throw OdError(eInvalidInput, OdString(L"a width factor is above zero"));
    setField(m_xScale, value);
}

void OdDbTextStyleTableRecord::setObliquingAngle(double value)
{
    setField(m_obliquingAngle, value);
}

void OdDbTextStyleTableRecord::setTextGenerationFlags(OdInt16 value)
{
    setField(m_textGenerationFlags, value);
}

void OdDbTextStyleTableRecord::setPriorSize(double value)
{
    setField(m_priorSize, value);
}

void OdDbTextStyleTableRecord::setFileName(const OdString& value)
{
    setField(m_fileName, value);
}

void OdDbTextStyleTableRecord::setBigFontFileName(const OdString& value)
{
    setField(m_bigFontFileName, value);
}

void OdDbTextStyleTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrInt16(m_flags);
    pFiler->wrDouble(m_textSize);
    pFiler->wrDouble(m_xScale);
    pFiler->wrDouble(m_obliquingAngle);
    pFiler->wrInt16(m_textGenerationFlags);
    pFiler->wrDouble(m_priorSize);
    pFiler->wrString(m_fileName);
    pFiler->wrString(m_bigFontFileName);
}

void OdDbTextStyleTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_flags = pFiler->rdInt16();
    m_textSize = pFiler->rdDouble();
    m_xScale = pFiler->rdDouble();
    m_obliquingAngle = pFiler->rdDouble();
    m_textGenerationFlags = pFiler->rdInt16();
    m_priorSize = pFiler->rdDouble();
    m_fileName = pFiler->rdString();
    m_bigFontFileName = pFiler->rdString();
}

void OdDbTextStyleTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbTextStyleTableRecord");
    pFiler->wrInt16(70, m_flags);
    pFiler->wrDouble(40, m_textSize);
    pFiler->wrDouble(41, m_xScale);
    pFiler->wrAngle(50, m_obliquingAngle);
    pFiler->wrInt16(71, m_textGenerationFlags);
    pFiler->wrDouble(42, m_priorSize);
    pFiler->wrString(3, m_fileName);
    pFiler->wrString(4, m_bigFontFileName);
}

void OdDbTextStyleTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbTextStyleTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 70:
            m_flags = pFiler->rdInt16();
            break;
        case 40:
            m_textSize = pFiler->rdDouble();
            break;
        case 41:
            m_xScale = pFiler->rdDouble();
            break;
        case 50:
            m_obliquingAngle = pFiler->rdAngle();
            break;
        case 71:
            m_textGenerationFlags = pFiler->rdInt16();
            break;
        case 42:
            m_priorSize = pFiler->rdDouble();
            break;
        case 3:
            m_fileName = pFiler->rdString();
            break;
        case 4:
            m_bigFontFileName = pFiler->rdString();
            break;
        default:
            break;
        }
    });
}
