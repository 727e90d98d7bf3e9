#include "OdDbDimStyleTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"

ODDB_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, L"AcDbDimStyleTableRecord", L"DIMSTYLE");

void OdDbDimStyleTableRecord::setDimscale(double value)
{
    setField(m_dimscale, value);
}

void OdDbDimStyleTableRecord::setDimasz(double value)
{
    setField(m_dimasz, value);
}

void OdDbDimStyleTableRecord::setDimexo(double value)
{
    setField(m_dimexo, value);
}

void OdDbDimStyleTableRecord::setDimtxt(double value)
{
    setField(m_dimtxt, value);
}

void OdDbDimStyleTableRecord::setDimgap(double value)
{
    setField(m_dimgap, value);
}

void OdDbDimStyleTableRecord::setDimdec(OdInt16 value)
{
    setField(m_dimdec, value);
}

void OdDbDimStyleTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrDouble(m_dimscale);
    pFiler->wrDouble(m_dimasz);
    pFiler->wrDouble(m_dimexo);
    pFiler->wrDouble(m_dimtxt);
    pFiler->wrDouble(m_dimgap);
    pFiler->wrInt16(m_dimdec);
    m_kept.dwgOut(pFiler);
}

void OdDbDimStyleTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_dimscale = pFiler->rdDouble();
    m_dimasz = pFiler->rdDouble();
    m_dimexo = pFiler->rdDouble();
    m_dimtxt = pFiler->rdDouble();
    m_dimgap = pFiler->rdDouble();
    m_dimdec = pFiler->rdInt16();
    m_kept.dwgIn(pFiler);
}

void OdDbDimStyleTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbDimStyleTableRecord");
    pFiler->wrDouble(40, m_dimscale);
    pFiler->wrDouble(41, m_dimasz);
    pFiler->wrDouble(42, m_dimexo);
    pFiler->wrDouble(140, m_dimtxt);
    pFiler->wrDouble(147, m_dimgap);
    pFiler->wrInt16(271, m_dimdec);
    m_kept.write(pFiler);
}

void OdDbDimStyleTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbDimStyleTableRecord");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 40:
            m_dimscale = pFiler->rdDouble();
            break;
        case 41:
            m_dimasz = pFiler->rdDouble();
            break;
        case 42:
            m_dimexo = pFiler->rdDouble();
            break;
        case 140:
            m_dimtxt = pFiler->rdDouble();
            break;
        case 147:
            m_dimgap = pFiler->rdDouble();
            break;
        case 271:
            m_dimdec = pFiler->rdInt16();
            break;
        case 2:
            break;      // the name, which files put after this marker
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
