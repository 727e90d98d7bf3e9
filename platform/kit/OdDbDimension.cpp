#include "OdDbDimension.h"

#include "OdDbBlockTableRecord.h"
#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbGeomExtents.h"
#include "OdError.h"

#include <algorithm>

ODDB_DEFINE_MEMBERS(OdDbDimension, OdDbEntity, L"AcDbDimension", L"DIMENSION");

namespace {

bool isKindPoint(int code)
{
    return code >= 13 && code <= 16;
}

bool isKindReal(int code)
{
    return code == 40 || code == 50 || code == 52;
}

// The rotation of a linear dimension (50) and the slant of its extension
// lines (52).
bool isKindAngle(int code)
{
    return code == 50 || code == 52;
}

// The subclass markers of a dimension's kind (its type's bits 0 to 2), for
// one read from a file without markers.
std::vector<OdString> kindMarkersOf(OdInt16 type)
{
    switch (type & 7) {
    case 0:
        return {OdString(L"AcDbAlignedDimension"), OdString(L"AcDbRotatedDimension")};
    case 1:
        return {OdString(L"AcDbAlignedDimension")};
    case 2:
        return {OdString(L"AcDb2LineAngularDimension")};
    case 3:
        return {OdString(L"AcDbDiametricDimension")};
    case 4:
        return {OdString(L"AcDbRadialDimension")};
    case 5:
        return {OdString(L"AcDb3PointAngularDimension")};
    case 6:
        return {OdString(L"AcDbOrdinateDimension")};
    default:
        return {};
    }
}

} // namespace

void OdDbDimension::setDimBlockId(const OdDbObjectId& value)
{
    assertWriteEnabled();
    m_block.setId(value);
    notifyModified();
}

void OdDbDimension::setDimensionStyle(const OdDbObjectId& value)
{
    assertWriteEnabled();
    m_dimStyle.setId(value);
    notifyModified();
}

void OdDbDimension::setDimensionText(const OdString& value)
{
    setField(m_text, value);
}

void OdDbDimension::setDefinitionPoint(const OdGePoint3d& value)
{
    setField(m_definitionPoint, value);
}

void OdDbDimension::setTextPosition(const OdGePoint3d& value)
{
    setField(m_textPosition, value);
}

void OdDbDimension::setTextRotation(double value)
{
    assertWriteEnabled();
    m_textRotation = value;
    m_hasTextRotation = true;
    notifyModified();
}

void OdDbDimension::setNormal(const OdGeVector3d& value)
{
    setField(m_normal, value);
}

OdDbDimension::KindValue* OdDbDimension::kindValue(int code)
{
    const auto found = std::find_if(m_kindValues.begin(), m_kindValues.end(),
                                    [code](const KindValue& v) { return v.code == code; });
    return found == m_kindValues.end() ? nullptr : &*found;
}

bool OdDbDimension::hasKindValue(int code) const
{
    return const_cast<OdDbDimension*>(this)->kindValue(code) != nullptr;
}

OdGePoint3d OdDbDimension::kindPoint(int code) const
{
    const KindValue* pValue = const_cast<OdDbDimension*>(this)->kindValue(code);
    return pValue ? pValue->value : OdGePoint3d();
}

double OdDbDimension::kindReal(int code) const
{
    return kindPoint(code).x;
}

void OdDbDimension::setKindPoint(int code, const OdGePoint3d& value)
{
    if (!isKindPoint(code))
        throw OdError(eInvalidInput, OdString(L"a dimension's definition points are 13 to 16"));
    assertWriteEnabled();
    if (KindValue* pValue = kindValue(code))
        pValue->value = value;
    else
        m_kindValues.push_back(KindValue{code, value});
    notifyModified();
}

void OdDbDimension::setKindReal(int code, double value)
{
    if (!isKindReal(code))
        throw OdError(eInvalidInput, OdString(L"a dimension's own reals are 40, 50 and 52"));
    assertWriteEnabled();
    if (KindValue* pValue = kindValue(code))
        pValue->value = OdGePoint3d(value, 0.0, 0.0);
    else
        m_kindValues.push_back(KindValue{code, OdGePoint3d(value, 0.0, 0.0)});
    notifyModified();
}

