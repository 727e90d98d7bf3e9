#include "OdDbDimStyleTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbHeaderVariables.h"
#include "OdError.h"

#include <iterator>

namespace {

enum Kind
{
    kShort = OdResBuf::kRtInt16,
    kReal = OdResBuf::kRtDouble,
    kText = OdResBuf::kRtString,
};

// The style's variables in header-copy order. Each is a header variable
// too: its kind and its default (an imperial drawing's) are its header
// row's.
constexpr const OdChar* kDimVars[] = {
    L"DIMADEC",   L"DIMALT",    L"DIMALTD",   L"DIMALTF",     L"DIMALTRND", L"DIMALTTD",
    L"DIMALTTZ",  L"DIMALTU",   L"DIMALTZ",   L"DIMAPOST",    L"DIMASZ",    L"DIMATFIT",
    L"DIMAUNIT",  L"DIMAZIN",   L"DIMBLK",    L"DIMBLK1",     L"DIMBLK2",   L"DIMCEN",
    L"DIMCLRD",   L"DIMCLRE",   L"DIMCLRT",   L"DIMDEC",      L"DIMDLE",    L"DIMDLI",
    L"DIMDSEP",   L"DIMEXE",    L"DIMEXO",    L"DIMFRAC",     L"DIMGAP",    L"DIMJUST",
    L"DIMLDRBLK", L"DIMLFAC",   L"DIMLIM",    L"DIMLUNIT",    L"DIMLWD",    L"DIMLWE",
    L"DIMPOST",   L"DIMRND",    L"DIMSAH",    L"DIMSCALE",    L"DIMSD1",    L"DIMSD2",
    L"DIMSE1",    L"DIMSE2",    L"DIMSOXD",   L"DIMTAD",      L"DIMTDEC",   L"DIMTFAC",
    L"DIMTIH",    L"DIMTIX",    L"DIMTM",     L"DIMTMOVE",    L"DIMTOFL",   L"DIMTOH",
    L"DIMTOL",    L"DIMTOLJ",   L"DIMTP",     L"DIMTSZ",      L"DIMTVP",    L"DIMTXSTY",
    L"DIMTXT",    L"DIMTZIN",   L"DIMUPT",    L"DIMZIN",      L"DIMFXL",    L"DIMFXLON",
    L"DIMJOGANG", L"DIMTFILL",  L"DIMTFILLCLR", L"DIMARCSYM", L"DIMLTYPE",  L"DIMLTEX1",
    L"DIMLTEX2",  L"DIMTXTDIRECTION", L"DIMMZF", L"DIMMZS",   L"DIMALTMZF", L"DIMALTMZS",
};
static_assert(std::size(kDimVars) == OdDbDimStyleTableRecord::kDimVarCount,
              "one row per dimension variable");

// Checked at compile time: every variable has a header row of a kind a
// style keeps.
constexpr bool everyDimVarIsAHeaderVariable()
{
    for (const OdChar* name : kDimVars) {
        const std::size_t row = OdDbHeader::indexOf(name);
        if (row == OdDbHeader::kCount)
            return false;
        const int code = OdDbHeader::kVariables[row].code;
        if (code != kShort && code != kReal && code != kText)
            return false;
    }
    return true;
}
static_assert(everyDimVarIsAHeaderVariable(),
              "each dimension variable has a header row of a style's kind");

// The header row of the variable at index.
std::size_t headerIndex(int index)
{
    return OdDbHeader::indexOf(kDimVars[index]);
}

// The row of a name, letter case ignored; -1 for none.
int dimVarIndex(const OdString& name)
{
    for (int i = 0; i < OdDbDimStyleTableRecord::kDimVarCount; ++i) {
        if (name.iCompare(kDimVars[i]) == 0)
            return i;
    }
    return -1;
}

OdResBufPtr numberRb(Kind kind, double value)
{
    OdResBufPtr pValue = OdResBuf::newRb(kind);
    if (kind == kShort)
        pValue->setInt16(static_cast<OdInt16>(value));
    else
        pValue->setDouble(value);
    return pValue;
}

} // namespace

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

const OdChar* OdDbDimStyleTableRecord::dimVarName(int index)
{
    return index >= 0 && index < kDimVarCount ? kDimVars[index] : nullptr;
}

OdResBufPtr OdDbDimStyleTableRecord::dimVar(const OdString& name) const
{
    const int index = dimVarIndex(name);
    if (index < 0)
        return OdResBufPtr();
    const OdDbHeader::Variable& row = OdDbHeader::kVariables[headerIndex(index)];
    const OdString upper = row.name;
    // The modelled six answer from their fields, wherever they were set.
    if (upper == L"DIMSCALE")
        return numberRb(kReal, m_dimscale);
    if (upper == L"DIMASZ")
        return numberRb(kReal, m_dimasz);
    if (upper == L"DIMEXO")
        return numberRb(kReal, m_dimexo);
    if (upper == L"DIMTXT")
        return numberRb(kReal, m_dimtxt);
    if (upper == L"DIMGAP")
        return numberRb(kReal, m_dimgap);
    if (upper == L"DIMDEC")
        return numberRb(kShort, m_dimdec);
    if (!m_byName[index].isNull())
        return OdDbHeader::convertValue(row.code, m_byName[index].get());
    return OdDbHeader::defaultValue(headerIndex(index), OdDb::kEnglish);
}

void OdDbDimStyleTableRecord::setDimVar(const OdString& name, const OdResBuf* pValue)
{
    const int index = dimVarIndex(name);
    if (index < 0)
        throw OdError(eKeyNotFound, name);
    const OdDbHeader::Variable& row = OdDbHeader::kVariables[headerIndex(index)];
    const OdResBufPtr pConverted = OdDbHeader::convertValue(row.code, pValue);
    if (pConverted.isNull())
        throw OdError(eInvalidInput, name);
    const OdString upper = row.name;
    if (upper == L"DIMSCALE")
        setDimscale(pConverted->getDouble());
    else if (upper == L"DIMASZ")
        setDimasz(pConverted->getDouble());
    else if (upper == L"DIMEXO")
        setDimexo(pConverted->getDouble());
    else if (upper == L"DIMTXT")
        setDimtxt(pConverted->getDouble());
    else if (upper == L"DIMGAP")
        setDimgap(pConverted->getDouble());
    else if (upper == L"DIMDEC")
        setDimdec(pConverted->getInt16());
    else
        setField(m_byName[index], pConverted);
}
