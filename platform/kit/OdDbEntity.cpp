#include "OdDbEntity.h"

#include "OdDbBlockTableRecord.h"
#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbOwnedEntities.h"
#include "OdDbSymbolTable.h"
#include "OdDbTransform.h"
#include "OdDbTransformOverrule.h"
#include "OdError.h"
#include "TqDbExtension.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbEntity, OdDbObject, L"AcDbEntity");

namespace {

OdDbObjectId recordOf(const OdDbObjectId& tableId, const OdString& name)
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
    const OdDbObjectId id = pTable.isNull() ? OdDbObjectId() : pTable->getAt(name);
    if (id.isNull())
        throw OdError(eKeyNotFound, name);
    return id;
}

} // namespace

OdDbEntity::Extra& OdDbEntity::extra()
{
    if (!m_pExtra)
        m_pExtra = std::make_unique<Extra>();
    return *m_pExtra;
}

const OdDbEntity::Extra& OdDbEntity::extraOrNone() const
{
    static const Extra kNone;
    return m_pExtra ? *m_pExtra : kNone;
}

OdDbDatabase* OdDbEntity::needDatabase() const
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"an entity outside a drawing has no layers or linetypes"));
    return pDb;
}

OdString OdDbEntity::layer() const
{
    return OdDbSymbolTableRecord::nameOf(m_layerId);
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
    return OdDbSymbolTableRecord::nameOf(m_linetypeId);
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
    if (m_pExtra) {
        m_pExtra->trueColor.reset();
        m_pExtra->colorName = OdString();
    }
    notifyModified();
}

void OdDbEntity::setTrueColor(OdUInt32 rgb)
{
    if (rgb > 0xFFFFFFu)
        throw OdError(eInvalidInput, OdString(L"a true colour is 0xRRGGBB"));
    assertWriteEnabled();
    extra().trueColor = rgb;
    m_pExtra->colorName = OdString();
    notifyModified();
}

void OdDbEntity::setTransparency(OdUInt32 transparency)
{
    assertWriteEnabled();
    extra().transparency = transparency;
    notifyModified();
}

void OdDbEntity::setLineWeight(OdDb::LineWeight lineWeight)
{
    if (lineWeight < OdDb::kLnWtByLwDefault || lineWeight > OdDb::kLnWt211)
        throw OdError(eInvalidInput, OdString(L"line weight out of range"));
    setField(m_nLineWeight, static_cast<OdInt16>(lineWeight));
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
    if (m_pExtra) {
        m_pExtra->trueColor.reset();
        m_pExtra->colorName = OdString();
        m_pExtra->transparency.reset();
    }
    m_nLineWeight = OdDb::kLnWtByLayer;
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
    m_nLineWeight = pOther->m_nLineWeight;
    m_dLinetypeScale = pOther->m_dLinetypeScale;
    m_bVisible = pOther->m_bVisible;
    const Extra& other = pOther->extraOrNone();
    if (m_pExtra || pOther->m_pExtra) {
        Extra& mine = extra();
        mine.trueColor = other.trueColor;
        mine.colorName = other.colorName;
        mine.transparency = other.transparency;
        mine.materialId = other.materialId;
    }
    notifyModified();
}

OdDbEntity::PlotStyleNameType OdDbEntity::getPlotStyleNameId(OdDbObjectId& id) const
{
    id = m_plotStyleNameType == kPlotStyleNameById ? extraOrNone().plotStyleNameId : OdDbObjectId();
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
    const OdDbObjectId styleId = extraOrNone().plotStyleNameId;
    if (styleId.isNull() || !pDb)
        return OdString();
    const OdDbDictionaryPtr pNamed =
        OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject().get());
    const OdDbDictionaryPtr pStyles =
        pNamed.isNull() ? OdDbDictionaryPtr()
                        : OdDbDictionary::cast(pNamed->getAt(L"ACAD_PLOTSTYLENAME",
                                                             OdDb::kForRead).get());
    return pStyles.isNull() ? OdString() : pStyles->nameAt(styleId);
}

