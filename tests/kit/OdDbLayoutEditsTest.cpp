#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbLayoutEdits.h>
#include <kit/OdDbLayoutManager.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbPlotSettingsValidator.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RemovalLog : public OdDbLayoutManagerReactor
{
public:
    void layoutCreated(const OdString& name, const OdDbObjectId&) override { add("created", name); }
    void layoutToBeRemoved(const OdString& name, const OdDbObjectId&) override
    {
        add("toBeRemoved", name);
    }
    void layoutRemoved(const OdString& name, const OdDbObjectId&) override { add("removed", name); }

    std::vector<std::string> m_log;

private:
    void add(const char* what, const OdString& name) { m_log.push_back(std::string(what) + ":" + name.toUtf8()); }
};

// A drawing with the sheets Layout1 (the block "*Paper_Space", holding a
// line), Layout2 and Layout3, all of it built before the undo history
// starts.
class LayoutEditsTest : public KitWithDrawing<>
{
protected:
    void SetUp() override
    {
        KitWithDrawing::SetUp();
        m_pDb->addLayout(L"Layout3");
        m_lineId = addLine(m_pDb.get(), L"Layout1");
        m_pDb->startUndoRecord();
        m_pDb->clearUndo();
        m_host.layoutManager()->addReactor(&m_reactor);
    }
    void TearDown() override
    {
        m_host.layoutManager()->removeReactor(&m_reactor);
        KitWithDrawing::TearDown();
    }

    static OdDbLayoutPtr layout(OdDbDatabase* pDb, const OdChar* name)
    {
        return OdDbLayout::cast(pDb->findLayoutNamed(name).openObject().get());
    }
    static OdDbBlockTableRecordPtr blockOf(OdDbDatabase* pDb, const OdChar* name)
    {
        return OdDbBlockTableRecord::cast(
            layout(pDb, name)->getBlockTableRecordId().openObject(OdDb::kForWrite).get());
    }
    static OdDbObjectId addLine(OdDbDatabase* pDb, const OdChar* sheet)
    {
        const OdDbLinePtr pLine = OdDbLine::createObject();
        pLine->setStartPoint({1, 2, 0});
        pLine->setEndPoint({5, 6, 0});
        return blockOf(pDb, sheet)->appendOdDbEntity(pLine.get());
    }
    // The sheets' names in tab order, each with its tab order: "Layout2=1".
    static std::vector<std::string> tabs(OdDbDatabase* pDb)
    {
        std::vector<std::string> names;
        for (const OdDbObjectId& id : oddbSheetLayoutsInTabOrder(pDb)) {
            const OdDbLayoutPtr pLayout = OdDbLayout::cast(id.openObject().get());
            names.push_back(pLayout->getLayoutName().toUtf8() + "="
                            + std::to_string(pLayout->getTabOrder()));
        }
        return names;
    }
    void undo()
    {
        m_pDb->startUndoRecord();
        m_pDb->undo();
    }

    OdStaticRxObject<RemovalLog> m_reactor;
    OdDbObjectId m_lineId;
};

using Names = std::vector<std::string>;

} // namespace

// The current sheet holding "*Paper_Space" is the hard case: the model takes
// over, another sheet's block becomes the paper space, and undo puts every
// piece back.
TEST_F(LayoutEditsTest, DeletingTheCurrentPaperSpaceSheetAndUndoingIt)
{
    const OdDbObjectId sheetId = m_pDb->findLayoutNamed(L"Layout1");
    const OdDbObjectId blockId = layout(m_pDb.get(), L"Layout1")->getBlockTableRecordId();
    ASSERT_EQ(m_pDb->getPaperSpaceId(), blockId);
    m_pDb->setTILEMODE(false);
    ASSERT_EQ(m_pDb->currentLayoutId(), sheetId);
    m_pDb->startUndoRecord();

    oddbDeleteLayout(m_pDb.get(), L"LAYOUT1");   // letter case ignored

    EXPECT_TRUE(m_pDb->findLayoutNamed(L"Layout1").isNull());
    EXPECT_TRUE(sheetId.isErased());
    EXPECT_TRUE(blockId.isErased());
    EXPECT_TRUE(m_lineId.isErased()) << "the sheet's entities go with it";
    EXPECT_EQ(m_pDb->currentLayoutId(), m_pDb->findLayoutNamed(L"Model"));
    EXPECT_TRUE(m_pDb->getTILEMODE());
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout2=1", "Layout3=2"}));
    EXPECT_EQ(m_pDb->getPaperSpaceId(), layout(m_pDb.get(), L"Layout2")->getBlockTableRecordId())
        << "the drawing keeps a paper space";
    EXPECT_EQ(m_reactor.m_log, (Names{"toBeRemoved:Layout1", "removed:Layout1"}));

    undo();
    EXPECT_EQ(m_pDb->findLayoutNamed(L"Layout1"), sheetId);
    EXPECT_FALSE(blockId.isErased());
    EXPECT_FALSE(m_lineId.isErased());
    EXPECT_EQ(m_pDb->currentLayoutId(), sheetId);
    EXPECT_FALSE(m_pDb->getTILEMODE());
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout2=2", "Layout3=3"}));
    EXPECT_EQ(m_pDb->getPaperSpaceId(), blockId);
}

