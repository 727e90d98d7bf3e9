#include "OdDbBlockTableRecord.h"

#include "OdDbAttributeDefinition.h"
#include "OdDbBlockReference.h"
#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbEntity.h"
#include "OdDbSymbolTable.h"
#include "OdDbViewport.h"
#include "OdError.h"
#include "TqDbExtension.h"

#include <algorithm>
#include <vector>

ODDB_DEFINE_MEMBERS(OdDbBlockTableRecord, OdDbSymbolTableRecord, L"AcDbBlockTableRecord",
                    L"BLOCK_RECORD");

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* pEntity)
{
    OdDbDatabase* pDb = database();
    if (!pDb)
        throw OdError(eNoDatabase, getName() + L" is in no drawing");
    if (!pEntity)
        throw OdError(eInvalidInput, OdString(L"no entity to append"));
    if (!pEntity->objectId().isNull())
        throw OdError(eInvalidInput, OdString(L"the entity is in a drawing already"));
    refuseSelfReference(pEntity);
    if (pEntity->layerId().isNull())
        pEntity->setDatabaseDefaults(pDb);
    assertWriteEnabled();
    const OdDbObjectId id = pDb->addOdDbObject(pEntity, objectId());
    m_entities.push_back(id);
    notifyModified();
    return id;
}

void OdDbBlockTableRecord::refuseSelfReference(const OdDbEntity* pEntity) const
{
    // A layout's space is no block anything inserts, and a reference's
    // block holds what the referenced files hold: their cycles are the
    // reference check's to find when the files are read.
    if (isLayout() || isFromExternalReference())
        return;
    const OdDbBlockReference* pInsert = OdDbBlockReference::cast(pEntity).get();
    CTqDbExtension* pHook = GetTqDbExtension();
    if (pInsert && pHook && !pInsert->blockTableRecord().isNull()
        && pHook->BlockHasSelfReferences(pInsert->blockTableRecord(), getName()))
        throw OdError(eInvalidInput, getName() + L" would contain itself");
}

OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning, bool skipErased) const
{
    const OdDbObjectIteratorPtr pIterator = OdDbObjectIterator::createObject();
    pIterator->setIds(m_entities, skipErased);
    pIterator->start(atBeginning);
    return pIterator;
}

void OdDbBlockTableRecord::setOrigin(const OdGePoint3d& origin)
{
    setField(m_origin, origin);
}

void OdDbBlockTableRecord::setComments(const OdString& comments)
{
    setField(m_comments, comments);
}

void OdDbBlockTableRecord::setFlags(OdInt16 flags)
{
    setField(m_nFlags, flags);
}

void OdDbBlockTableRecord::setLayoutId(const OdDbObjectId& layoutId)
{
    setField(m_layoutId, layoutId);
}

void OdDbBlockTableRecord::setPathName(const OdString& pathName)
{
    setField(m_pathName, pathName);
}

OdDbDatabase* OdDbBlockTableRecord::xrefDatabase(bool includeUnresolved) const
{
    if (!includeUnresolved && !isResolved())
        return nullptr;
    return static_cast<OdDbDatabase*>(m_pXrefDatabase.get());
}

namespace {

// Whether pFrom, through the drawings its external references have loaded,
// holds pTarget. Each drawing is looked at once, so a chain that somehow
// loops still ends.
bool holdsDrawing(const OdDbDatabase* pFrom, const OdDbDatabase* pTarget,
                  std::vector<const OdDbDatabase*>& seen)
{
    if (pFrom == pTarget)
        return true;
    if (std::find(seen.begin(), seen.end(), pFrom) != seen.end())
        return false;
    seen.push_back(pFrom);
    const OdDbSymbolTablePtr pBlocks =
        OdDbSymbolTable::cast(pFrom->getBlockTableId().openObject().get());
    if (!pBlocks)
        return false;
    for (auto pIt = pBlocks->newIterator(true, false); !pIt->done(); pIt->step()) {
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pIt->getRecord(OdDb::kForRead, true).get());
        const OdDbDatabase* pLoaded = pBlock ? pBlock->xrefDatabase(true) : nullptr;
        if (pLoaded && holdsDrawing(pLoaded, pTarget, seen))
            return true;
    }
    return false;
}

} // namespace

