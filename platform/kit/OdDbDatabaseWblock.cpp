#include "OdDbDatabase.h"

#include "OdDbBlockReference.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbEntity.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbIdMapping.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayout.h"
#include "OdDbLayoutEdits.h"
#include "OdDbLayoutManager.h"
#include "OdDbProxyEntity.h"
#include "OdDbSymbolTable.h"
#include "OdEditorImpl.h"
#include "OdError.h"
#include "OdRxObjectImpl.h"

#include <algorithm>
#include <vector>

namespace {

// Copies entities of one drawing into another, bringing the records they
// use along by name; every copy is noted in the mapping.
class WblockCopier
{
public:
    WblockCopier(OdDbDatabase* pDest, OdDbIdMapping& mapping) : m_pDest(pDest), m_mapping(mapping) {}

    OdDbObjectId CopyEntity(const OdDbEntity* pSource, OdDbBlockTableRecord* pOwner)
    {
        const OdDbEntityPtr pCopy = OdDbEntity::cast(pSource->clone().get());
        // The copy still names the source drawing's records: it takes their
        // namesakes in the destination before it joins it.
        const OdDbObjectId layerId = CopyLayer(pSource->layerId());
        if (!layerId.isNull())
            pCopy->setLayer(layerId);
        const OdDbObjectId linetypeId = CopyLinetype(pSource->linetypeId());
        if (!linetypeId.isNull())
            pCopy->setLinetype(linetypeId);
        if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pSource)) {
            const OdDbObjectId blockId = CopyBlock(pReference->blockTableRecord());
            OdDbBlockReference::cast(pCopy.get())->setBlockTableRecord(blockId);
        }
        const OdDbObjectId copyId = pOwner->appendOdDbEntity(pCopy.get());
        m_mapping.assign(pSource->objectId(), copyId);
        return copyId;
    }

private:
    // The record of the destination's table with the source record's name,
    // made as a copy of it when there is none; null for a null source.
    template <class MakeCopy>
    OdDbObjectId CopyRecord(const OdDbObjectId& sourceId, const OdDbObjectId& tableId,
                            MakeCopy makeCopy)
    {
        if (sourceId.isNull())
            return OdDbObjectId();
        OdDbObjectId copyId;
        if (m_mapping.compute(sourceId, copyId))
            return copyId;
        const OdString name = OdDbSymbolTableRecord::nameOf(sourceId);
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject(OdDb::kForWrite).get());
        copyId = pTable->getAt(name);
        if (copyId.isNull()) {
            const OdDbSymbolTableRecordPtr pCopy = makeCopy();
            pCopy->setName(name);
            copyId = pTable->add(pCopy.get());
        }
        m_mapping.assign(sourceId, copyId);
        return copyId;
    }

    OdDbObjectId CopyLinetype(const OdDbObjectId& sourceId)
    {
        return CopyRecord(sourceId, m_pDest->getLinetypeTableId(), [&sourceId]() {
            return OdDbSymbolTableRecord::cast(sourceId.openObject()->clone().get());
        });
    }

    OdDbObjectId CopyLayer(const OdDbObjectId& sourceId)
    {
        return CopyRecord(sourceId, m_pDest->getLayerTableId(), [this, &sourceId]() {
            const OdDbLayerTableRecordPtr pSource = OdDbLayerTableRecord::cast(sourceId.openObject().get());
            const OdDbLayerTableRecordPtr pCopy = OdDbLayerTableRecord::cast(pSource->clone().get());
            const OdDbObjectId linetypeId = CopyLinetype(pSource->linetypeObjectId());
            if (!linetypeId.isNull())
                pCopy->setLinetypeObjectId(linetypeId);
            return OdDbSymbolTableRecordPtr(pCopy.get());
        });
    }

    // A block is no plain copy: it owns its entities, which are copied into
    // it one by one once it is in the destination.
    OdDbObjectId CopyBlock(const OdDbObjectId& sourceId)
    {
        bool bNew = false;
        const OdDbObjectId copyId =
            CopyRecord(sourceId, m_pDest->getBlockTableId(), [&sourceId, &bNew]() {
                const OdDbBlockTableRecordPtr pSource =
                    OdDbBlockTableRecord::cast(sourceId.openObject().get());
                const OdDbBlockTableRecordPtr pCopy =
                    OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
                pCopy->setOrigin(pSource->origin());
                pCopy->setComments(pSource->comments());
                pCopy->setFlags(pSource->flags());
                bNew = true;
                return OdDbSymbolTableRecordPtr(pCopy.get());
            });
        if (bNew) {
            const OdDbBlockTableRecordPtr pSource = OdDbBlockTableRecord::cast(sourceId.openObject().get());
            const OdDbBlockTableRecordPtr pCopy =
                OdDbBlockTableRecord::cast(copyId.openObject(OdDb::kForWrite).get());
            for (const OdDbObjectId& entityId : pSource->entityIds()) {
                const OdDbEntityPtr pEntity = OdDbEntity::cast(entityId.openObject().get());
                if (!pEntity.isNull() && !entityId.isErased())
                    CopyEntity(pEntity.get(), pCopy.get());
            }
        }
        return copyId;
    }

    OdDbDatabase* m_pDest;
    OdDbIdMapping& m_mapping;
};

} // namespace

