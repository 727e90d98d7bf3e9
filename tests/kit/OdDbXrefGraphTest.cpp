#include "OdRxKitTestSupport.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbXRefMan.h>
#include <kit/OdDbXrefGraph.h>
#include <kit/OdError.h>
#include <kit/OdStaticRxObject.h>
#include <kit/OdWrFileBuf.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// A drawing in which a test lays out external references and insertions.
class XrefDrawing : public KitWithDrawing<>
{
protected:
    static OdDbObjectId addBlockTo(OdDbDatabase* pDb, const OdChar* name, bool bXref,
                                   const OdChar* path = L"parts.dwg")
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(name);
        if (bXref) {
            pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
            pBlock->setPathName(path);
        }
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    }
    OdDbObjectId addXref(const OdChar* name, const OdChar* path = L"parts.dwg")
    {
        return addBlockTo(m_pDb.get(), name, true, path);
    }
    OdDbObjectId addBlock(const OdChar* name) { return addBlockTo(m_pDb.get(), name, false); }
    static OdDbObjectId insert(const OdDbObjectId& ownerId, const OdDbObjectId& blockId)
    {
        const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
        pInsert->setBlockTableRecord(blockId);
        return block(ownerId)->appendOdDbEntity(pInsert.get());
    }
    static OdDbBlockTableRecordPtr block(const OdDbObjectId& id)
    {
        return OdDbBlockTableRecord::cast(id.openObject(OdDb::kForWrite, true).get());
    }

    static Names namesIn(const OdDbXrefGraphNode* pNode)
    {
        Names names;
        for (int i = 0; i < pNode->numIn(); ++i)
            names.push_back(pNode->in(i)->name().isEmpty() ? "<root>" : pNode->in(i)->name().toUtf8());
        return names;
    }
    static Names namesOut(const OdDbXrefGraphNode* pNode)
    {
        Names names;
        for (int i = 0; i < pNode->numOut(); ++i)
            names.push_back(pNode->out(i)->name().toUtf8());
        return names;
    }
};

} // namespace

