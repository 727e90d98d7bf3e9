#include "OdDbEntity.h"

#include "OdDbBlockTableRecord.h"
#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbEntity, OdDbObject, L"AcDbEntity");

namespace {

OdString recordName(const OdDbObjectId& id)
{
    const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(id.openObject().get());
    return pRecord.isNull() ? OdString() : pRecord->getName();
}

OdDbObjectId recordOf(const OdDbObjectId& tableId, const OdString& name)
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
    const OdDbObjectId id = pTable.isNull() ? OdDbObjectId() : pTable->getAt(name);
    if (id.isNull())
        throw OdError(eKeyNotFound, name);
    return id;
}

} // namespace

OdDbDatabase* OdDbEntity::needDatabase() const
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"an entity outside a drawing has no layers or linetypes"));
    return pDb;
}

OdString OdDbEntity::layer() const
{
    return recordName(m_layerId);
}

void OdDbEntity::setLayer(const OdString& name)
{
    OdDbDatabase* pDb = needDatabase();
    setField(m_layerId, recordOf(pDb->getLayerTableId(), name));
}

void OdDbEntity::setLayer(const OdDbObjectId& layerId)
{
    if (OdDbLayerTableRecord::cast(layerId.openObject().get()).isNull())
        throw OdError(eInvalidInput, OdString(L"not a layer: ") + layerId.getHandle().ascii());
    setField(m_layerId, layerId);
}

OdString OdDbEntity::linetype() const
{
    return recordName(m_linetypeId);
}

void OdDbEntity::setLinetype(const OdString& name)
{
    OdDbDatabase* pDb = needDatabase();
    setField(m_linetypeId, recordOf(pDb->getLinetypeTableId(), name));
}

void OdDbEntity::setLinetype(const OdDbObjectId& linetypeId)
{
    if (OdDbSymbolTableRecord::cast(linetypeId.openObject().get()).isNull())
        throw OdError(eInvalidInput, OdString(L"not a linetype: ") + linetypeId.getHandle().ascii());
    setField(m_linetypeId, linetypeId);
}

void OdDbEntity::setColorIndex(OdInt16 colorIndex)
{
    if (colorIndex < kColorByBlock || colorIndex > kColorByLayer)
        throw OdError(eInvalidInput, OdString(L"colour index out of 0 to 256"));
    assertWriteEnabled();
    m_nColorIndex = colorIndex;
    m_trueColor.reset();
    m_colorName = OdString();
    notifyModified();
}

void OdDbEntity::setTrueColor(OdUInt32 rgb)
{
    if (rgb > 0xFFFFFFu)
        throw OdError(eInvalidInput, OdString(L"a true colour is 0xRRGGBB"));
    assertWriteEnabled();
    m_trueColor = rgb;
    m_colorName = OdString();
    notifyModified();
}

void OdDbEntity::setTransparency(OdUInt32 transparency)
{
    setField(m_transparency, transparency);
}

void OdDbEntity::setLineWeight(OdDb::LineWeight lineWeight)
{
    if (lineWeight < OdDb::kLnWtByLwDefault || lineWeight > OdDb::kLnWt211)
        throw OdError(eInvalidInput, OdString(L"line weight out of range"));
    setField(m_lineWeight, lineWeight);
}

void OdDbEntity::setLinetypeScale(double scale)
{
    if (!(scale > 0.0))
        throw OdError(eInvalidInput, OdString(L"a linetype scale is above zero"));
    setField(m_dLinetypeScale, scale);
}

void OdDbEntity::setVisibility(bool bVisible)
{
    setField(m_bVisible, bVisible);
}

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* pDb)
{
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"no drawing to take defaults from"));
    const auto find = [pDb](const OdDbObjectId& tableId, const OdChar* variable,
                            const OdChar* fallback) {
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
        if (pTable.isNull())
            return OdDbObjectId();
        OdDbObjectId id;
        if (pDb->hasHeaderValue(variable))
            id = pTable->getAt(pDb->headerValue(variable)->getString());
        return id.isNull() ? pTable->getAt(fallback) : id;
    };
    assertWriteEnabled();
    m_layerId = find(pDb->getLayerTableId(), L"CLAYER", L"0");
    m_linetypeId = find(pDb->getLinetypeTableId(), L"CELTYPE", L"ByLayer");
    m_nColorIndex = kColorByLayer;
    m_trueColor.reset();
    m_colorName = OdString();
    m_transparency.reset();
    m_lineWeight = OdDb::kLnWtByLayer;
    m_dLinetypeScale = 1.0;
    notifyModified();
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity* pOther)
{
    if (!pOther)
        throw OdError(eInvalidInput, OdString(L"no entity to take properties from"));
    assertWriteEnabled();
    m_layerId = pOther->m_layerId;
    m_linetypeId = pOther->m_linetypeId;
    m_nColorIndex = pOther->m_nColorIndex;
    m_lineWeight = pOther->m_lineWeight;
    m_dLinetypeScale = pOther->m_dLinetypeScale;
    m_bVisible = pOther->m_bVisible;
    m_trueColor = pOther->m_trueColor;
    m_colorName = pOther->m_colorName;
    m_transparency = pOther->m_transparency;
    m_materialId = pOther->m_materialId;
    notifyModified();
}

