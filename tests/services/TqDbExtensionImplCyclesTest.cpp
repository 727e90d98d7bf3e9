#include "support/TestFolder.h"
#include "support/TqDatabaseFixture.h"
#include "support/TqPrinters.h"

#include "services/TqDbExtensionImpl.h"

#include <kit/OdAssert.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdWrFileBuf.h>

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_assertions;

void recordAssertion(const char* condition, const char* /*fileName*/, int /*lineNumber*/)
{
    s_assertions.emplace_back(condition);
}

// Host drawings laid out in code, written as DXF files and read back, as a
// host file with nested references is opened; the hub finds the files
// from a table.
class ReferenceCycles : public TqDatabaseFixture
{
protected:
    void SetUp() override
    {
        TqDatabaseFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_previousAssert = odGetAssertFunc();
        odSetAssertFunc(&recordAssertion);
        s_assertions.clear();
        for (const char* file : {"A.dxf", "B.dxf", "C.dxf"}) {
            const QString path = m_dir.filePath(file);
            save(NewDatabase().get(), path);
            m_hub.m_files[QString::fromLatin1(file)] = path;
            m_hub.m_files[path] = path;
        }
    }
    void TearDown() override
    {
        odSetAssertFunc(m_previousAssert);
        TqDatabaseFixture::TearDown();
    }

    static void save(OdDbDatabase* pDb, const QString& path)
    {
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    }
    static OdDbObjectId addBlock(OdDbDatabase* pDb, const QString& name, const QString& path = {})
    {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(OdString(name));
        if (!path.isEmpty()) {
            pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
            pBlock->setPathName(OdString(path));
        }
        return OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())->add(pBlock.get());
    }
    static OdDbObjectId insert(const OdDbObjectId& ownerId, const OdDbObjectId& blockId)
    {
        const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
        pInsert->setBlockTableRecord(blockId);
        return OdDbBlockTableRecord::cast(ownerId.openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pInsert.get());
    }
    static OdDbBlockTableRecordPtr blockNamed(OdDbDatabase* pDb, const char* name)
    {
        const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get());
        return OdDbBlockTableRecord::cast(pBlocks->getAt(OdString(QString::fromLatin1(name))).openObject().get());
    }

    // A host drawing: each pair inserts the second block into the first
    // ("" for the model); blocks are references to the files paths names.
    OdDbDatabasePtr host(const std::map<QString, QString>& paths,
                         const std::vector<std::pair<QString, QString>>& insertions)
    {
        const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        std::map<QString, OdDbObjectId> ids;
        for (const auto& entry : paths)
            ids[entry.first] = addBlock(pDb.get(), entry.first, entry.second);
        for (const auto& link : insertions)
            insert(link.first.isEmpty() ? pDb->getModelSpaceId() : ids[link.first], ids[link.second]);
        const QString path = m_dir.filePath("host.dxf");
        save(pDb.get(), path);
        m_hub.m_files[path] = path;
        OdDbDatabasePtr pRead = m_pHost->readFile(OdString(path));
        TakeOutput();
        return pRead;
    }

    TestFolder m_dir;
    CTqDbExtensionImpl m_hook;
    OdAssertFunc m_previousAssert = nullptr;
};

} // namespace

TEST_F(ReferenceCycles, AReferenceReachingItsOwnFileBelowIsReportedOnce)
{
    const OdDbDatabasePtr pDb =
        host({{"B", "B.dxf"}, {"C", "C.dxf"}}, {{"", "B"}, {"B", "C"}, {"C", "B"}});
    ASSERT_FALSE(pDb.isNull());
    EXPECT_TRUE(m_hook.XrefHasCircularReference(pDb.get(), blockNamed(pDb.get(), "B").get()));
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("Error: Xref \"B\" contains circular reference")});
    EXPECT_TRUE(s_assertions.empty());
}

// As the files lie on disk: the host shows B, B shows C and C shows B. The
// host's reference to B is refused with one line naming it.
TEST_F(ReferenceCycles, FilesThatReferToEachOtherLeaveTheHostsReferenceUnloaded)
{
    const auto drawingShowing = [this](const char* block, const char* file) {
        const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        insert(pDb->getModelSpaceId(),
               addBlock(pDb.get(), QString::fromLatin1(block), QString::fromLatin1(file)));
        return pDb;
    };
    save(drawingShowing("C", "C.dxf").get(), m_dir.filePath("B.dxf"));
    save(drawingShowing("B", "B.dxf").get(), m_dir.filePath("C.dxf"));
    const QString path = m_dir.filePath("host.dxf");
    save(drawingShowing("B", "B.dxf").get(), path);
    m_hub.m_files[path] = path;
    TakeOutput();
    CTqDbExtension* pPrevious = GetTqDbExtension();
    SetTqDbExtension(&m_hook);
    struct Restore
    {
        CTqDbExtension* pPrevious;
        ~Restore() { SetTqDbExtension(pPrevious); }
    } restore{pPrevious};

    const OdDbDatabasePtr pHost = m_pHost->readFile(OdString(path));
    ASSERT_FALSE(pHost.isNull());
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("Error: Xref \"B\" contains circular reference")});
    EXPECT_FALSE(blockNamed(pHost.get(), "B")->isResolved());
    EXPECT_EQ(blockNamed(pHost.get(), "B")->xrefDatabase(true), nullptr);
    EXPECT_FALSE(pHost->isModified());
    EXPECT_TRUE(s_assertions.empty());

    // Opened itself, B is the host: now its reference to C is the one that
    // reaches its own file again.
    const OdDbDatabasePtr pB = m_pHost->readFile(OdString(m_dir.filePath("B.dxf")));
    ASSERT_FALSE(pB.isNull());
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("Error: Xref \"C\" contains circular reference")});
    EXPECT_FALSE(blockNamed(pB.get(), "C")->isResolved());
}

