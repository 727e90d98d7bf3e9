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

struct DimVar
{
    const OdChar* name;
    Kind kind;
    double number;          // the default of a number
    const OdChar* text;     // the default of a text
};

// The style's variables with their imperial defaults, in header-copy order.
constexpr DimVar kDimVars[] = {
    {L"DIMADEC", kShort, 0, nullptr},     {L"DIMALT", kShort, 0, nullptr},
    {L"DIMALTD", kShort, 2, nullptr},     {L"DIMALTF", kReal, 25.4, nullptr},
    {L"DIMALTRND", kReal, 0, nullptr},    {L"DIMALTTD", kShort, 2, nullptr},
    {L"DIMALTTZ", kShort, 0, nullptr},    {L"DIMALTU", kShort, 2, nullptr},
    {L"DIMALTZ", kShort, 0, nullptr},     {L"DIMAPOST", kText, 0, L""},
    {L"DIMASZ", kReal, 0.18, nullptr},    {L"DIMATFIT", kShort, 3, nullptr},
    {L"DIMAUNIT", kShort, 0, nullptr},    {L"DIMAZIN", kShort, 0, nullptr},
    {L"DIMBLK", kText, 0, L""},           {L"DIMBLK1", kText, 0, L""},
    {L"DIMBLK2", kText, 0, L""},          {L"DIMCEN", kReal, 0.09, nullptr},
    {L"DIMCLRD", kShort, 0, nullptr},     {L"DIMCLRE", kShort, 0, nullptr},
    {L"DIMCLRT", kShort, 0, nullptr},     {L"DIMDEC", kShort, 4, nullptr},
    {L"DIMDLE", kReal, 0, nullptr},       {L"DIMDLI", kReal, 0.38, nullptr},
    {L"DIMDSEP", kShort, 46, nullptr},    {L"DIMEXE", kReal, 0.18, nullptr},
    {L"DIMEXO", kReal, 0.0625, nullptr},  {L"DIMFRAC", kShort, 0, nullptr},
    {L"DIMGAP", kReal, 0.09, nullptr},    {L"DIMJUST", kShort, 0, nullptr},
    {L"DIMLDRBLK", kText, 0, L""},        {L"DIMLFAC", kReal, 1, nullptr},
    {L"DIMLIM", kShort, 0, nullptr},      {L"DIMLUNIT", kShort, 2, nullptr},
    {L"DIMLWD", kShort, -2, nullptr},     {L"DIMLWE", kShort, -2, nullptr},
    {L"DIMPOST", kText, 0, L""},          {L"DIMRND", kReal, 0, nullptr},
    {L"DIMSAH", kShort, 0, nullptr},      {L"DIMSCALE", kReal, 1, nullptr},
    {L"DIMSD1", kShort, 0, nullptr},      {L"DIMSD2", kShort, 0, nullptr},
    {L"DIMSE1", kShort, 0, nullptr},      {L"DIMSE2", kShort, 0, nullptr},
    {L"DIMSOXD", kShort, 0, nullptr},     {L"DIMTAD", kShort, 0, nullptr},
    {L"DIMTDEC", kShort, 4, nullptr},     {L"DIMTFAC", kReal, 1, nullptr},
    {L"DIMTIH", kShort, 1, nullptr},      {L"DIMTIX", kShort, 0, nullptr},
    {L"DIMTM", kReal, 0, nullptr},        {L"DIMTMOVE", kShort, 0, nullptr},
    {L"DIMTOFL", kShort, 0, nullptr},     {L"DIMTOH", kShort, 1, nullptr},
    {L"DIMTOL", kShort, 0, nullptr},      {L"DIMTOLJ", kShort, 1, nullptr},
    {L"DIMTP", kReal, 0, nullptr},        {L"DIMTSZ", kReal, 0, nullptr},
    {L"DIMTVP", kReal, 0, nullptr},       {L"DIMTXSTY", kText, 0, L"Standard"},
    {L"DIMTXT", kReal, 0.18, nullptr},    {L"DIMTZIN", kShort, 0, nullptr},
    {L"DIMUPT", kShort, 0, nullptr},      {L"DIMZIN", kShort, 0, nullptr},
    {L"DIMFXL", kReal, 1, nullptr},       {L"DIMFXLON", kShort, 0, nullptr},
    {L"DIMJOGANG", kReal, 0.785398163397448, nullptr},
    {L"DIMTFILL", kShort, 0, nullptr},    {L"DIMTFILLCLR", kShort, 0, nullptr},
    {L"DIMARCSYM", kShort, 0, nullptr},   {L"DIMLTYPE", kText, 0, L""},
    {L"DIMLTEX1", kText, 0, L""},         {L"DIMLTEX2", kText, 0, L""},
    {L"DIMTXTDIRECTION", kShort, 0, nullptr},
    {L"DIMMZF", kReal, 100, nullptr},     {L"DIMMZS", kText, 0, L""},
    {L"DIMALTMZF", kReal, 100, nullptr},  {L"DIMALTMZS", kText, 0, L""},
};
static_assert(std::size(kDimVars) == OdDbDimStyleTableRecord::kDimVarCount,
              "one row per dimension variable");

// The row of a name, letter case ignored; -1 for none.
int dimVarIndex(const OdString& name)
{
    for (int i = 0; i < OdDbDimStyleTableRecord::kDimVarCount; ++i) {
        if (name.iCompare(kDimVars[i].name) == 0)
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
    return index >= 0 && index < kDimVarCount ? kDimVars[index].name : nullptr;
}

OdResBufPtr OdDbDimStyleTableRecord::dimVar(const OdString& name) const
{
    const int index = dimVarIndex(name);
    if (index < 0)
        return OdResBufPtr();
    const DimVar& row = kDimVars[index];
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
        return OdDbHeader::convertValue(row.kind, m_byName[index].get());
    if (row.kind == kText) {
        OdResBufPtr pValue = OdResBuf::newRb(kText);
        pValue->setString(row.text);
        return pValue;
    }
    return numberRb(row.kind, row.number);
}

void OdDbDimStyleTableRecord::setDimVar(const OdString& name, const OdResBuf* pValue)
{
    const int index = dimVarIndex(name);
    if (index < 0)
        throw OdError(eKeyNotFound, name);
    const DimVar& row = kDimVars[index];
    const OdResBufPtr pConverted = OdDbHeader::convertValue(row.kind, pValue);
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