OdDbEntity::PlotStyleNameType OdDbEntity::getPlotStyleNameId(OdDbObjectId& id) const
{
    id = m_plotStyleNameType == kPlotStyleNameById ? m_plotStyleNameId : OdDbObjectId();
    return m_plotStyleNameType;
}

OdString OdDbEntity::plotStyleName() const
{
    switch (m_plotStyleNameType) {
    case kPlotStyleNameByLayer:
        return OdString(L"ByLayer");
    case kPlotStyleNameByBlock:
        return OdString(L"ByBlock");
    case kPlotStyleNameIsDictDefault:
        return OdString(L"Normal");
    case kPlotStyleNameById:
        break;
    }
    const OdDbDatabase* pDb = database();
    if (m_plotStyleNameId.isNull() || !pDb)
        return OdString();
    const OdDbDictionaryPtr pNamed =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pStyles =
        pNamed.isNull() ? OdDbDictionaryPtr()
                        : OdDbDictionary::cast(pNamed->getAt(L"ACAD_PLOTSTYLENAME",
                                                             OdDb::kForRead).get());
    return pStyles.isNull() ? OdString() : pStyles->nameAt(m_plotStyleNameId);
}

void OdDbEntity::setPlotStyleName(PlotStyleNameType type, const OdDbObjectId& id)
{
    if (type < kPlotStyleNameByLayer || type > kPlotStyleNameById)
        throw OdError(eInvalidInput, OdString(L"plot style name type out of 0 to 3"));
    assertWriteEnabled();
    m_plotStyleNameType = type;
    m_plotStyleNameId = type == kPlotStyleNameById ? id : OdDbObjectId();
    notifyModified();
}

void OdDbEntity::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrSoftPointerId(m_layerId);
    pFiler->wrSoftPointerId(m_linetypeId);
    pFiler->wrInt16(m_nColorIndex);
    pFiler->wrInt32(m_lineWeight);
    pFiler->wrDouble(m_dLinetypeScale);
    pFiler->wrBool(m_bVisible);
    pFiler->wrInt16(m_plotStyleNameType);
    pFiler->wrHardPointerId(m_plotStyleNameId);
    pFiler->wrBool(m_trueColor.has_value());
    pFiler->wrInt32(static_cast<OdInt32>(m_trueColor.value_or(0)));
    pFiler->wrString(m_colorName);
    pFiler->wrBool(m_transparency.has_value());
    pFiler->wrInt32(static_cast<OdInt32>(m_transparency.value_or(0)));
    pFiler->wrHardPointerId(m_materialId);
    pFiler->wrBool(m_shadowMode.has_value());
    pFiler->wrInt16(m_shadowMode.value_or(0));
    m_kept.dwgOut(pFiler);
}

void OdDbEntity::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_layerId = pFiler->rdSoftPointerId();
    m_linetypeId = pFiler->rdSoftPointerId();
    m_nColorIndex = pFiler->rdInt16();
    m_lineWeight = static_cast<OdDb::LineWeight>(pFiler->rdInt32());
    m_dLinetypeScale = pFiler->rdDouble();
    m_bVisible = pFiler->rdBool();
    m_plotStyleNameType = static_cast<PlotStyleNameType>(pFiler->rdInt16());
    m_plotStyleNameId = pFiler->rdHardPointerId();
    const bool hasTrueColor = pFiler->rdBool();
    const auto trueColor = static_cast<OdUInt32>(pFiler->rdInt32());
    m_trueColor = hasTrueColor ? std::optional<OdUInt32>(trueColor) : std::nullopt;
    m_colorName = pFiler->rdString();
    const bool hasTransparency = pFiler->rdBool();
    const auto transparency = static_cast<OdUInt32>(pFiler->rdInt32());
    m_transparency = hasTransparency ? std::optional<OdUInt32>(transparency) : std::nullopt;
    m_materialId = pFiler->rdHardPointerId();
    const bool hasShadowMode = pFiler->rdBool();
    const OdInt16 shadowMode = pFiler->rdInt16();
    m_shadowMode = hasShadowMode ? std::optional<OdInt16>(shadowMode) : std::nullopt;
    m_kept.dwgIn(pFiler);
}