TEST_F(LayoutEditsTest, DeletingASheetInTheMiddleLeavesTheOthersAndTheCurrentOne)
{
    const OdDbObjectId model = m_pDb->currentLayoutId();
    const OdDbObjectId paperSpace = m_pDb->getPaperSpaceId();
    oddbDeleteLayout(m_pDb.get(), L"Layout2");
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout3=2"}));
    EXPECT_EQ(m_pDb->currentLayoutId(), model);
    EXPECT_EQ(m_pDb->getPaperSpaceId(), paperSpace);
    // The name is free again.
    EXPECT_NO_THROW(m_pDb->addLayout(L"Layout2"));
}

TEST_F(LayoutEditsTest, RefusedEditsChangeNothing)
{
    const OdDbObjectId model = m_pDb->findLayoutNamed(L"Model");
    const OdDbObjectId sheet = m_pDb->findLayoutNamed(L"Layout2");
    const OdDbDatabasePtr pOther = m_host.createDatabase();
    m_reactor.m_log.clear();   // the other drawing's own layouts
    const struct
    {
        const char* what;
        std::function<void()> edit;
        OdResult expected;
    } cases[] = {
        {"delete the model", [&] { oddbDeleteLayout(m_pDb.get(), L"Model"); }, eInvalidInput},
        {"delete an unknown name", [&] { oddbDeleteLayout(m_pDb.get(), L"Nowhere"); }, eKeyNotFound},
        {"copy the model", [&] { oddbCopyLayout(m_pDb.get(), model, L"Model2"); }, eInvalidInput},
        {"copy under a taken name", [&] { oddbCopyLayout(m_pDb.get(), sheet, L"layout1"); }, eInvalidInput},
        {"copy under no name", [&] { oddbCopyLayout(m_pDb.get(), sheet, L""); }, eInvalidInput},
        {"copy no layout", [&] { oddbCopyLayout(m_pDb.get(), m_lineId, L"New"); }, eInvalidInput},
        {"move the model", [&] { oddbSetLayoutTabOrder(m_pDb.get(), model, 1); }, eInvalidInput},
        {"move to place 0", [&] { oddbSetLayoutTabOrder(m_pDb.get(), sheet, 0); }, eInvalidInput},
        {"move past the last", [&] { oddbSetLayoutTabOrder(m_pDb.get(), sheet, 4); }, eInvalidInput},
        {"move another drawing's sheet",
         [&] { oddbSetLayoutTabOrder(m_pDb.get(), pOther->findLayoutNamed(L"Layout1"), 1); }, eInvalidInput},
    };
    for (const auto& refused : cases) {
        try {
            refused.edit();
            ADD_FAILURE() << refused.what << ": not refused";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), refused.expected) << refused.what;
        }
        EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout2=2", "Layout3=3"})) << refused.what;
    }
    EXPECT_FALSE(m_pDb->hasUndo());
    EXPECT_TRUE(m_reactor.m_log.empty());
}