OdDbDatabasePtr OdDbDatabase::wblock(const OdDbObjectIdArray& ids, const OdGePoint3d& basePoint)
{
    // Everything is checked before anything is made.
    std::vector<OdDbEntityPtr> sources;
    sources.reserve(ids.size());
    for (const OdDbObjectId& id : ids) {
        if (id.database() != this)
            throw OdError(eInvalidInput, OdString(L"not of this drawing: ") + id.getHandle().ascii());
        OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        if (pEntity.isNull())
            throw OdError(eInvalidInput, OdString(L"not an entity: ") + id.getHandle().ascii());
        if (pEntity->isKindOf(OdDbProxyEntity::desc()))
            throw OdError(eWriteBlockFailed, OdString(L"proxy entity ") + id.getHandle().ascii());
        sources.push_back(pEntity);
    }

    OdDbDatabasePtr pDest;
    if (m_pAppServices) {
        pDest = m_pAppServices->createDatabase(true, getMEASUREMENT());
    } else {
        pDest = OdRxObjectImpl<OdDbDatabase>::createObject();
        pDest->initialize(getMEASUREMENT());
    }
    OdDbIdMapping mapping(this, pDest.get());
    {
        WblockCopier copier(pDest.get(), mapping);
        const OdDbBlockTableRecordPtr pModel =
            OdDbBlockTableRecord::cast(pDest->getModelSpaceId().openObject(OdDb::kForWrite).get());
        for (const OdDbEntityPtr& pSource : sources)
            copier.CopyEntity(pSource.get(), pModel.get());
    }
    OdResBufPtr pBase = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pBase->setPoint3d(basePoint);
    pDest->setHeaderValue(OdString(L"INSBASE"), pBase.get());
    pDest->setModified(false);

    if (const OdEditorImplPtr pEvents = odrxEvent())
        pEvents->fire_endDeepClone(mapping);
    return pDest;
}

OdDbObjectId OdDbDatabase::insert(const OdString& blockName, OdDbDatabase* pSource)
{
    if (!pSource || pSource == this || blockName.isEmpty())
        throw OdError(eInvalidInput, OdString(L"no drawing or block name to insert"));
    const OdDbSymbolTablePtr pBlocks =
        OdDbSymbolTable::cast(getBlockTableId().openObject(OdDb::kForWrite).get());
    if (pBlocks->has(blockName))
        throw OdError(eDuplicateKey, blockName);

    const OdDbBlockTableRecordPtr pSourceModel =
        OdDbBlockTableRecord::cast(pSource->getModelSpaceId().openObject().get());
    std::vector<OdDbEntityPtr> sources;
    for (const OdDbObjectId& id : pSourceModel->entityIds()) {
        const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        if (!pEntity.isNull() && !id.isErased())
            sources.push_back(pEntity);
    }

    const OdDbBlockTableRecordPtr pBlock = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
    pBlock->setName(blockName);
    const OdDbObjectId blockId = pBlocks->add(pBlock.get());
    OdDbIdMapping mapping(pSource, this);
    WblockCopier copier(this, mapping);
    for (const OdDbEntityPtr& pEntity : sources)
        copier.CopyEntity(pEntity.get(), pBlock.get());
    if (const OdEditorImplPtr pEvents = odrxEvent())
        pEvents->fire_endDeepClone(mapping);
    return blockId;
}

