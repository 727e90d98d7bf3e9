#include "OdDbLinetypeTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <algorithm>
#include <utility>

ODDB_DEFINE_MEMBERS(OdDbLinetypeTableRecord, OdDbSymbolTableRecord, L"AcDbLinetypeTableRecord", L"LTYPE");

void OdDbLinetypeTableRecord::setComments(const OdString& value)
{
    setField(m_comments, value);
}

void OdDbLinetypeTableRecord::setPatternLength(double value)
{
    setField(m_patternLength, value);
}

void OdDbLinetypeTableRecord::setNumDashes(int count)
{
    if (count < 0)
        throw OdError(eInvalidInput, OdString(L"a negative number of dashes"));
    assertWriteEnabled();
    m_dashes.resize(static_cast<std::size_t>(count), 0.0);
    notifyModified();
}

double OdDbLinetypeTableRecord::dashLengthAt(int index) const
{
    if (index < 0 || index >= numDashes())
        throw OdError(eInvalidIndex, getName());
    return m_dashes[static_cast<std::size_t>(index)];
}

void OdDbLinetypeTableRecord::setDashLengthAt(int index, double length)
{
    if (index < 0 || index >= numDashes())
        throw OdError(eInvalidIndex, getName());
    setField(m_dashes[static_cast<std::size_t>(index)], length);
}

void OdDbLinetypeTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrString(m_comments);
    pFiler->wrDouble(m_patternLength);
    pFiler->wrInt32(static_cast<OdInt32>(m_dashes.size()));
    for (double length : m_dashes)
        pFiler->wrDouble(length);
}

void OdDbLinetypeTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_comments = pFiler->rdString();
    m_patternLength = pFiler->rdDouble();
    std::vector<double> dashes(static_cast<std::size_t>(pFiler->rdInt32()));
    for (double& length : dashes)
        length = pFiler->rdDouble();
    m_dashes = std::move(dashes);
}

void OdDbLinetypeTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbLinetypeTableRecord");
    pFiler->wrString(3, m_comments);
    pFiler->wrInt16(72, 65);
    pFiler->wrInt16(73, static_cast<OdInt16>(m_dashes.size()));
    pFiler->wrDouble(40, m_patternLength);
    for (double length : m_dashes)
        pFiler->wrDouble(49, length);
}

void OdDbLinetypeTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbLinetypeTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 3:
            m_comments = pFiler->rdString();
            break;
        case 40:
            m_patternLength = pFiler->rdDouble();
            break;
        case 73:
            m_dashes.clear();
            m_dashes.reserve(static_cast<std::size_t>(std::max<OdInt16>(pFiler->rdInt16(), 0)));
            break;
        case 49:
            m_dashes.push_back(pFiler->rdDouble());
            break;
        default:
            break;
        }
    });
}
