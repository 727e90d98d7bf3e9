#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbXRefMan.h>
#include <kit/OdError.h>
#include <kit/OdWrFileBuf.h>
#include <kit/TqDbExtension.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

// A database hook that records the cycle questions and answers as told.
class CycleHook : public CTqDbExtension
{
public:
    struct BlockQuestion
    {
        OdDbObjectId blockId;
        OdString name;
    };

    bool XrefHasCircularReference(OdDbDatabase* pDb, const OdDbBlockTableRecord* pBlock) override
    {
        m_xrefQuestions.push_back(pBlock ? pBlock->objectId() : OdDbObjectId());
        m_pAskedDb = pDb;
        m_pLoadedWhenAsked = pBlock ? pBlock->xrefDatabase(true) : nullptr;
        return m_bCircular;
    }
    bool BlockHasSelfReferences(const OdDbObjectId& blockId, const OdString& name) override
    {
        m_blockQuestions.push_back({blockId, name});
        return m_bSelfReference;
    }

    bool m_bCircular = false;
    bool m_bSelfReference = false;
    std::vector<OdDbObjectId> m_xrefQuestions;
    OdDbDatabase* m_pAskedDb = nullptr;
    OdDbDatabase* m_pLoadedWhenAsked = nullptr;
    std::vector<BlockQuestion> m_blockQuestions;
};

class CycleQuestions : public KitWithDrawing<>
{
protected:
    void SetUp() override
    {
        KitWithDrawing<>::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        save(m_pDb.get(), m_dir.filePath("host.dxf"));
        save(m_host.createDatabase().get(), m_dir.filePath("part.dxf"));
        SetTqDbExtension(&m_hook);
    }
    void TearDown() override
    {
        SetTqDbExtension(nullptr);
        KitWithDrawing<>::TearDown();
    }

    static void save(OdDbDatabase* pDb, const QString& path)
    {
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    }
    OdDbObjectId addBlock(const OdChar* name, bool bXref)
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(name);
        if (bXref) {
            pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
            pBlock->setPathName(L"part.dxf");
        }
        return OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    }
    static OdDbBlockTableRecordPtr block(const OdDbObjectId& id)
    {
        return OdDbBlockTableRecord::cast(id.openObject(OdDb::kForWrite).get());
    }
    static OdDbBlockReferencePtr insertionOf(const OdDbObjectId& blockId)
    {
        const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
        pInsert->setBlockTableRecord(blockId);
        return pInsert;
    }

    TestFolder m_dir;
    CycleHook m_hook;
};

} // namespace

TEST_F(CycleQuestions, AReferenceTheHookFindsCircularStaysUnresolved)
{
    const OdDbObjectId id = addBlock(L"PART", true);
    m_hook.m_bCircular = true;
    EXPECT_EQ(OdDbXRefMan::load(block(id).get()), eInvalidInput);
    ASSERT_EQ(m_hook.m_xrefQuestions.size(), 1u);
    EXPECT_EQ(m_hook.m_xrefQuestions[0], id);
    EXPECT_EQ(m_hook.m_pAskedDb, m_pDb.get());
    // Asked with the drawing read, so the chain below it is there to see.
    EXPECT_NE(m_hook.m_pLoadedWhenAsked, nullptr);
    EXPECT_FALSE(block(id)->isResolved());
    EXPECT_EQ(block(id)->xrefDatabase(true), nullptr);

    m_hook.m_bCircular = false;
    EXPECT_EQ(OdDbXRefMan::load(block(id).get()), eOk);
    EXPECT_TRUE(block(id)->isResolved());
}

TEST_F(CycleQuestions, AnInsertionTheHookFindsSelfReferentIsRefused)
{
    const OdDbObjectId owner = addBlock(L"Frame", false);
    const OdDbObjectId inserted = addBlock(L"Leg", false);
    m_hook.m_bSelfReference = true;
    EXPECT_THROW(block(owner)->appendOdDbEntity(insertionOf(inserted).get()), OdError);
    ASSERT_EQ(m_hook.m_blockQuestions.size(), 1u);
    EXPECT_EQ(m_hook.m_blockQuestions[0].blockId, inserted);
    EXPECT_EQ(m_hook.m_blockQuestions[0].name, OdString(L"Frame"));
    EXPECT_TRUE(block(owner)->entityIds().empty());

    m_hook.m_bSelfReference = false;
    EXPECT_FALSE(block(owner)->appendOdDbEntity(insertionOf(inserted).get()).isNull());
    EXPECT_EQ(block(owner)->entityIds().size(), 1u);
}

// Only insertions into ordinary blocks are questioned: a layout's space
// is inserted nowhere, and a reference's block mirrors its files.
TEST_F(CycleQuestions, OnlyInsertionsIntoOrdinaryBlocksAreQuestioned)
{
    m_hook.m_bSelfReference = true;
    const OdDbObjectId leg = addBlock(L"Leg", false);
    const OdDbObjectId part = addBlock(L"PART", true);
    EXPECT_NO_THROW(block(m_pDb->getModelSpaceId())->appendOdDbEntity(insertionOf(leg).get()));
    EXPECT_NO_THROW(block(part)->appendOdDbEntity(insertionOf(leg).get()));
    EXPECT_NO_THROW(block(leg)->appendOdDbEntity(OdDbLine::createObject().get()));
    EXPECT_TRUE(m_hook.m_blockQuestions.empty());
}
