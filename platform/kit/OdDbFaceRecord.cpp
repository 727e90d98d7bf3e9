#include "OdDbFaceRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <cstdlib>
#include <utility>

ODDB_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex, L"AcDbFaceRecord", L"VERTEX");

namespace {

void checkIndex(int index)
{
    if (index < 0 || index > 3)
        throw OdError(eInvalidIndex, OdString(L"a face record has corners 0 to 3"));
}

} // namespace

void OdDbFaceRecord::setIndex0(OdInt16 value)
{
    setField(m_index0, value);
}

void OdDbFaceRecord::setIndex1(OdInt16 value)
{
    setField(m_index1, value);
}

void OdDbFaceRecord::setIndex2(OdInt16 value)
{
    setField(m_index2, value);
}

void OdDbFaceRecord::setIndex3(OdInt16 value)
{
    setField(m_index3, value);
}

OdInt16 OdDbFaceRecord::getVertexAt(int index) const
{
    checkIndex(index);
    const OdInt16 numbers[] = {m_index0, m_index1, m_index2, m_index3};
    return static_cast<OdInt16>(std::abs(numbers[index]));
}

void OdDbFaceRecord::setVertexAt(int index, OdInt16 vertexNumber)
{
    checkIndex(index);
    if (vertexNumber < 0)
        throw OdError(eInvalidInput, OdString(L"vertex numbers count from 1 (0: none)"));
    OdInt16* numbers[] = {&m_index0, &m_index1, &m_index2, &m_index3};
    const bool hidden = *numbers[index] < 0;
    setField(*numbers[index], static_cast<OdInt16>(hidden ? -vertexNumber : vertexNumber));
}

bool OdDbFaceRecord::isEdgeVisibleAt(int index) const
{
    checkIndex(index);
    const OdInt16 numbers[] = {m_index0, m_index1, m_index2, m_index3};
    return numbers[index] >= 0;
}

void OdDbFaceRecord::makeEdgeInvisibleAt(int index)
{
    checkIndex(index);
    OdInt16* numbers[] = {&m_index0, &m_index1, &m_index2, &m_index3};
    setField(*numbers[index], static_cast<OdInt16>(-std::abs(*numbers[index])));
}

void OdDbFaceRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbVertex::dwgOutFields(pFiler);
    pFiler->wrInt16(m_index0);
    pFiler->wrInt16(m_index1);
    pFiler->wrInt16(m_index2);
    pFiler->wrInt16(m_index3);
    m_kept.dwgOut(pFiler);
}

void OdDbFaceRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbVertex::dwgInFields(pFiler);
    m_index0 = pFiler->rdInt16();
    m_index1 = pFiler->rdInt16();
    m_index2 = pFiler->rdInt16();
    m_index3 = pFiler->rdInt16();
    m_kept.dwgIn(pFiler);
}

void OdDbFaceRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbVertex::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbFaceRecord");
    pFiler->wrPoint3d(10, OdGePoint3d());
    pFiler->wrInt16(70, 128);
    // A face of fewer corners has no groups for the ones it lacks.
    pFiler->wrInt16(71, m_index0);
    for (const auto& [code, index] : {std::pair<int, OdInt16>(72, m_index1), {73, m_index2}, {74, m_index3}}) {
        if (index != 0)
            pFiler->wrInt16(code, index);
    }
    m_kept.write(pFiler);
}

void OdDbFaceRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbVertex::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbFaceRecord");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 71:
            m_index0 = pFiler->rdInt16();
            break;
        case 72:
            m_index1 = pFiler->rdInt16();
            break;
        case 73:
            m_index2 = pFiler->rdInt16();
            break;
        case 74:
            m_index3 = pFiler->rdInt16();
            break;
        case 10:        // a face has no position
            pFiler->rdPoint3d();
            break;
        case 70:        // the flags say the kind, which the class is
            pFiler->rdInt16();
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