TEST_F(ReferenceCycles, RelativeAndAbsoluteNamesOfOneFileMeet)
{
    const QString otherForm = m_dir.path() + QStringLiteral("/./B.dxf");
    m_hub.m_files[otherForm] = otherForm;
    const OdDbDatabasePtr pDb = host({{"B", "B.dxf"}, {"C", "C.dxf"}, {"B2", otherForm}},
                                     {{"", "B"}, {"B", "C"}, {"C", "B2"}});
    ASSERT_FALSE(pDb.isNull());
    EXPECT_TRUE(m_hook.XrefHasCircularReference(pDb.get(), blockNamed(pDb.get(), "B").get()));
    EXPECT_EQ(TakeOutput().size(), 1);
}

// A and B are different files: the cycle below A never reaches A's file,
// and the search must end anyway.
TEST_F(ReferenceCycles, ACycleThatDoesNotPassTheReferenceEndsUnreported)
{
    const OdDbDatabasePtr pDb = host({{"A", "A.dxf"}, {"B", "B.dxf"}, {"C", "C.dxf"}},
                                     {{"", "A"}, {"A", "B"}, {"B", "C"}, {"C", "B"}});
    ASSERT_FALSE(pDb.isNull());
    EXPECT_FALSE(m_hook.XrefHasCircularReference(pDb.get(), blockNamed(pDb.get(), "A").get()));
    EXPECT_TRUE(TakeOutput().isEmpty());
    EXPECT_TRUE(s_assertions.empty());
}

TEST_F(ReferenceCycles, ABlockTheGraphDoesNotKnowIsReportedAsAnAssertion)
{
    const OdDbDatabasePtr pDb = host({{"B", "B.dxf"}, {"P", ""}}, {{"", "B"}, {"", "P"}});
    ASSERT_FALSE(pDb.isNull());
    EXPECT_FALSE(m_hook.XrefHasCircularReference(pDb.get(), blockNamed(pDb.get(), "P").get()));
    EXPECT_EQ(s_assertions.size(), 1u);
    EXPECT_TRUE(TakeOutput().isEmpty());
}

TEST_F(ReferenceCycles, BlocksContainingThemselvesOrTheNameAreFound)
{
    const OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId door = addBlock(pDb.get(), "Door");
    const OdDbObjectId wall = addBlock(pDb.get(), "Wall");
    insert(wall, wall);
    const OdDbObjectId leg = addBlock(pDb.get(), "Leg");
    const OdDbObjectId line = OdDbBlockTableRecord::cast(leg.openObject(OdDb::kForWrite).get())
                                  ->appendOdDbEntity(OdDbLine::createObject().get());
    const OdDbObjectId frame = addBlock(pDb.get(), "Frame");
    insert(frame, leg);
    insert(frame, door);
    const OdDbObjectId pane = addBlock(pDb.get(), "Pane");
    insert(pane, pane).openObject(OdDb::kForWrite)->erase();
    // Two blocks that insert each other below the one tested.
    const OdDbObjectId first = addBlock(pDb.get(), "First");
    const OdDbObjectId second = addBlock(pDb.get(), "Second");
    insert(first, second);
    insert(second, first);
    const OdDbObjectId top = addBlock(pDb.get(), "Top");
    insert(top, first);

    struct Row
    {
        const char* why;
        OdDbObjectId blockId;
        const wchar_t* name;
        bool bExpected;
    };
    const Row rows[] = {
        {"its own name, ignoring case", door, L"DOOR", true},
        {"an insertion of itself", wall, L"Other", true},
        {"clean insertions only", frame, L"Table", false},
        {"a block of the name inserted below", frame, L"leg", true},
        {"an erased insertion of itself", pane, L"Other", false},
        {"a cycle below that does not pass the block", top, L"Other", false},
        {"an entity, not a block", line, L"Leg", false},
        {"no object", OdDbObjectId(), L"Door", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(m_hook.BlockHasSelfReferences(row.blockId, row.name), row.bExpected);
    }
}