void OdDbEntity::setPlotStyleName(PlotStyleNameType type, const OdDbObjectId& id)
{
    if (type < kPlotStyleNameByLayer || type > kPlotStyleNameById)
        throw OdError(eInvalidInput, OdString(L"plot style name type out of 0 to 3"));
    assertWriteEnabled();
    m_plotStyleNameType = type;
    const OdDbObjectId styleId = type == kPlotStyleNameById ? id : OdDbObjectId();
    if (m_pExtra || !styleId.isNull())
        extra().plotStyleNameId = styleId;
    notifyModified();
}

void OdDbEntity::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrSoftPointerId(m_layerId);
    pFiler->wrSoftPointerId(m_linetypeId);
    pFiler->wrInt16(m_nColorIndex);
    pFiler->wrInt32(m_nLineWeight);
    pFiler->wrDouble(m_dLinetypeScale);
    pFiler->wrBool(m_bVisible);
    pFiler->wrInt16(m_plotStyleNameType);
    const Extra& extra = extraOrNone();
    pFiler->wrHardPointerId(extra.plotStyleNameId);
    pFiler->wrBool(extra.trueColor.has_value());
    pFiler->wrInt32(static_cast<OdInt32>(extra.trueColor.value_or(0)));
    pFiler->wrString(extra.colorName);
    pFiler->wrBool(extra.transparency.has_value());
    pFiler->wrInt32(static_cast<OdInt32>(extra.transparency.value_or(0)));
    pFiler->wrHardPointerId(extra.materialId);
    pFiler->wrBool(extra.shadowMode.has_value());
    pFiler->wrInt16(extra.shadowMode.value_or(0));
    extra.kept.dwgOut(pFiler);
}

void OdDbEntity::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    m_layerId = pFiler->rdSoftPointerId();
    m_linetypeId = pFiler->rdSoftPointerId();
    m_nColorIndex = pFiler->rdInt16();
    m_nLineWeight = static_cast<OdInt16>(pFiler->rdInt32());
    m_dLinetypeScale = pFiler->rdDouble();
    m_bVisible = pFiler->rdBool();
    m_plotStyleNameType = static_cast<PlotStyleNameType>(pFiler->rdInt16());
    Extra read;
    read.plotStyleNameId = pFiler->rdHardPointerId();
    const bool hasTrueColor = pFiler->rdBool();
    const auto trueColor = static_cast<OdUInt32>(pFiler->rdInt32());
    read.trueColor = hasTrueColor ? std::optional<OdUInt32>(trueColor) : std::nullopt;
    read.colorName = pFiler->rdString();
    const bool hasTransparency = pFiler->rdBool();
    const auto transparency = static_cast<OdUInt32>(pFiler->rdInt32());
    read.transparency = hasTransparency ? std::optional<OdUInt32>(transparency) : std::nullopt;
    read.materialId = pFiler->rdHardPointerId();
    const bool hasShadowMode = pFiler->rdBool();
    const OdInt16 shadowMode = pFiler->rdInt16();
    read.shadowMode = hasShadowMode ? std::optional<OdInt16>(shadowMode) : std::nullopt;
    read.kept.dwgIn(pFiler);
    // An entity that had no extra properties and gets none back stays
    // without the block.
    const bool none = read.plotStyleNameId.isNull() && !read.trueColor && read.colorName.isEmpty()
                      && !read.transparency && read.materialId.isNull() && !read.shadowMode
                      && read.kept.isEmpty();
    if (m_pExtra || !none)
        extra() = std::move(read);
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
    if (m_pExtra)
        m_pExtra->kept.write(pFiler);
}

void OdDbEntity::writeCommonGroups(OdDbDxfFiler* pFiler) const
{
    if (!m_layerId.isNull())
        pFiler->wrRecordName(8, m_layerId);
    if (!m_linetypeId.isNull())
        pFiler->wrRecordName(6, m_linetypeId);
    const Extra& extra = extraOrNone();
    if (!extra.materialId.isNull())
        pFiler->wrObjectId(347, extra.materialId);
    pFiler->wrInt16(62, m_nColorIndex);
    pFiler->wrInt16(370, m_nLineWeight);
    pFiler->wrDouble(48, m_dLinetypeScale);
    pFiler->wrInt16(60, m_bVisible ? 0 : 1);
    if (extra.trueColor)
        pFiler->wrInt32(420, static_cast<OdInt32>(*extra.trueColor));
    if (!extra.colorName.isEmpty())
        pFiler->wrString(430, extra.colorName);
    if (extra.transparency)
        pFiler->wrInt32(440, static_cast<OdInt32>(*extra.transparency));
    // By layer is what a file without these groups means.
    if (m_plotStyleNameType != kPlotStyleNameByLayer) {
        pFiler->wrInt16(380, m_plotStyleNameType);
        if (!extra.plotStyleNameId.isNull())
            pFiler->wrObjectId(390, extra.plotStyleNameId);
    }
    if (extra.shadowMode)
        pFiler->wrInt8(284, static_cast<OdInt8>(*extra.shadowMode));
}

