#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeDocument.h"

#include <documents/TqXrefSymbolsReactor.h>

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbSymbolTable.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Documents with the clean-up reactor registered, and drawings to lay out
// external references in.
class XrefCleanUp : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pManager->AddReactor(&m_reactor);
    }
    void TearDown() override
    {
        m_pManager->RemoveReactor(&m_reactor);
        TqDocumentManagerFixture::TearDown();
    }

    static OdDbObjectId AddBlock(OdDbDatabase* pDb, const OdChar* name, bool bXref)
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(name);
        if (bXref) {
            pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
            pBlock->setPathName(OdString(name) + L".dwg");
        }
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    }
    static void Insert(const OdDbObjectId& ownerId, const OdDbObjectId& blockId)
    {
        const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
        pInsert->setBlockTableRecord(blockId);
        OdDbBlockTableRecord::cast(ownerId.openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pInsert.get());
    }

    OdStaticRxObject<CTqXrefSymbolsReactor> m_reactor;
};

} // namespace

TEST_F(XrefCleanUp, AttachingADrawingDetachesTheReferencesNothingUses)
{
    const CTqDatabasePtr pDb = NewDatabase();
    OdDbDatabase* db = pDb.get();
    std::map<std::string, OdDbObjectId> ids;
    // Table order matters: the graph lists a block's insertions in it.
    for (const OdChar* name : {L"A", L"B", L"C", L"E", L"P", L"Q", L"O", L"R", L"S", L"X"})
        ids[OdString(name).toUtf8()] = AddBlock(db, name, true);
    const OdDbObjectId plain = AddBlock(db, L"PLAIN", false);
    Insert(db->getModelSpaceId(), ids["A"]);
    Insert(ids["A"], ids["B"]);     // a chain up to the drawing
    Insert(ids["C"], ids["E"]);     // an orphan and what only it inserts
    Insert(ids["P"], ids["Q"]);     // a cycle nothing else inserts
    Insert(ids["Q"], ids["P"]);
    Insert(ids["O"], ids["X"]);     // X: first inserted by an orphan ...
    Insert(plain, ids["X"]);        // ... and by the drawing too
    Insert(ids["R"], ids["S"]);     // a cycle the drawing inserts
    Insert(ids["S"], ids["R"]);
    Insert(plain, ids["S"]);

    TqMakeTestDocument(*m_pManager, pDb);

    struct Row { const char* name; bool bDetached; };
    const Row rows[] = {
        {"A", false}, {"B", false}, {"C", true}, {"E", true}, {"P", true},
        {"Q", true}, {"O", true}, {"X", false}, {"R", false}, {"S", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ids[row.name].isErased(), row.bDetached);
    }
    EXPECT_FALSE(plain.isErased());
    EXPECT_FALSE(db->isUndoRecordingDisabled());
}

TEST_F(XrefCleanUp, CleanUpIsNotUndoableAndLeavesTheRecordingAsItWas)
{
    for (bool bWasDisabled : {false, true}) {
        SCOPED_TRACE(bWasDisabled ? "recording was off" : "recording was on");
        const CTqDatabasePtr pDb = NewDatabase();
        const OdDbObjectId orphan = AddBlock(pDb.get(), L"ORPHAN", true);
        pDb->clearUndo();
        pDb->disableUndoRecording(bWasDisabled);
        OdStaticRxObject<CTqFakeDocument> document;
        document.m_pDatabase = pDb.get();

        m_reactor.DatabaseAttached(&document);

        EXPECT_TRUE(orphan.isErased());
        EXPECT_FALSE(pDb->hasUndo()) << "the detaching left no undo record";
        EXPECT_EQ(pDb->isUndoRecordingDisabled(), bWasDisabled);
    }
}

TEST_F(XrefCleanUp, ADrawingWithoutReferencesIsLeftAsItIs)
{
    const CTqDatabasePtr pDb = NewDatabase();
    const OdDbObjectId plain = AddBlock(pDb.get(), L"PLAIN", false);
    Insert(pDb->getModelSpaceId(), plain);
    pDb->clearUndo();
    pDb->setModified(false);
    pDb->disableUndoRecording(true);
    OdStaticRxObject<CTqFakeDocument> document;
    document.m_pDatabase = pDb.get();

    m_reactor.DatabaseAttached(&document);
    EXPECT_TRUE(pDb->isUndoRecordingDisabled()) << "the recording switch was not touched";
    pDb->disableUndoRecording(false);
    m_reactor.DatabaseAttached(&document);
    EXPECT_FALSE(pDb->isUndoRecordingDisabled());
    EXPECT_FALSE(pDb->hasUndo());
    EXPECT_FALSE(pDb->isModified());
    EXPECT_FALSE(plain.isErased());

    document.m_pDatabase = nullptr;
    EXPECT_NO_THROW(m_reactor.DatabaseAttached(&document)) << "a document without a drawing";
    EXPECT_NO_THROW(m_reactor.DatabaseAttached(nullptr));
}