void OdDbDimension::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbEntity::dwgOutFields(pFiler);
    m_block.dwgOut(pFiler);
    m_dimStyle.dwgOut(pFiler);
    pFiler->wrPoint3d(m_definitionPoint);
    pFiler->wrPoint3d(m_textPosition);
    pFiler->wrInt16(m_type);
    pFiler->wrString(m_text);
    pFiler->wrDouble(m_measurement);
    pFiler->wrBool(m_hasMeasurement);
    pFiler->wrDouble(m_textRotation);
    pFiler->wrBool(m_hasTextRotation);
    pFiler->wrVector3d(m_normal);
    m_kept.dwgOut(pFiler);
    pFiler->wrInt32(static_cast<OdInt32>(m_kindMarkers.size()));
    for (const OdString& marker : m_kindMarkers)
        pFiler->wrString(marker);
    pFiler->wrInt32(static_cast<OdInt32>(m_kindValues.size()));
    for (const KindValue& value : m_kindValues) {
        pFiler->wrInt32(value.code);
        pFiler->wrPoint3d(value.value);
    }
    m_kindKept.dwgOut(pFiler);
}

void OdDbDimension::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbEntity::dwgInFields(pFiler);
    m_block.dwgIn(pFiler);
    m_dimStyle.dwgIn(pFiler);
    m_definitionPoint = pFiler->rdPoint3d();
    m_textPosition = pFiler->rdPoint3d();
    m_type = pFiler->rdInt16();
    m_text = pFiler->rdString();
    m_measurement = pFiler->rdDouble();
    m_hasMeasurement = pFiler->rdBool();
    m_textRotation = pFiler->rdDouble();
    m_hasTextRotation = pFiler->rdBool();
    m_normal = pFiler->rdVector3d();
    m_kept.dwgIn(pFiler);
    std::vector<OdString> markers(static_cast<std::size_t>(pFiler->rdInt32()));
    for (OdString& marker : markers)
        marker = pFiler->rdString();
    m_kindMarkers.swap(markers);
    std::vector<KindValue> values(static_cast<std::size_t>(pFiler->rdInt32()));
    for (KindValue& value : values) {
        value.code = pFiler->rdInt32();
        value.value = pFiler->rdPoint3d();
    }
    m_kindValues.swap(values);
    m_kindKept.dwgIn(pFiler);
}

void OdDbDimension::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbEntity::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbDimension");
    const OdString blockName = m_block.name();
    if (!blockName.isEmpty())
        pFiler->wrString(2, blockName);
    pFiler->wrPoint3d(10, m_definitionPoint);
    pFiler->wrPoint3d(11, m_textPosition);
    pFiler->wrInt16(70, m_type);
    if (m_hasMeasurement)
        pFiler->wrDouble(42, m_measurement);
    if (!m_text.isEmpty())
        pFiler->wrString(1, m_text);
    if (m_hasTextRotation)
        pFiler->wrAngle(53, m_textRotation);
    pFiler->wrVector3d(210, m_normal);
    const OdString styleName = m_dimStyle.name();
    if (!styleName.isEmpty())
        pFiler->wrString(3, styleName);
    m_kept.write(pFiler);
    for (std::size_t k = 0; k < m_kindMarkers.size(); ++k) {
        pFiler->wrSubclassMarker(m_kindMarkers[k]);
        // The kind's values go with its first marker; the markers after it
        // (AcDbRotatedDimension) have none of their own.
        if (k != 0)
            continue;
        for (const KindValue& value : m_kindValues) {
            if (isKindPoint(value.code))
                pFiler->wrPoint3d(value.code, value.value);
            else if (isKindAngle(value.code))
                pFiler->wrAngle(value.code, value.value.x);
            else
                pFiler->wrDouble(value.code, value.value.x);
        }
        m_kindKept.write(pFiler);
    }
}

