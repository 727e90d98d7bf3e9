#include "OdDbLayerTableRecord.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"

ODDB_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord, L"AcDbLayerTableRecord", L"LAYER");

namespace {

OdDbObjectId linetypeNamed(OdDbDatabase* pDb, const OdString& name)
{
    return OdDbSymbolTable::requiredRecordId(pDb ? pDb->getLinetypeTableId() : OdDbObjectId(), name);
}

} // namespace

void OdDbLayerTableRecord::setIsFrozen(bool value)
{
    setField(m_frozen, value);
}

void OdDbLayerTableRecord::setIsLocked(bool value)
{
    setField(m_locked, value);
}

void OdDbLayerTableRecord::setIsOff(bool value)
{
    setField(m_off, value);
}

void OdDbLayerTableRecord::setColorIndex(OdInt16 value)
{
    if (value < 1 || value > 255)
        throw OdError(eInvalidInput, OdString(L"a layer colour is 1 to 255"));
    setField(m_colorIndex, value);
}

void OdDbLayerTableRecord::setLinetypeObjectId(const OdDbObjectId& value)
{
    setField(m_linetypeObjectId, value);
}

void OdDbLayerTableRecord::setLineWeight(OdInt16 value)
{
    setField(m_lineWeight, value);
}

void OdDbLayerTableRecord::setIsPlottable(bool value)
{
    setField(m_plottable, value);
}

void OdDbLayerTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrBool(m_frozen);
    pFiler->wrBool(m_locked);
    pFiler->wrBool(m_off);
    pFiler->wrInt16(m_colorIndex);
    pFiler->wrSoftPointerId(m_linetypeObjectId);
    pFiler->wrInt16(m_lineWeight);
    pFiler->wrBool(m_plottable);
    pFiler->wrInt16(m_otherFlags);
}

void OdDbLayerTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    m_frozen = pFiler->rdBool();
    m_locked = pFiler->rdBool();
    m_off = pFiler->rdBool();
    m_colorIndex = pFiler->rdInt16();
    m_linetypeObjectId = pFiler->rdSoftPointerId();
    m_lineWeight = pFiler->rdInt16();
    m_plottable = pFiler->rdBool();
    m_otherFlags = pFiler->rdInt16();
}

void OdDbLayerTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbLayerTableRecord");
    pFiler->wrInt16(70, static_cast<OdInt16>(m_otherFlags | (m_frozen ? 1 : 0) | (m_locked ? 4 : 0)));
    pFiler->wrInt16(62, m_off ? static_cast<OdInt16>(-m_colorIndex) : m_colorIndex);
    if (!m_linetypeObjectId.isNull()) {
        const OdDbSymbolTableRecordPtr pLinetype =
            OdDbSymbolTableRecord::cast(m_linetypeObjectId.openObject().get());
        if (!pLinetype.isNull())
            pFiler->wrString(6, pLinetype->getName());
    }
    pFiler->wrInt16(370, m_lineWeight);
    pFiler->wrBool(290, m_plottable);
}

void OdDbLayerTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbLayerTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 370:
            m_lineWeight = pFiler->rdInt16();
            break;
        case 290:
            m_plottable = pFiler->rdBool();
            break;
        case 70: {
            const OdInt16 flags = pFiler->rdInt16();
            m_frozen = (flags & 1) != 0;
            m_locked = (flags & 4) != 0;
            m_otherFlags = static_cast<OdInt16>(flags & ~5);
            break;
        }
        case 62:
            m_colorIndex = pFiler->rdInt16();
            m_off = m_colorIndex < 0;
            if (m_off)
                m_colorIndex = static_cast<OdInt16>(-m_colorIndex);
            break;
        case 6:
            m_linetypeObjectId = linetypeNamed(pFiler->database(), pFiler->rdString());
            break;
        default:
            break;
        }
    });
}
