#include "OdDbLayoutEdits.h"

#include "OdDbDatabase.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayout.h"
#include "OdDbLayoutManager.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"

#include <algorithm>
#include <vector>

// Copying a sheet is in OdDbDatabaseWblock.cpp, with the other copies
// between drawings.

namespace {

constexpr const OdChar* kPaperSpaceBlockName = L"*Paper_Space";

OdDbLayoutPtr layoutOf(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead)
{
    return OdDbLayout::cast(id.openObject(mode).get());
}

} // namespace

OdDbObjectIdArray oddbSheetLayoutsInTabOrder(const OdDbDatabase* pDb)
{
    struct Sheet
    {
        OdDbObjectId id;
        OdInt16 tabOrder;
        OdString name;
    };
    std::vector<Sheet> sheets;
    const OdDbObjectId modelId = pDb->getModelSpaceId();
    const OdDbDictionaryPtr pLayouts = OdDbDictionary::cast(
        const_cast<OdDbDatabase*>(pDb)->getLayoutDictionaryId(false).openObject().get());
    if (!pLayouts.isNull()) {
        for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(OdRx::kDictSorted); !pIt->done();
             pIt->next()) {
            const OdDbLayoutPtr pLayout = layoutOf(pIt->objectId());
            if (pLayout.isNull() || pLayout->isErased() || pLayout->getBlockTableRecordId() == modelId)
                continue;
            sheets.push_back({pIt->objectId(), pLayout->getTabOrder(), pLayout->getLayoutName()});
        }
    }
    // The dictionary gave name order: a stable sort keeps it among equals.
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const Sheet& a, const Sheet& b) { return a.tabOrder < b.tabOrder; });
    OdDbObjectIdArray ids;
    for (const Sheet& sheet : sheets)
        ids.push_back(sheet.id);
    return ids;
}

void oddbDeleteLayout(OdDbDatabase* pDb, const OdString& name)
{
    const OdDbObjectId layoutId = pDb->findLayoutNamed(name);
    if (layoutId.isNull())
        throw OdError(eKeyNotFound, name);
    const OdDbLayoutPtr pLayout = layoutOf(layoutId, OdDb::kForWrite);
    const OdDbObjectId blockId = pLayout->getBlockTableRecordId();
    const OdDbObjectId modelId = pDb->getModelSpaceId();
    if (blockId == modelId)
        throw OdError(eInvalidInput, OdString(L"the model layout cannot be deleted"));
    const OdString layoutName = pLayout->getLayoutName();
    OdDbHostAppServices* pServices = pDb->appServices();
    OdDbLayoutManager* pManager = pServices ? pServices->layoutManager() : nullptr;
    if (pManager)
        pManager->fireLayoutToBeRemoved(layoutName, layoutId);

    // A drawing always has a current layout: the model takes over.
    if (layoutId == pDb->currentLayoutId()) {
        const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(modelId.openObject().get());
        if (!pModel.isNull() && !pModel->getLayoutId().isNull())
            pDb->setCurrentLayout(pModel->getLayoutId());
        if (!pDb->getTILEMODE())
            pDb->setTILEMODE(true);
    }

    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForWrite).get());
    bool bWasPaperSpace = false;
    if (!pBlock.isNull()) {
        bWasPaperSpace = pBlock->getName().iCompare(kPaperSpaceBlockName) == 0;
        const std::vector<OdDbObjectId> entityIds = pBlock->entityIds();
        for (const OdDbObjectId& entityId : entityIds) {
            const OdDbObjectPtr pEntity = entityId.openObject(OdDb::kForWrite);
            if (!pEntity.isNull() && !pEntity->isErased())
                pEntity->erase();
        }
        pBlock->erase();
    }
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(pDb->getLayoutDictionaryId(true).openObject(OdDb::kForWrite).get());
    pLayouts->remove(pLayouts->nameAt(layoutId));
    pLayout->erase();

    // The sheets behind it close the gap.
    const OdDbObjectIdArray sheets = oddbSheetLayoutsInTabOrder(pDb);
    for (unsigned int i = 0; i < sheets.size(); ++i) {
        const OdDbLayoutPtr pSheet = layoutOf(sheets[i], OdDb::kForWrite);
        const OdInt16 order = static_cast<OdInt16>(i + 1);
        if (pSheet->getTabOrder() != order)
            pSheet->setTabOrder(order);
    }
    if (bWasPaperSpace && !sheets.isEmpty()) {
        const OdDbBlockTableRecordPtr pFirstBlock = OdDbBlockTableRecord::cast(
            layoutOf(sheets[0])->getBlockTableRecordId().openObject(OdDb::kForWrite).get());
        if (!pFirstBlock.isNull())
            pFirstBlock->setName(kPaperSpaceBlockName);
    }
    if (pManager)
        pManager->fireLayoutRemoved(layoutName, layoutId);
}

void oddbSetLayoutTabOrder(OdDbDatabase* pDb, const OdDbObjectId& layoutId, int position)
{
    OdDbObjectIdArray sheets = oddbSheetLayoutsInTabOrder(pDb);
    if (layoutId.database() != pDb || !sheets.remove(layoutId))
        throw OdError(eInvalidInput, OdString(L"not a sheet of this drawing"));
    if (position < 1 || position > static_cast<int>(sheets.size()) + 1)
        throw OdError(eInvalidInput, OdString(L"no such place among the sheets"));
    sheets.insertAt(static_cast<OdDbObjectIdArray::size_type>(position - 1), layoutId);
    for (unsigned int i = 0; i < sheets.size(); ++i) {
        const OdDbLayoutPtr pSheet = layoutOf(sheets[i], OdDb::kForWrite);
        const OdInt16 order = static_cast<OdInt16>(i + 1);
        if (pSheet->getTabOrder() != order)
            pSheet->setTabOrder(order);
    }
}