bool OdDbDimension::readKindValue(OdDbDxfFiler* pFiler, int code)
{
    if (kindValue(code))
        return false;   // a second one is kept as it stands
    if (isKindPoint(code)) {
        m_kindValues.push_back(KindValue{code, pFiler->rdPoint3d()});
        return true;
    }
    if (isKindReal(code)) {
        const double value = isKindAngle(code) ? pFiler->rdAngle() : pFiler->rdDouble();
        m_kindValues.push_back(KindValue{code, OdGePoint3d(value, 0.0, 0.0)});
        return true;
    }
    return false;
}

void OdDbDimension::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbEntity::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbDimension");
    m_kept.clear();
    m_kindKept.clear();
    m_kindMarkers.clear();
    m_kindValues.clear();
    m_hasMeasurement = false;
    m_hasTextRotation = false;
    OdDbDatabase* pDb = pFiler->database();
    odDxfReadGroups(pFiler, [this, pFiler, pDb](int code) {
        switch (code) {
        case 2:
            m_block.read(pDb ? pDb->getBlockTableId() : OdDbObjectId(), pFiler->rdString());
            break;
        case 3:
            m_dimStyle.read(pDb ? pDb->getDimStyleTableId() : OdDbObjectId(), pFiler->rdString());
            break;
        case 10:
            m_definitionPoint = pFiler->rdPoint3d();
            break;
        case 11:
            m_textPosition = pFiler->rdPoint3d();
            break;
        case 70:
            m_type = pFiler->rdInt16();
            break;
        case 42:
            m_measurement = pFiler->rdDouble();
            m_hasMeasurement = true;
            break;
        case 1:
            m_text = pFiler->rdString();
            break;
        case 53:
            m_textRotation = pFiler->rdAngle();
            m_hasTextRotation = true;
            break;
        case 210:
            m_normal = pFiler->rdVector3d();
            break;
        default:
            // A file without markers (R12) has the values of the kind
            // here: they are the kind's all the same.
            if (!readKindValue(pFiler, code))
                m_kept.read(pFiler, code);
            break;
        }
    });
    const bool kindReadHere = !m_kindValues.empty();
    // The parts of its kind, each under its marker.
    while (!pFiler->atEOF()) {
        const int code = pFiler->nextItem();
        if (code != 100) {
            if (code != OdDbDxfFiler::kEndOfData)
                pFiler->pushBackItem();
            break;
        }
        const OdString marker = pFiler->rdString();
        if (marker.find(L"Dimension") < 0) {
            pFiler->pushBackItem();
            break;
        }
        m_kindMarkers.push_back(marker);
        odDxfReadGroups(pFiler, [this, pFiler](int code) {
            if (!readKindValue(pFiler, code))
                m_kindKept.read(pFiler, code);
        });
    }
    // Written under the markers of its kind, where files that have markers
    // keep them.
    if (kindReadHere && m_kindMarkers.empty())
        m_kindMarkers = kindMarkersOf(m_type);
}

OdResult OdDbDimension::subGetGeomExtents(OdGeExtents3d& extents) const
{
    return getGeomExtents(extents, OdGeMatrix3d::kIdentity);
}

OdResult OdDbDimension::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    // What its block draws, placed like a reference at the origin in the
    // dimension's plane; without a block, its definition points.
    OdGeExtents3d box;
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(dimBlockId().openObject().get());
    if (!pBlock.isNull()) {
        const OdGeMatrix3d transform = toWorld
                                       * OdGeMatrix3d::planeToWorld(OdDbGeomExtents::unitNormal(m_normal))
                                       * OdGeMatrix3d::translation(-pBlock->origin().asVector());
        if (pBlock->geomExtentsBestFit(box, transform, true) == eOk)
            return OdDbGeomExtents::handOver(box, extents);
    }
    box.addPoint(OdGePoint3d(m_definitionPoint).transformBy(toWorld));
    box.addPoint(OdGePoint3d(m_textPosition).transformBy(toWorld));
    for (const KindValue& value : m_kindValues) {
        if (value.code >= 13 && value.code <= 16)
            box.addPoint(OdGePoint3d(value.value).transformBy(toWorld));
    }
    return OdDbGeomExtents::handOver(box, extents);
}
