#include "OdDbXRefMan.h"

#include "OdDbBlockReference.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbReferencedFile.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "TqDbExtension.h"

#include <algorithm>
#include <vector>

OdResult OdDbXRefMan::detach(OdDbBlockTableRecord* pBlock)
{
    if (!pBlock)
        return eInvalidInput;
    OdDbDatabase* pDb = pBlock->database();
    if (!pDb)
        return eNoDatabase;
    if (!pBlock->isFromExternalReference())
        return eNotApplicable;
    if (pBlock->isErased())
        return eWasErased;

    const OdDbObjectId blockId = pBlock->objectId();
    // Collected first: erasing while walking a block would change the walk.
    std::vector<OdDbObjectPtr> doomed;
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
    if (pBlocks) {
        for (auto pTableIt = pBlocks->newIterator(); !pTableIt->done(); pTableIt->step()) {
            const OdDbBlockTableRecordPtr pOwner =
                OdDbBlockTableRecord::cast(pTableIt->getRecord().get());
            if (!pOwner)
                continue;
            const bool bOwnContents = pOwner->objectId() == blockId;
            for (auto pIt = pOwner->newIterator(); !pIt->done(); pIt->step()) {
                OdDbObjectPtr pEntity = pIt->objectId().openObject(OdDb::kForWrite);
                if (!pEntity)
                    continue;
                const OdDbBlockReference* pInsert = OdDbBlockReference::cast(pEntity.get()).get();
                if (bOwnContents || (pInsert && pInsert->blockTableRecord() == blockId))
                    doomed.push_back(pEntity);
            }
        }
    }
    for (const OdDbObjectPtr& pObject : doomed)
        pObject->erase();
    pBlock->setXrefDatabase(nullptr);
    pBlock->erase();
    return eOk;
}

OdResult OdDbXRefMan::load(OdDbBlockTableRecord* pBlock)
{
    if (!pBlock)
        return eInvalidInput;
    OdDbDatabase* pHost = pBlock->database();
    if (!pHost)
        return eNoDatabase;
    if (!pBlock->isFromExternalReference())
        return eNotApplicable;
    if (pBlock->isErased())
        return eWasErased;
    OdDbHostAppServices* pServices = pHost->appServices();
    if (!pServices)
        return eNoDatabase;
    const OdString path = odDbFindReferencedFile(pBlock->pathName(), pHost,
                                                 OdDbBaseHostAppServices::kXRefDrawing);
    if (path.isEmpty()) {
        pBlock->setXrefFileNotFound(true);
        return eFileNotFound;
    }
    pBlock->setXrefFileNotFound(false);
    // The files being read for references right now, outermost first.
    thread_local std::vector<OdString> s_reading;
    if (std::find(s_reading.begin(), s_reading.end(), path) != s_reading.end())
        return eInvalidInput;
    s_reading.push_back(path);
    struct Done
    {
        ~Done() { s_reading.pop_back(); }
    } done;
    try {
        const OdDbDatabasePtr pDb = pServices->readFile(path);
        if (pDb.isNull())
            return eCantOpenFile;
        OdDbDatabase* pBefore = pBlock->xrefDatabase(true);
        const OdInt16 flagsBefore = pBlock->flags();
        // Whether a reference is loaded is no edit of the drawing: an undo
        // must not take the mark from a drawing still loaded.
        const auto setFlagsUnrecorded = [pHost, pBlock](OdInt16 flags) {
            if (pBlock->flags() == flags)
                return;
            const bool bWasBlocked = pHost->isUndoRecordingBlocked();
            pHost->blockUndoRecording(true);
            pBlock->setFlags(flags);
            pHost->blockUndoRecording(bWasBlocked);
        };
        pBlock->setXrefDatabase(pDb.get());
        setFlagsUnrecorded(static_cast<OdInt16>(flagsBefore | OdDbBlockTableRecord::kResolved));
        // Loaded with its own references, the drawing shows the host the
        // whole chain below it, where the guard above only sees the files
        // being read right now.
        CTqDbExtension* pHook = GetTqDbExtension();
        if (pHook && pHook->XrefHasCircularReference(pHost, pBlock)) {
            pBlock->setXrefDatabase(pBefore);
            setFlagsUnrecorded(flagsBefore);
            return eInvalidInput;
        }
    } catch (const OdError& error) {
        return error.code();
    }
    return eOk;
}

std::vector<OdDbObjectId> OdDbXRefMan::shownBlocks(OdDbDatabase* pDb)
{
    std::vector<OdDbObjectId> shown;
    const OdDbSymbolTablePtr pBlocks =
        pDb ? OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get()) : OdDbSymbolTablePtr();
    if (pBlocks.isNull())
        return shown;
    for (auto pTableIt = pBlocks->newIterator(); !pTableIt->done(); pTableIt->step()) {
        const OdDbBlockTableRecordPtr pOwner = OdDbBlockTableRecord::cast(pTableIt->getRecord().get());
        if (pOwner.isNull())
            continue;
        for (auto pIt = pOwner->newIterator(); !pIt->done(); pIt->step()) {
            const OdDbBlockReferencePtr pInsert =
                OdDbBlockReference::cast(pIt->objectId().openObject().get());
            if (pInsert.isNull())
                continue;
            const OdDbLayerTableRecordPtr pLayer =
                OdDbLayerTableRecord::cast(pInsert->layerId().openObject().get());
            if (pLayer.isNull() || !pLayer->isFrozen())
                shown.push_back(pInsert->blockTableRecord());
        }
    }
    return shown;
}

void OdDbXRefMan::loadShownReferences(OdDbDatabase* pDb)
{
    const OdDbSymbolTablePtr pBlocks =
        pDb ? OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get()) : OdDbSymbolTablePtr();
    if (pBlocks.isNull())
        return;
    std::vector<OdDbBlockTableRecordPtr> references;
    for (auto pIt = pBlocks->newIterator(); !pIt->done(); pIt->step()) {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pIt->getRecord().get());
        if (!pBlock.isNull() && pBlock->isFromExternalReference() && !pBlock->isResolved())
            references.push_back(pBlock);
    }
    if (references.empty())
        return;
    const std::vector<OdDbObjectId> shown = shownBlocks(pDb);
    for (const OdDbBlockTableRecordPtr& pReference : references) {
        if (std::find(shown.begin(), shown.end(), pReference->objectId()) != shown.end())
            load(pReference.get());
    }
}