void OdDbEntity::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbEntity");
    // Files tell the sheets' entities from the model's by this group alone
    // where they list both in one section.
    if (const OdDbDatabase* pDb = database(); pDb && ownerId() != pDb->getModelSpaceId()) {
        const OdDbBlockTableRecordPtr pOwner =
            OdDbBlockTableRecord::cast(ownerId().openObject().get());
        if (!pOwner.isNull() && (pOwner->isLayout() || ownerId() == pDb->getPaperSpaceId()))
            pFiler->wrInt16(67, 1);
    }
    writeCommonGroups(pFiler);
    m_kept.write(pFiler);
}

void OdDbEntity::writeCommonGroups(OdDbDxfFiler* pFiler) const
{
    if (!m_layerId.isNull())
        pFiler->wrString(8, layer());
    if (!m_linetypeId.isNull())
        pFiler->wrString(6, linetype());
    if (!m_materialId.isNull())
        pFiler->wrObjectId(347, m_materialId);
    pFiler->wrInt16(62, m_nColorIndex);
    pFiler->wrInt16(370, static_cast<OdInt16>(m_lineWeight));
    pFiler->wrDouble(48, m_dLinetypeScale);
    pFiler->wrInt16(60, m_bVisible ? 0 : 1);
    if (m_trueColor)
        pFiler->wrInt32(420, static_cast<OdInt32>(*m_trueColor));
    if (!m_colorName.isEmpty())
        pFiler->wrString(430, m_colorName);
    if (m_transparency)
        pFiler->wrInt32(440, static_cast<OdInt32>(*m_transparency));
    // By layer is what a file without these groups means.
    if (m_plotStyleNameType != kPlotStyleNameByLayer) {
        pFiler->wrInt16(380, m_plotStyleNameType);
        if (!m_plotStyleNameId.isNull())
            pFiler->wrObjectId(390, m_plotStyleNameId);
    }
    if (m_shadowMode)
        pFiler->wrInt8(284, static_cast<OdInt8>(*m_shadowMode));
}

void OdDbEntity::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbEntity");
    m_kept.clear();
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 8: {
            OdDbDatabase* pDb = pFiler->database();
            if (!pDb)
                throw OdError(eNoDatabase, OdString(L"layer ") + pFiler->rdString());
            const OdString name = pFiler->rdString();
            const OdDbSymbolTablePtr pLayers =
                OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get());
            if (pLayers.isNull())
                throw OdError(eNoDatabase, OdString(L"the drawing has no layer table"));
            OdDbObjectId id = pLayers->getAt(name);
            if (id.isNull()) {
                const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
                pLayer->setName(name);
                id = pLayers->add(pLayer.get());
            }
            m_layerId = id;
            break;
        }
        case 6: {
            // A file naming a linetype its table lacks has the record made
            // by the reader before the entity reads it.
            OdDbDatabase* pDb = pFiler->database();
            if (!pDb)
                throw OdError(eNoDatabase, OdString(L"linetype ") + pFiler->rdString());
            m_linetypeId = recordOf(pDb->getLinetypeTableId(), pFiler->rdString());
            break;
        }
        case 62:
            m_nColorIndex = pFiler->rdInt16();
            if (m_nColorIndex < kColorByBlock || m_nColorIndex > kColorByLayer)
                throw OdError(eInvalidInput, OdString(L"colour index out of 0 to 256"));
            break;
        case 370:
            m_lineWeight = static_cast<OdDb::LineWeight>(pFiler->rdInt16());
            break;
        case 48:
            m_dLinetypeScale = pFiler->rdDouble();
            break;
        case 60:
            m_bVisible = pFiler->rdInt16() == 0;
            break;
        case 380: {
            const OdInt16 type = pFiler->rdInt16();
            if (type < kPlotStyleNameByLayer || type > kPlotStyleNameById)
                throw OdError(eInvalidInput, OdString(L"plot style name type out of 0 to 3"));
            m_plotStyleNameType = static_cast<PlotStyleNameType>(type);
            break;
        }
        case 390:
            m_plotStyleNameId = pFiler->rdObjectId();
            break;
        case 420:
            m_trueColor = static_cast<OdUInt32>(pFiler->rdInt32());
            break;
        case 430:
            m_colorName = pFiler->rdString();
            break;
        case 440:
            m_transparency = static_cast<OdUInt32>(pFiler->rdInt32());
            break;
        case 347:
            m_materialId = pFiler->rdObjectId();
            break;
        case 284:
            m_shadowMode = pFiler->rdInt16();
            break;
        case 67:    // follows from the owner
            break;
        default:
            m_kept.read(pFiler, code);
            break;
        }
    });
}