OdDbObjectId oddbCopyLayout(OdDbDatabase* pDb, const OdDbObjectId& sourceLayoutId,
                            const OdString& newName)
{
    OdDbDatabase* pSource = sourceLayoutId.database();
    const OdDbLayoutPtr pSourceLayout = OdDbLayout::cast(sourceLayoutId.openObject().get());
    if (!pDb || !pSource || pSourceLayout.isNull() || pSourceLayout->isErased()
        || pSourceLayout->getBlockTableRecordId() == pSource->getModelSpaceId())
        throw OdError(eInvalidInput, OdString(L"not a sheet to copy"));
    if (newName.isEmpty())
        throw OdError(eInvalidInput, OdString(L"a layout needs a name"));
    if (!pDb->findLayoutNamed(newName).isNull())
        throw OdError(eInvalidInput, newName);
    const OdDbSymbolTablePtr pBlocks =
        OdDbSymbolTable::cast(pDb->getBlockTableId().openObject(OdDb::kForWrite).get());
    if (pBlocks.isNull())
        throw OdError(eNoDatabase, OdString(L"the drawing has no block table"));
    const OdDbBlockTableRecordPtr pSourceBlock =
        OdDbBlockTableRecord::cast(pSourceLayout->getBlockTableRecordId().openObject().get());
    std::vector<OdDbEntityPtr> sources;
    if (!pSourceBlock.isNull()) {
        for (const OdDbObjectId& id : pSourceBlock->entityIds()) {
            const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
            if (!pEntity.isNull() && !id.isErased())
                sources.push_back(pEntity);
        }
    }

    // A block of its own, named as a new sheet's block is.
    const OdString kPaperSpace = L"*Paper_Space";
    OdString blockName = kPaperSpace;
    for (int number = 0; pBlocks->has(blockName); ++number)
        blockName.format(L"%ls%d", kPaperSpace.c_str(), number);
    const OdDbBlockTableRecordPtr pBlock = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
    pBlock->setName(blockName);
    const OdDbObjectId blockId = pBlocks->add(pBlock.get());
    OdDbIdMapping mapping(pSource, pDb);
    {
        WblockCopier copier(pDb, mapping);
        for (const OdDbEntityPtr& pEntity : sources)
            copier.CopyEntity(pEntity.get(), pBlock.get());
    }
    // The copy prints as the source does: its print settings come with the
    // clone; what ties it to the source's block and viewport does not.
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(pSourceLayout->clone().get());
    pLayout->setLayoutName(newName);
    pLayout->setBlockTableRecordId(blockId);
    OdDbObjectId viewportId;
    if (!mapping.compute(pSourceLayout->activeViewportId(), viewportId))
        viewportId = OdDbObjectId();
    pLayout->setActiveViewportId(viewportId);
    OdInt16 tabOrder = 0;
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(pDb->getLayoutDictionaryId(true).openObject(OdDb::kForWrite).get());
    for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done(); pIt->next()) {
        const OdDbLayoutPtr pOther = OdDbLayout::cast(pIt->objectId().openObject().get());
        if (!pOther.isNull())
            tabOrder = std::max<OdInt16>(tabOrder, static_cast<OdInt16>(pOther->getTabOrder() + 1));
    }
    pLayout->setTabOrder(tabOrder);
    const OdDbObjectId layoutId = pLayouts->setAt(newName, pLayout.get());
    pBlock->setLayoutId(layoutId);
    if (OdDbHostAppServices* pServices = pDb->appServices())
        pServices->layoutManager()->fireLayoutCreated(newName, layoutId);
    if (const OdEditorImplPtr pEvents = odrxEvent())
        pEvents->fire_endDeepClone(mapping);
    return layoutId;
}
