#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLinetypeTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbTextStyleTableRecord.h>
#include <kit/OdDbViewportTableRecord.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DatabaseContents : public KitWithDrawing<>
{
protected:
    OdDbSymbolTablePtr table(const OdDbObjectId& id) const
    {
        return OdDbSymbolTable::cast(id.openObject().get());
    }
    std::vector<std::string> names(const OdDbObjectId& tableId) const
    {
        std::vector<std::string> result;
        for (auto pIt = table(tableId)->newIterator(); !pIt->done(); pIt->step())
            result.push_back(pIt->getRecord()->getName().toUtf8());
        return result;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(DatabaseContents, ANewDrawingHoldsTheDefaultRecordsAndLayouts)
{
    EXPECT_EQ(names(m_pDb->getBlockTableId()),
              (Names{"*Model_Space", "*Paper_Space", "*Paper_Space0"}));
    EXPECT_EQ(names(m_pDb->getLayerTableId()), (Names{"0"}));
    EXPECT_EQ(names(m_pDb->getLinetypeTableId()), (Names{"ByBlock", "ByLayer", "Continuous"}));
    EXPECT_EQ(names(m_pDb->getTextStyleTableId()), (Names{"Standard"}));
    EXPECT_EQ(names(m_pDb->getViewportTableId()), (Names{"*Active"}));
    EXPECT_EQ(names(m_pDb->getRegAppTableId()), (Names{"ACAD"}));
    EXPECT_EQ(names(m_pDb->getDimStyleTableId()), (Names{"Standard"}));
    EXPECT_EQ(names(m_pDb->getViewTableId()), Names{});
    EXPECT_EQ(names(m_pDb->getUCSTableId()), Names{});

    const OdDbDictionaryPtr pRoot =
        OdDbDictionary::cast(m_pDb->getNamedObjectsDictionaryId().openObject().get());
    EXPECT_EQ(pRoot->getAt(L"ACAD_LAYOUT"), m_pDb->getLayoutDictionaryId(false));
    EXPECT_EQ(pRoot->getAt(L"ACAD_GROUP"), m_pDb->getGroupDictionaryId(false));

    struct Tab
    {
        const OdChar* layout;
        OdInt16 tabOrder;
        const OdChar* block;
    };
    const Tab tabs[] = {{L"Model", 0, L"*Model_Space"},
                        {L"Layout1", 1, L"*Paper_Space"},
                        {L"Layout2", 2, L"*Paper_Space0"}};
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(OdString(tab.layout).toUtf8());
        const OdDbObjectId layoutId = m_pDb->findLayoutNamed(tab.layout);
        const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject().get());
        ASSERT_FALSE(pLayout.isNull());
        EXPECT_EQ(pLayout->getTabOrder(), tab.tabOrder);
        const OdDbBlockTableRecordPtr pBlock =
            OdDbBlockTableRecord::cast(pLayout->getBlockTableRecordId().openObject().get());
        ASSERT_FALSE(pBlock.isNull());
        EXPECT_EQ(pBlock->getName(), OdString(tab.block));
        EXPECT_EQ(pBlock->getLayoutId(), layoutId) << "a layout and its block point at each other";
    }
    EXPECT_EQ(m_pDb->getActiveLayoutBTRId(), m_pDb->getModelSpaceId());
    const OdDbLayerTableRecordPtr pZero =
        OdDbLayerTableRecord::cast(m_pDb->getLayerZeroId().openObject().get());
    EXPECT_EQ(pZero->linetypeObjectId(), m_pDb->getLinetypeContinuousId());
    EXPECT_FALSE(m_pDb->hasUndo()) << "the defaults are no change to undo";
    EXPECT_FALSE(m_pDb->isModified());

    const OdDbDatabasePtr pEmpty = m_host.createDatabase(false);
    EXPECT_FALSE(pEmpty->getBlockTableId().isNull()) << "tables exist from construction on";
    EXPECT_EQ(names(pEmpty->getLayerTableId()), Names{}) << "but a file fills them";
}