TEST_F(XrefDrawing, GraphLinksEachInsertionToTheBlockThatHoldsIt)
{
    const OdDbObjectId a = addXref(L"A");
    const OdDbObjectId b = addXref(L"B");
    const OdDbObjectId c = addXref(L"C");
    const OdDbObjectId d = addXref(L"D");
    const OdDbObjectId plain = addBlock(L"PLAIN");
    insert(m_pDb->getModelSpaceId(), a);
    insert(a, b);
    insert(a, d);
    insert(plain, d);     // an ordinary block's insertion is the drawing's own
    insert(a, b);         // a second insertion links nothing new
    const OdDbObjectId erasedInsert = insert(m_pDb->getPaperSpaceId(), c);
    erasedInsert.openObject(OdDb::kForWrite)->erase();

    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(m_pDb.get(), graph);

    ASSERT_EQ(graph.numNodes(), 5);
    const OdDbXrefGraphNode* pRoot = graph.rootNode();
    EXPECT_EQ(pRoot, graph.xrefNode(0));
    EXPECT_EQ(pRoot->database(), m_pDb.get());
    EXPECT_TRUE(pRoot->btrId().isNull());
    EXPECT_EQ(pRoot->numIn(), 0);
    EXPECT_EQ(namesOut(pRoot), (Names{"A", "D"}));

    struct Row { const char* name; OdDbObjectId id; Names in; Names out; };
    const Row rows[] = {
        {"A", a, {"<root>"}, {"B", "D"}},
        {"B", b, {"A"}, {}},
        {"C", c, {}, {}},
        {"D", d, {"A", "<root>"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const OdDbXrefGraphNode* pNode = graph.xrefNode(row.id);
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->name().toUtf8(), row.name);
        EXPECT_EQ(namesIn(pNode), row.in);
        EXPECT_EQ(namesOut(pNode), row.out);
    }
    EXPECT_EQ(graph.xrefNode(plain), nullptr) << "an ordinary block is no node";
    EXPECT_THROW(graph.xrefNode(5), OdError);
}

TEST_F(XrefDrawing, GraphLeavesGhostsOutUnlessAskedAndTellsTheStatus)
{
    const OdDbObjectId ghost = addXref(L"GHOST");
    block(ghost)->erase();
    const OdDbObjectId noPath = addXref(L"NOPATH", L"");
    const OdDbObjectId unloaded = addXref(L"UNLOADED");
    const OdDbObjectId loaded = addXref(L"LOADED");
    const OdDbDatabasePtr pPart = m_host.createDatabase();
    block(loaded)->setXrefDatabase(pPart.get());
    block(loaded)->setFlags(OdDbBlockTableRecord::kExternalReference | OdDbBlockTableRecord::kResolved);

    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(m_pDb.get(), graph, false);
    EXPECT_EQ(graph.numNodes(), 4);
    EXPECT_EQ(graph.xrefNode(ghost), nullptr);
    EXPECT_EQ(graph.xrefNode(noPath)->xrefStatus(), OdDb::kXrfFileNotFound);
    EXPECT_EQ(graph.xrefNode(unloaded)->xrefStatus(), OdDb::kXrfUnresolved);
    EXPECT_EQ(graph.xrefNode(loaded)->xrefStatus(), OdDb::kXrfResolved);
    EXPECT_EQ(graph.xrefNode(loaded)->database(), pPart.get());

    OdDbXrefGraph::getFrom(m_pDb.get(), graph, true);
    EXPECT_EQ(graph.numNodes(), 5) << "the graph is rebuilt, not added to";
    EXPECT_NE(graph.xrefNode(ghost), nullptr);
    EXPECT_THROW(OdDbXrefGraph::getFrom(nullptr, graph), OdError);
}

// A loaded reference's drawing hangs its own references below the node;
// a drawing loaded for two references is laid out once and shared.
TEST_F(XrefDrawing, GraphShowsTheReferencesOfLoadedDrawingsBelowTheirNodes)
{
    const OdDbDatabasePtr pPart = m_host.createDatabase();
    const OdDbObjectId sub = addBlockTo(pPart.get(), L"SUB", true, L"sub.dwg");
    insert(pPart->getModelSpaceId(), sub);
    const auto loaded = [&](const OdChar* name) {
        const OdDbObjectId id = addXref(name);
        block(id)->setXrefDatabase(pPart.get());
        block(id)->setFlags(OdDbBlockTableRecord::kExternalReference | OdDbBlockTableRecord::kResolved);
        insert(m_pDb->getModelSpaceId(), id);
        return id;
    };
    const OdDbObjectId part = loaded(L"PART");
    const OdDbObjectId again = loaded(L"AGAIN");

    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(m_pDb.get(), graph);
    EXPECT_EQ(graph.numNodes(), 4);
    EXPECT_EQ(namesOut(graph.rootNode()), (Names{"PART", "AGAIN"}));
    EXPECT_EQ(namesOut(graph.xrefNode(part)), Names{"SUB"});
    EXPECT_EQ(namesOut(graph.xrefNode(again)), Names{"SUB"});
    const OdDbXrefGraphNode* pSub = graph.xrefNode(sub);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(namesIn(pSub), (Names{"PART", "AGAIN"}));
    EXPECT_EQ(pSub->xrefStatus(), OdDb::kXrfUnresolved);
}

TEST_F(XrefDrawing, DetachTakesTheReferenceItsInsertionsAndItsContentsOut)
{
    const OdDbObjectId a = addXref(L"A");
    const OdDbObjectId b = addXref(L"B");
    const OdDbObjectId plain = addBlock(L"PLAIN");
    const OdDbObjectId inModel = insert(m_pDb->getModelSpaceId(), a);
    const OdDbObjectId inPlain = insert(plain, a);
    const OdDbObjectId nested = insert(a, b);
    const OdDbObjectId otherInsert = insert(m_pDb->getModelSpaceId(), b);
    const OdDbDatabasePtr pPart = m_host.createDatabase();
    block(a)->setXrefDatabase(pPart.get());

    EXPECT_EQ(OdDbXRefMan::detach(block(a).get()), eOk);

    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(inModel.isErased());
    EXPECT_TRUE(inPlain.isErased());
    EXPECT_TRUE(nested.isErased()) << "the block's own insertions go with it";
    EXPECT_FALSE(otherInsert.isErased());
    EXPECT_FALSE(b.isErased()) << "a nested reference is not detached with it";
    EXPECT_EQ(block(a)->xrefDatabase(true), nullptr);
    EXPECT_EQ(pPart->numRefs(), 1u) << "the loaded drawing is let go";
}

TEST_F(XrefDrawing, DetachRefusesWhatIsNoAttachedReference)
{
    const OdDbObjectId erased = addXref(L"ERASED");
    block(erased)->erase();
    const OdDbBlockTableRecordPtr pLoose = OdDbBlockTableRecord::createObject();
    pLoose->setFlags(OdDbBlockTableRecord::kExternalReference);

    struct Row { const char* why; OdDbBlockTableRecordPtr pBlock; OdResult expected; };
    const Row rows[] = {
        {"no block", OdDbBlockTableRecordPtr(), eInvalidInput},
        {"in no drawing", pLoose, eNoDatabase},
        {"an ordinary block", block(addBlock(L"PLAIN")), eNotApplicable},
        {"model space", block(m_pDb->getModelSpaceId()), eNotApplicable},
        {"detached before", block(erased), eWasErased},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(OdDbXRefMan::detach(row.pBlock.get()), row.expected);
    }
    EXPECT_FALSE(m_pDb->getModelSpaceId().isErased());
}

TEST_F(XrefDrawing, LoadedDrawingsNeverHoldEachOther)
{
    const OdDbDatabasePtr pPart = m_host.createDatabase();
    const OdDbDatabasePtr pSub = m_host.createDatabase();
    const OdDbObjectId partInHost = addXref(L"PART");
    const OdDbObjectId subInPart = addBlockTo(pPart.get(), L"SUB", true);
    const OdDbObjectId hostInSub = addBlockTo(pSub.get(), L"HOST", true);
    block(partInHost)->setXrefDatabase(pPart.get());
    block(subInPart)->setXrefDatabase(pSub.get());

    struct Row { const char* why; OdDbObjectId blockId; OdDbDatabase* pDb; };
    const Row refusals[] = {
        {"a block loading its own drawing", partInHost, m_pDb.get()},
        {"a cycle over two drawings", hostInSub, pPart.get()},
        {"a cycle over three drawings", hostInSub, m_pDb.get()},
    };
    for (const Row& row : refusals) {
        SCOPED_TRACE(row.why);
        OdDbDatabase* pBefore = block(row.blockId)->xrefDatabase(true);
        try {
            block(row.blockId)->setXrefDatabase(row.pDb);
            ADD_FAILURE() << "not refused";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eInvalidInput);
        }
        EXPECT_EQ(block(row.blockId)->xrefDatabase(true), pBefore) << "a refusal changes nothing";
    }
    // Drawings side by side may share a part.
    const OdDbObjectId subInHost = addXref(L"SUB");
    EXPECT_NO_THROW(block(subInHost)->setXrefDatabase(pSub.get()));
}