void OdDbEntity::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbEntity");
    if (m_pExtra)
        m_pExtra->kept.clear();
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
            m_nLineWeight = pFiler->rdInt16();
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
            extra().plotStyleNameId = pFiler->rdObjectId();
            break;
        case 420:
            extra().trueColor = static_cast<OdUInt32>(pFiler->rdInt32());
            break;
        case 430:
            extra().colorName = pFiler->rdString();
            break;
        case 440:
            extra().transparency = static_cast<OdUInt32>(pFiler->rdInt32());
            break;
        case 347:
            extra().materialId = pFiler->rdObjectId();
            break;
        case 284:
            extra().shadowMode = pFiler->rdInt16();
            break;
        case 67:    // follows from the owner
            break;
        default:
            if (pFiler->mayKeepUnknownGroups())
                extra().kept.read(pFiler, code);
            break;
        }
    });
}

OdResult OdDbEntity::getGeomExtents(OdGeExtents3d& extents) const
{
    // The hook's rules fall back on the kit's own measure through
    // ownGeomExtents, never through this entry, so asking cannot recurse.
    // eNotApplicable is the host having no answer this way (a spline it
    // cannot convert, say): the kit's own measure still gives the box.
    if (CTqDbExtension* pHook = GetTqDbExtension()) {
        const OdResult result = pHook->getGeomExtents(this, extents, false, true);
        if (result != eNotApplicable)
            return result;
    }
    return subGetGeomExtents(extents);
}

OdResult OdDbEntity::subGetGeomExtents(OdGeExtents3d& /*extents*/) const
{
    // Every kind the kit models with a bounded shape measures itself; what
    // comes here has none (construction lines, rays), is measured by its
    // owner (vertices) or is an entity kept as read.
    return eInvalidExtents;
}

OdResult OdDbEntity::transformBy(const OdGeMatrix3d& /*xform*/)
{
    // Each kind whose geometry the kit models maps it itself. What comes
    // here cannot be mapped honestly: entities kept as read, a dimension
    // (its picture is a block, which would have to be drawn anew), a 3D
    // solid (its body is data the kit does not read).
    return eNotApplicable;
}

OdDbEntityPtr OdDbEntity::subentPtr(const OdDbFullSubentPath& /*path*/) const
{
    return OdDbEntityPtr();
}

OdResult OdDbEntity::transformVertices(const OdDbOwnedEntities& owned, const OdGeMatrix3d& xform)
{
    std::vector<OdDbEntityPtr> vertices;
    if (!OdDbTransform::kindOf(xform).affine || !OdDbTransform::placedVertices(owned, vertices))
        return eNotApplicable;
    assertWriteEnabled();
    for (const OdDbEntityPtr& pVertex : vertices)
        pVertex->transformBy(xform);
    notifyModified();
    return eOk;
}

OdResult OdDbEntity::getGeomExtents(OdGeExtents3d& extents, const OdGeMatrix3d& toWorld) const
{
    OdGeExtents3d box;
    const OdResult result = subGetGeomExtents(box);
    if (result != eOk)
        return result;
    extents = box.transformBy(toWorld);
    return eOk;
}

OdResult OdDbEntity::explode(std::vector<OdRxObjectPtr>& entitySet) const
{
    const std::vector<OdRxOverrulePtr> overrules =
        OdRxOverrule::overrulesFor(this, OdDbTransformOverrule::desc());
    if (overrules.empty())
        return eNotApplicable;
    return static_cast<const OdDbTransformOverrule*>(overrules.front().get())
        ->explode(this, entitySet);
}

void OdDbEntity::highlight(bool doIt, const OdDbFullSubentPath* pSubId) const
{
    if (CTqDbExtension* pHook = GetTqDbExtension())
        pHook->HighlightEntity(this, doIt, pSubId);
}