// A copy is a sheet of its own: new block, new entities, the print settings
// of the source; the source is left as it was, and undo takes the copy away.
TEST_F(LayoutEditsTest, CopyingASheetCopiesItsEntitiesAndPrintSettings)
{
    OdDbPlotSettingsValidator validator;
    validator.setCurrentStyleSheet(layout(m_pDb.get(), L"Layout1").get(), L"mono.ctb");
    m_pDb->startUndoRecord();
    m_pDb->clearUndo();

    const OdDbObjectId copyId = oddbCopyLayout(m_pDb.get(), m_pDb->findLayoutNamed(L"Layout1"), L"Layout1(1)");

    const OdDbLayoutPtr pCopy = OdDbLayout::cast(copyId.openObject().get());
    EXPECT_EQ(pCopy->getLayoutName(), OdString(L"Layout1(1)"));
    EXPECT_EQ(pCopy->getCurrentStyleSheet(), OdString(L"mono.ctb"));
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout2=2", "Layout3=3", "Layout1(1)=4"}));
    const OdDbBlockTableRecordPtr pBlock =
        OdDbBlockTableRecord::cast(pCopy->getBlockTableRecordId().openObject().get());
    EXPECT_NE(pCopy->getBlockTableRecordId(), layout(m_pDb.get(), L"Layout1")->getBlockTableRecordId());
    EXPECT_EQ(pBlock->getLayoutId(), copyId);
    ASSERT_EQ(pBlock->entityIds().size(), 1u);
    const OdDbLinePtr pLine = OdDbLine::cast(pBlock->entityIds().front().openObject().get());
    ASSERT_FALSE(pLine.isNull());
    EXPECT_NE(pLine->objectId(), m_lineId);
    EXPECT_EQ(pLine->endPoint(), OdGePoint3d(5, 6, 0));
    EXPECT_EQ(blockOf(m_pDb.get(), L"Layout1")->entityIds().size(), 1u) << "the source keeps its own";
    EXPECT_EQ(m_reactor.m_log, (Names{"created:Layout1(1)"}));

    undo();
    EXPECT_TRUE(m_pDb->findLayoutNamed(L"Layout1(1)").isNull());
    EXPECT_TRUE(copyId.isErased());
    EXPECT_TRUE(pLine->objectId().isErased());
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout2=2", "Layout3=3"}));
}

// A template's sheet comes from another drawing: the layer its entity is
// on comes along by name.
TEST_F(LayoutEditsTest, CopyingASheetOfAnotherDrawingBringsItsLayers)
{
    const OdDbDatabasePtr pTemplate = m_host.createDatabase();
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(L"Border");
    const OdDbObjectId layerId = OdDbSymbolTable::cast(pTemplate->getLayerTableId().openObject().get())
                                     ->add(pLayer.get());
    const OdDbObjectId lineId = addLine(pTemplate.get(), L"Layout2");
    OdDbEntity::cast(lineId.openObject(OdDb::kForWrite).get())->setLayer(layerId);

    const OdDbObjectId copyId = oddbCopyLayout(m_pDb.get(), pTemplate->findLayoutNamed(L"Layout2"), L"Title");

    EXPECT_EQ(copyId.database(), m_pDb.get());
    const OdDbBlockTableRecordPtr pBlock = blockOf(m_pDb.get(), L"Title");
    ASSERT_EQ(pBlock->entityIds().size(), 1u);
    const OdDbEntityPtr pCopy = OdDbEntity::cast(pBlock->entityIds().front().openObject().get());
    EXPECT_EQ(pCopy->layerId().database(), m_pDb.get());
    EXPECT_EQ(OdDbSymbolTableRecord::nameOf(pCopy->layerId()), OdString(L"Border"));
    EXPECT_EQ(blockOf(pTemplate.get(), L"Layout2")->entityIds().size(), 1u);
}

TEST_F(LayoutEditsTest, ASheetMovesToItsPlaceAndTheOthersStayInOrder)
{
    m_pDb->addLayout(L"Layout4");
    m_pDb->startUndoRecord();
    m_pDb->clearUndo();
    const auto move = [this](const OdChar* name, int position) {
        oddbSetLayoutTabOrder(m_pDb.get(), m_pDb->findLayoutNamed(name), position);
    };
    move(L"Layout1", 3);
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout2=1", "Layout3=2", "Layout1=3", "Layout4=4"}));
    move(L"Layout4", 1);
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout4=1", "Layout2=2", "Layout3=3", "Layout1=4"}));
    move(L"Layout3", 3);   // its own place: nothing moves
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout4=1", "Layout2=2", "Layout3=3", "Layout1=4"}));

    undo();
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout2=2", "Layout3=3", "Layout4=4"}));
}

// A file may give two sheets one tab order: they count in name order, and
// a move numbers them apart.
TEST_F(LayoutEditsTest, SheetsSharingATabOrderCountInNameOrder)
{
    OdDbLayout::cast(m_pDb->findLayoutNamed(L"Layout3").openObject(OdDb::kForWrite).get())->setTabOrder(1);
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout1=1", "Layout3=1", "Layout2=2"}));
    oddbSetLayoutTabOrder(m_pDb.get(), m_pDb->findLayoutNamed(L"Layout2"), 1);
    EXPECT_EQ(tabs(m_pDb.get()), (Names{"Layout2=1", "Layout1=2", "Layout3=3"}));
}