namespace {

// A host drawing saved in a folder of its own, so that relative reference
// paths have a place to start from.
class XrefLoad : public XrefDrawing
{
protected:
    void SetUp() override
    {
        XrefDrawing::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        save(m_pDb.get(), m_dir.filePath("host.dxf"));
    }

    void save(OdDbDatabase* pDb, const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    }
    void savePart(const QString& path) { save(m_host.createDatabase().get(), path); }

    TestFolder m_dir;
};

} // namespace

TEST_F(XrefLoad, LoadReadsTheReferencedDrawingFromWhereverItIsFound)
{
    savePart(m_dir.filePath("sub/beside.dxf"));
    savePart(m_dir.filePath("library/shared.dxf"));
    m_host.setSupportFolders({OdString(m_dir.filePath("library"))});
    struct Row
    {
        const char* why;
        const OdChar* path;
    };
    const Row rows[] = {
        {"relative to the host drawing's folder", L"sub/beside.dxf"},
        {"in a support folder of the host services", L"elsewhere/shared.dxf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const OdDbObjectId id = addXref(row.path, row.path);
        EXPECT_EQ(OdDbXRefMan::load(block(id).get()), eOk);
        EXPECT_TRUE(block(id)->isResolved());
        ASSERT_NE(block(id)->xrefDatabase(), nullptr);
        EXPECT_NE(block(id)->xrefDatabase(), m_pDb.get());
        OdDbXrefGraph graph;
        OdDbXrefGraph::getFrom(m_pDb.get(), graph);
        EXPECT_EQ(graph.xrefNode(id)->xrefStatus(), OdDb::kXrfResolved);
        EXPECT_EQ(graph.xrefNode(id)->database(), block(id)->xrefDatabase());
    }
}

// Loading is no edit of the drawing: an undo right after it leaves the
// reference loaded and marked so.
TEST_F(XrefLoad, AnUndoAfterALoadKeepsTheReferenceResolved)
{
    savePart(m_dir.filePath("sub/beside.dxf"));
    const OdDbObjectId id = addXref(L"BESIDE", L"sub/beside.dxf");
    m_pDb->startUndoRecord();
    ASSERT_EQ(OdDbXRefMan::load(block(id).get()), eOk);
    EXPECT_FALSE(m_pDb->isUndoRecordingBlocked());
    if (m_pDb->hasUndo())
        m_pDb->undo();
    EXPECT_TRUE(block(id)->isResolved());
    EXPECT_NE(block(id)->xrefDatabase(), nullptr);
}

// Reading a drawing loads the references it shows, as a drawing is
// opened with them; those nothing shows stay unresolved, a missing file
// says so, and files that refer to each other end.
TEST_F(XrefLoad, ReadingADrawingLoadsTheReferencesItShows)
{
    savePart(m_dir.filePath("parts/shown.dxf"));
    savePart(m_dir.filePath("parts/hidden.dxf"));
    // back.dxf shows the host drawing again.
    {
        OdDbDatabasePtr pBack = m_host.createDatabase();
        const OdDbObjectId host = addBlockTo(pBack.get(), L"HOST", true,
                                             OdString(m_dir.filePath("host.dxf")).c_str());
        insert(pBack->getModelSpaceId(), host);
        save(pBack.get(), m_dir.filePath("back.dxf"));
    }
    const OdDbLayerTableRecordPtr pFrozen = OdDbLayerTableRecord::createObject();
    pFrozen->setName(L"Frozen");
    pFrozen->setIsFrozen(true);
    const OdDbObjectId frozen =
        OdDbSymbolTable::cast(m_pDb->getLayerTableId().openObject().get())->add(pFrozen.get());
    const OdDbObjectId model = m_pDb->getModelSpaceId();
    insert(model, addXref(L"SHOWN", L"parts/shown.dxf"));
    const OdDbObjectId hiddenInsert = insert(model, addXref(L"HIDDEN", L"parts/hidden.dxf"));
    OdDbEntity::cast(hiddenInsert.openObject(OdDb::kForWrite).get())->setLayer(frozen);
    insert(model, addXref(L"GONE", L"parts/gone.dxf"));
    insert(model, addXref(L"BACK", L"back.dxf"));
    save(m_pDb.get(), m_dir.filePath("host.dxf"));

    const OdDbDatabasePtr pRead = m_host.readFile(OdString(m_dir.filePath("host.dxf")));
    ASSERT_FALSE(pRead.isNull());
    EXPECT_FALSE(pRead->isModified());
    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(pRead.get(), graph);
    const auto statusOf = [&](const OdChar* name) {
        const OdDbObjectId id =
            OdDbSymbolTable::cast(pRead->getBlockTableId().openObject().get())->getAt(name);
        const OdDbXrefGraphNode* pNode = graph.xrefNode(id);
        return pNode ? static_cast<int>(pNode->xrefStatus()) : -1;
    };
    EXPECT_EQ(statusOf(L"SHOWN"), OdDb::kXrfResolved);
    EXPECT_EQ(statusOf(L"HIDDEN"), OdDb::kXrfUnresolved);
    EXPECT_EQ(statusOf(L"GONE"), OdDb::kXrfFileNotFound);
    EXPECT_EQ(statusOf(L"BACK"), OdDb::kXrfResolved);
}

TEST_F(XrefLoad, AMissingOrUnreadableFileLeavesTheReferenceUnloadedAndSaysWhy)
{
    QFile damaged(m_dir.filePath("damaged.dxf"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("AC1032 this is no drawing");
    damaged.close();
    const OdDbObjectId missing = addXref(L"MISSING", L"nowhere.dxf");
    const OdDbObjectId unreadable = addXref(L"UNREADABLE", L"damaged.dxf");

    EXPECT_EQ(OdDbXRefMan::load(block(missing).get()), eFileNotFound);
    EXPECT_NE(OdDbXRefMan::load(block(unreadable).get()), eOk);
    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(m_pDb.get(), graph);
    EXPECT_EQ(graph.xrefNode(missing)->xrefStatus(), OdDb::kXrfFileNotFound);
    EXPECT_EQ(graph.xrefNode(unreadable)->xrefStatus(), OdDb::kXrfUnresolved)
        << "the file is there, it only did not load";
    for (const OdDbObjectId& id : {missing, unreadable}) {
        EXPECT_EQ(block(id)->xrefDatabase(true), nullptr);
        EXPECT_FALSE(block(id)->isResolved());
    }

    // Once the file is there, the same reference loads.
    savePart(m_dir.filePath("nowhere.dxf"));
    EXPECT_EQ(OdDbXRefMan::load(block(missing).get()), eOk);
    OdDbXrefGraph::getFrom(m_pDb.get(), graph);
    EXPECT_EQ(graph.xrefNode(missing)->xrefStatus(), OdDb::kXrfResolved);
}

TEST_F(XrefLoad, LoadRefusesWhatIsNoAttachedReference)
{
    const OdDbObjectId plain = addBlock(L"PLAIN");
    const OdDbObjectId erased = addXref(L"ERASED");
    block(erased)->erase();
    const OdDbBlockTableRecordPtr pLoose = OdDbBlockTableRecord::createObject();
    pLoose->setFlags(OdDbBlockTableRecord::kExternalReference);

    EXPECT_EQ(OdDbXRefMan::load(nullptr), eInvalidInput);
    EXPECT_EQ(OdDbXRefMan::load(pLoose.get()), eNoDatabase);
    EXPECT_EQ(OdDbXRefMan::load(block(plain).get()), eNotApplicable);
    EXPECT_EQ(OdDbXRefMan::load(block(erased).get()), eWasErased);
}