void OdDbBlockTableRecord::setXrefDatabase(OdDbDatabase* pDb)
{
    // The block holds its drawing by reference: a drawing that holds, at
    // any depth, the block's own drawing would keep both alive for ever.
    OdDbDatabase* pHost = database();
    std::vector<const OdDbDatabase*> seen;
    if (pDb && pHost && holdsDrawing(pDb, pHost, seen))
        throw OdError(eInvalidInput, getName() + L" would load a drawing that holds its own");
    m_pXrefDatabase = pDb;
}

void OdDbBlockTableRecord::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbSymbolTableRecord::dwgOutFields(pFiler);
    pFiler->wrInt32(static_cast<OdInt32>(m_entities.size()));
    for (const OdDbObjectId& id : m_entities)
        pFiler->wrHardOwnershipId(id);
    pFiler->wrPoint3d(m_origin);
    pFiler->wrString(m_comments);
    pFiler->wrString(m_pathName);
    pFiler->wrSoftPointerId(m_layoutId);
    pFiler->wrInt16(m_nFlags);
}

void OdDbBlockTableRecord::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbSymbolTableRecord::dwgInFields(pFiler);
    std::vector<OdDbObjectId> entities(static_cast<std::size_t>(pFiler->rdInt32()));
    for (OdDbObjectId& id : entities)
        id = pFiler->rdHardOwnershipId();
    m_entities.swap(entities);
    m_origin = pFiler->rdPoint3d();
    m_comments = pFiler->rdString();
    m_pathName = pFiler->rdString();
    m_layoutId = pFiler->rdSoftPointerId();
    m_nFlags = pFiler->rdInt16();
}

void OdDbBlockTableRecord::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbSymbolTableRecord::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbBlockTableRecord");
    pFiler->wrObjectId(340, m_layoutId);
    pFiler->wrInt16(70, m_nFlags);
    pFiler->wrPoint3d(10, m_origin);
    pFiler->wrString(1, m_pathName);
    pFiler->wrString(4, m_comments);
}

void OdDbBlockTableRecord::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbSymbolTableRecord::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbBlockTableRecord");
    odDxfReadGroups(pFiler, [this, pFiler](int code) {
        switch (code) {
        case 340:
            m_layoutId = pFiler->rdObjectId();
            break;
        case 70:
            m_nFlags = pFiler->rdInt16();
            break;
        case 10:
            m_origin = pFiler->rdPoint3d();
            break;
        case 1:
            m_pathName = pFiler->rdString();
            break;
        case 4:
            m_comments = pFiler->rdString();
            break;
        default:
            break;
        }
    });
}

OdResult OdDbBlockTableRecord::geomExtentsBestFit(OdGeExtents3d& extents, const OdGeMatrix3d& transform,
                                                  bool bThroughReference) const
{
    // The blocks being measured on this thread, outermost first: a block
    // that holds a reference to itself would never end.
    thread_local std::vector<const OdDbBlockTableRecord*> measuring;
    if (std::find(measuring.begin(), measuring.end(), this) != measuring.end())
        return eInvalidExtents;
    measuring.push_back(this);
    OdGeExtents3d box;
    try {
        const OdDbBlockTableRecord* pSource = this;
        OdDbBlockTableRecordPtr pXrefSpace;
        if (isFromExternalReference()) {
            const OdDbDatabase* pXref = xrefDatabase();
            pXrefSpace = pXref ? OdDbBlockTableRecord::cast(pXref->getModelSpaceId().openObject().get())
                               : OdDbBlockTableRecordPtr();
            pSource = pXrefSpace.get();
        }
        if (pSource) {
            for (const OdDbObjectId& id : pSource->m_entities) {
                const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
                if (pEntity.isNull())
                    continue;
                if (bThroughReference && pEntity->isKindOf(OdDbAttributeDefinition::desc()))
                    continue;
                const OdDbViewportPtr pViewport = OdDbViewport::cast(pEntity.get());
                if (!pViewport.isNull() && pViewport->isPaperViewport())
                    continue;
                OdGeExtents3d entityBox;
                if (pEntity->getGeomExtents(entityBox, transform) == eOk)
                    box.addExt(entityBox);
            }
        }
    } catch (...) {
        measuring.pop_back();
        throw;
    }
    measuring.pop_back();
    if (!box.isValidExtents())
        return eInvalidExtents;
    extents = box;
    return eOk;
}