TEST_F(DatabaseContents, SymbolTablesKeepNamesUniqueAndTheirOwnKindOfRecord)
{
    const OdDbSymbolTablePtr pLayers = table(m_pDb->getLayerTableId());
    const OdDbLayerTableRecordPtr pWalls = OdDbLayerTableRecord::createObject();
    pWalls->setName(L"Walls");
    const OdDbObjectId wallsId = pLayers->add(pWalls.get());
    EXPECT_EQ(pLayers->getAt(L"WALLS"), wallsId);
    EXPECT_EQ(pWalls->ownerId(), m_pDb->getLayerTableId());

    struct Refusal
    {
        const char* why;
        OdResult code;
        OdDbSymbolTableRecordPtr pRecord;
    };
    const auto layerNamed = [](const OdChar* name) {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        if (*name)
            pLayer->setName(name);
        return OdDbSymbolTableRecordPtr(pLayer);
    };
    const OdDbLinetypeTableRecordPtr pLinetype = OdDbLinetypeTableRecord::createObject();
    pLinetype->setName(L"Dashed");
    const Refusal refusals[] = {
        {"a name the table holds, in other letter case", eDuplicateKey, layerNamed(L"walls")},
        {"a record without a name", eInvalidInput, layerNamed(L"")},
        {"a linetype in the layer table", eNotThatKindOfClass, pLinetype},
        {"a record that is in the table already", eInvalidInput, pWalls},
    };
    for (const Refusal& row : refusals) {
        SCOPED_TRACE(row.why);
        try {
            pLayers->add(row.pRecord.get());
            ADD_FAILURE() << "added";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), row.code);
        }
    }
    EXPECT_EQ(names(m_pDb->getLayerTableId()), (Names{"0", "Walls"}));

    try {
        pWalls->setName(L"0");
        ADD_FAILURE() << "renamed onto another record's name";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eDuplicateKey);
    }
    pWalls->setName(L"WALLS");
    EXPECT_EQ(pWalls->getName(), OdString(L"WALLS")) << "a new spelling of its own name";

    pWalls->erase();
    EXPECT_TRUE(pLayers->getAt(L"Walls").isNull()) << "an erased record holds no name";
    EXPECT_EQ(names(m_pDb->getLayerTableId()), (Names{"0"}));
    EXPECT_NO_THROW(pLayers->add(layerNamed(L"Walls").get()));
}

TEST_F(DatabaseContents, RecordsAreFoundByNameThroughRenamesUndoAndRedo)
{
    const OdDbSymbolTablePtr pLayers = table(m_pDb->getLayerTableId());
    std::vector<OdDbObjectId> ids;
    for (int i = 0; i < 300; ++i) {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(OdString(L"Ärea ") + OdString(std::to_wstring(i).c_str()));
        ids.push_back(pLayers->add(pLayer.get()));
    }
    EXPECT_EQ(pLayers->getAt(L"äREA 299"), ids[299]) << "letter case folded beyond ASCII";
    EXPECT_TRUE(pLayers->getAt(L"Area 299").isNull());

    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(ids[7].openObject(OdDb::kForWrite).get());
    m_pDb->startUndoRecord();
    pLayer->setName(L"Renamed");
    EXPECT_EQ(pLayers->getAt(L"RENAMED"), ids[7]);
    EXPECT_TRUE(pLayers->getAt(L"Ärea 7").isNull());
    m_pDb->undo();
    EXPECT_EQ(pLayers->getAt(L"Ärea 7"), ids[7]);
    EXPECT_TRUE(pLayers->getAt(L"Renamed").isNull());
    m_pDb->redo();
    EXPECT_EQ(pLayers->getAt(L"renamed"), ids[7]);
    // A name given up is free for another record.
    const OdDbLayerTableRecordPtr pOther = OdDbLayerTableRecord::cast(ids[8].openObject(OdDb::kForWrite).get());
    pOther->setName(L"Ärea 7");
    EXPECT_EQ(pLayers->getAt(L"ärea 7"), ids[8]);
}

TEST_F(DatabaseContents, LayoutsAddedLaterGetTheirOwnPaperSpaceAndUndoTakesBothBack)
{
    m_pDb->startUndoRecord();
    const OdDbObjectId sheetId = m_pDb->addLayout(L"Sheet A");
    const OdDbLayoutPtr pSheet = OdDbLayout::cast(sheetId.openObject().get());
    ASSERT_FALSE(pSheet.isNull());
    EXPECT_EQ(pSheet->getTabOrder(), 3);
    const OdDbObjectId blockId = pSheet->getBlockTableRecordId();
    EXPECT_EQ(OdDbBlockTableRecord::cast(blockId.openObject().get())->getName(),
              OdString(L"*Paper_Space1"));

    m_pDb->undo();
    EXPECT_TRUE(m_pDb->findLayoutNamed(L"Sheet A").isNull());
    EXPECT_TRUE(blockId.isErased());
    EXPECT_THROW(m_pDb->setCurrentLayout(sheetId), OdError) << "an erased layout is no layout";
    m_pDb->redo();
    EXPECT_EQ(m_pDb->findLayoutNamed(L"Sheet A"), sheetId);
    EXPECT_FALSE(blockId.isErased());
}
