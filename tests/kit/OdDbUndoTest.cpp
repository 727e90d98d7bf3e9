#include "OdRxKitTestSupport.h"
#include "support/TqPrinters.h"

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbDatabaseReactor.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryVar.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbRegAppTableRecord.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbUndoFiler.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr OdInt16 kHostCode = OdDbDatabase::kFirstHostUndoCode + 7;
constexpr OdInt16 kFailingHostCode = OdDbDatabase::kFirstHostUndoCode + 9;

// A host's database: takes the records of its own codes, as a host does,
// and hands the rest back to the kit with the filer where it found it.
class HostDatabase : public OdDbDatabase
{
public:
    struct Seen
    {
        OdUInt64 positionOnEntry;
        OdInt16 code;
        OdString payload;
    };

    void applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass) override
    {
        const OdUInt64 position = pFiler->tell();
        const OdInt16 code = pFiler->rdInt16();
        if (code < kFirstHostUndoCode || pClass != OdDbDatabase::desc()) {
            pFiler->seek(static_cast<OdInt64>(position), OdDb::kSeekFromStart);
            OdDbDatabase::applyPartialUndo(pFiler, pClass);
            return;
        }
        if (code == kFailingHostCode)
            throw OdError(eInvalidInput, OdString(L"host record refused"));
        Seen seen{position, code, OdString()};
        if (m_bReadPayload)
            seen.payload = pFiler->rdString();
        m_seen.push_back(seen);
        if (m_onHostRecord)
            m_onHostRecord(code);
    }

    // One host record: the database's class, the code, a text.
    void writeHostRecord(OdInt16 code, const OdChar* payload)
    {
        OdDbDwgFiler* pFiler = undoFiler();
        ASSERT_NE(pFiler, nullptr);
        pFiler->wrClass(OdDbDatabase::desc());
        pFiler->wrInt16(code);
        pFiler->wrString(payload);
        pFiler->wrDouble(1.5);     // never read by the host: its reader stops early
    }

    std::vector<Seen> m_seen;
    bool m_bReadPayload = true;
    std::function<void(OdInt16)> m_onHostRecord;
};

// Writes down every header notification as "will|did <name>".
class HeaderLog : public OdDbDatabaseReactor
{
public:
    void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override
    {
        m_log.push_back("will " + name.toUtf8());
    }
    void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override
    {
        m_log.push_back("did " + name.toUtf8());
    }
    std::vector<std::string> m_log;
};

class UndoTest : public KitStarted
{
protected:
    void SetUp() override
    {
        KitStarted::SetUp();
        m_pDb = OdRxObjectImpl<HostDatabase>::createObject();
        m_pDb->initialize();
        m_pDb->addReactor(&m_reactor);
    }
    void TearDown() override
    {
        m_pDb->removeReactor(&m_reactor);
        m_pDb.release();
        KitStarted::TearDown();
    }

    double ltscale() const { return m_pDb->headerValue(L"LTSCALE")->getDouble(); }
    void setLtscale(double value) { m_pDb->setHeaderValue(L"LTSCALE", numberValue(kReal, value)); }

    // Records in the group being written now.
    OdUInt32 openGroupRecords() const
    {
        auto* pGroup = dynamic_cast<OdDbUndoFiler*>(m_pDb->undoFiler());
        return pGroup ? pGroup->numRecords() : 0;
    }

    OdSmartPtr<HostDatabase> m_pDb;
    OdStaticRxObject<HeaderLog> m_reactor;
};

} // namespace

TEST_F(UndoTest, HeaderChangesAreUndoneAndRedoneAsChangesWithTheirNotifications)
{
    const OdDbObjectId model = m_pDb->currentLayoutId();
    const OdDbObjectId sheet = m_pDb->findLayoutNamed(L"Layout1");
    EXPECT_FALSE(m_pDb->hasUndo()) << "building a drawing is nothing to undo";
    EXPECT_FALSE(m_pDb->isModified());

    setLtscale(2.5);
    m_pDb->setGRIDMODE(true);
    m_pDb->setCurrentLayout(sheet);
    m_pDb->setMENUNAME(L"custom");
    EXPECT_TRUE(m_pDb->hasUndo());
    EXPECT_TRUE(m_pDb->isModified());

    m_reactor.m_log.clear();
    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0);
    EXPECT_FALSE(m_pDb->getGRIDMODE());
    EXPECT_EQ(m_pDb->currentLayoutId(), model);
    EXPECT_EQ(m_pDb->getMENUNAME(), OdString(L"plandrel"));
    EXPECT_EQ(m_reactor.m_log,
              (std::vector<std::string>{"will MENUNAME", "did MENUNAME", "will CTAB", "did CTAB",
                                        "will GRIDMODE", "did GRIDMODE", "will LTSCALE",
                                        "did LTSCALE"}))
        << "newest change first, each told like any change";
    EXPECT_FALSE(m_pDb->hasUndo());
    EXPECT_TRUE(m_pDb->hasRedo());

    m_reactor.m_log.clear();
    m_pDb->redo();
    EXPECT_EQ(ltscale(), 2.5);
    EXPECT_TRUE(m_pDb->getGRIDMODE());
    EXPECT_EQ(m_pDb->currentLayoutId(), sheet);
    EXPECT_EQ(m_pDb->getMENUNAME(), OdString(L"custom"));
    EXPECT_EQ(m_reactor.m_log.front(), "will LTSCALE") << "redo replays the other way round";
    EXPECT_EQ(m_reactor.m_log.size(), 8u);
    EXPECT_TRUE(m_pDb->hasUndo());
    EXPECT_FALSE(m_pDb->hasRedo());

    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0) << "a redone change undoes again";
}

TEST_F(UndoTest, GroupsReplayWholeAndOneAtATime)
{
    setLtscale(2.0);
    setLtscale(3.0);
    m_pDb->startUndoRecord();
    m_pDb->startUndoRecord();     // an empty group is no step of its own
    setLtscale(4.0);

    m_pDb->undo();
    EXPECT_EQ(ltscale(), 3.0);
    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0) << "both changes of the first group";
    EXPECT_EQ(codeOf([this] { m_pDb->undo(); }), eNothingToUndo);
    EXPECT_EQ(ltscale(), 1.0);

    m_pDb->redo();
    m_pDb->redo();
    EXPECT_EQ(ltscale(), 4.0);
    EXPECT_EQ(codeOf([this] { m_pDb->redo(); }), eNothingToRedo);
}

TEST_F(UndoTest, HostRecordsReachTheOverrideRightAfterTheClassMarker)
{
    m_pDb->writeHostRecord(kHostCode, L"first");
    setLtscale(2.0);
    m_pDb->writeHostRecord(kHostCode + 1, L"second");

    m_pDb->undo();
    ASSERT_EQ(m_pDb->m_seen.size(), 2u);
    EXPECT_EQ(m_pDb->m_seen[0].code, kHostCode + 1) << "newest first";
    EXPECT_EQ(m_pDb->m_seen[0].payload, OdString(L"second"));
    EXPECT_EQ(m_pDb->m_seen[1].code, kHostCode);
    EXPECT_EQ(m_pDb->m_seen[1].payload, OdString(L"first"));
    for (const HostDatabase::Seen& seen : m_pDb->m_seen)
        EXPECT_EQ(seen.positionOnEntry, 0u) << "the marker is behind the filer";
    EXPECT_EQ(ltscale(), 1.0) << "the kit's record between them, handed back, was replayed";

    // The kit's own replay passes over codes that are the host's.
    const OdDbDatabasePtr pPlain = OdRxObjectImpl<OdDbDatabase>::createObject();
    OdDbDwgFiler* pFiler = pPlain->undoFiler();
    pFiler->wrClass(OdDbDatabase::desc());
    pFiler->wrInt16(kHostCode);
    pFiler->wrString(L"for the host");
    EXPECT_NO_THROW(pPlain->undo());
    EXPECT_FALSE(pPlain->hasRedo()) << "nothing was restored, so there is nothing to redo";
}

TEST_F(UndoTest, AHandlerThatReadsPartOfItsRecordLeavesTheNextInStep)
{
    m_pDb->m_bReadPayload = false;     // reads the code and stops
    setLtscale(2.0);
    m_pDb->writeHostRecord(kHostCode, L"unread");
    m_pDb->setGRIDMODE(true);
    m_pDb->writeHostRecord(kHostCode, L"unread too");

    m_pDb->undo();
    EXPECT_EQ(m_pDb->m_seen.size(), 2u);
    EXPECT_FALSE(m_pDb->getGRIDMODE());
    EXPECT_EQ(ltscale(), 1.0);
}

TEST_F(UndoTest, RecordsWrittenWhileReplayingBecomeTheGroupOfTheOtherDirection)
{
    // A host record that writes its own reverse, as a restoring setter does.
    std::vector<OdInt16> replayed;
    m_pDb->m_onHostRecord = [this, &replayed](OdInt16 code) {
        replayed.push_back(code);
        m_pDb->writeHostRecord(static_cast<OdInt16>(code + 100), L"reverse");
    };
    m_pDb->writeHostRecord(kHostCode, L"forward");

    m_pDb->undo();
    EXPECT_FALSE(m_pDb->hasUndo());
    ASSERT_TRUE(m_pDb->hasRedo()) << "the reverse record was not dropped as a new change";
    m_pDb->redo();
    m_pDb->undo();
    EXPECT_EQ(replayed, (std::vector<OdInt16>{kHostCode, kHostCode + 100, kHostCode + 200}));
    EXPECT_TRUE(m_pDb->hasRedo());
}

TEST_F(UndoTest, ANewChangeDropsTheRedoGroups)
{
    setLtscale(2.0);
    m_pDb->undo();
    m_pDb->startUndoRecord();
    EXPECT_TRUE(m_pDb->hasRedo()) << "a group boundary alone changes nothing";
    m_pDb->setGRIDMODE(true);
    EXPECT_FALSE(m_pDb->hasRedo());
    EXPECT_EQ(codeOf([this] { m_pDb->redo(); }), eNothingToRedo);
    EXPECT_EQ(ltscale(), 1.0);

    m_pDb->undo();
    EXPECT_TRUE(m_pDb->hasRedo());
    m_pDb->clearUndo();
    EXPECT_FALSE(m_pDb->hasUndo());
    EXPECT_FALSE(m_pDb->hasRedo());
}

TEST_F(UndoTest, RecordingOffGivesNoFilerAndKeepsWhatWasRecorded)
{
    EXPECT_FALSE(m_pDb->isUndoBlockStarted());
    setLtscale(2.0);
    EXPECT_TRUE(m_pDb->isUndoBlockStarted());

    struct Case
    {
        const char* why;
        void (OdDbDatabase::*pSwitch)(bool);
    };
    const Case cases[] = {
        {"disabled", &OdDbDatabase::disableUndoRecording},
        {"blocked", &OdDbDatabase::blockUndoRecording},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        (m_pDb.get()->*row.pSwitch)(true);
        EXPECT_EQ(m_pDb->undoFiler(), nullptr);
        setLtscale(ltscale() + 1.0);
        (m_pDb.get()->*row.pSwitch)(false);
        EXPECT_NE(m_pDb->undoFiler(), nullptr);
    }
    EXPECT_FALSE(m_pDb->isUndoRecordingDisabled());
    EXPECT_EQ(ltscale(), 4.0) << "the changes were stored";
    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0) << "only the recorded change was undone, from where it was";
}

TEST_F(UndoTest, AFailingRecordStopsTheReplayAndKeepsWhatIsLeft)
{
    setLtscale(2.0);
    m_pDb->writeHostRecord(kFailingHostCode, L"refused");
    m_pDb->setGRIDMODE(true);

    EXPECT_EQ(codeOf([this] { m_pDb->undo(); }), eInvalidInput) << "the handler's own error";
    EXPECT_FALSE(m_pDb->getGRIDMODE()) << "restored before the failure";
    EXPECT_EQ(ltscale(), 2.0) << "not reached";
    EXPECT_TRUE(m_pDb->hasRedo());
    ASSERT_TRUE(m_pDb->hasUndo());

    m_pDb->undo();
    EXPECT_EQ(ltscale(), 1.0) << "the next undo goes on past the dropped record";
    m_pDb->redo();
    EXPECT_EQ(ltscale(), 2.0);
    m_pDb->redo();
    EXPECT_TRUE(m_pDb->getGRIDMODE());
}

TEST_F(UndoTest, AnObjectIsRecordedOncePerGroupAndRestoredFromItsRecord)
{
    const OdDbDictionaryPtr pRoot = m_pDb->getNamedObjectsDictionaryId().safeOpenObject();
    const OdDbDictionaryVarPtr pVar = OdDbDictionaryVar::createObject();
    pVar->setValue(1);
    pRoot->setAt(L"Setting", pVar);
    m_pDb->startUndoRecord();

    pVar->setValue(2);
    pVar->setValue(3);
    pVar->setSchema(4);
    EXPECT_EQ(openGroupRecords(), 1u) << "the state before the first change is enough";

    m_pDb->undo();
    EXPECT_EQ(pVar->value(), OdString(L"1"));
    EXPECT_EQ(pVar->schema(), 0);
    m_pDb->redo();
    EXPECT_EQ(pVar->value(), OdString(L"3"));
    EXPECT_EQ(pVar->schema(), 4);

    // Undoing the addition erases the new object; redo brings it back.
    m_pDb->undo();
    m_pDb->undo();
    EXPECT_FALSE(pRoot->has(L"Setting"));
    EXPECT_TRUE(pVar->isErased());
    m_pDb->redo();
    EXPECT_TRUE(pRoot->has(L"Setting"));
    EXPECT_FALSE(pVar->isErased());
    EXPECT_EQ(pVar->value(), OdString(L"1"));
    EXPECT_EQ(pVar->ownerId(), pRoot->objectId());
}

TEST_F(UndoTest, ErasingIsUndoneLikeAnyChange)
{
    const OdDbDictionaryPtr pRoot = m_pDb->getNamedObjectsDictionaryId().safeOpenObject();
    const OdDbObjectId id = pRoot->setAt(L"Child", OdDbDictionary::createObject());
    m_pDb->startUndoRecord();

    id.safeOpenObject(OdDb::kForWrite)->erase();
    EXPECT_TRUE(id.isErased());
    m_pDb->undo();
    EXPECT_FALSE(id.isErased());
    m_pDb->redo();
    EXPECT_TRUE(id.isErased());
}

TEST(UndoFilerTest, RecordsAreFramedByTheirClassAndReadOnlyWithinThemselves)
{
    // Any object will do as a class here: the filer only keeps it. Declared
    // first, so they outlive the filer's references.
    OdStaticRxObject<OdRxClass> first;
    OdStaticRxObject<OdRxClass> second;
    OdDbUndoFiler filer;
    EXPECT_EQ(codeOf([&filer] { filer.wrInt16(1); }), eInvalidInput)
        << "a record starts with its class";
    EXPECT_EQ(codeOf([&filer] { filer.wrClass(nullptr); }), eNotRegistered);

    filer.wrClass(&first);
    filer.wrInt16(42);
    filer.wrString(L"text");
    EXPECT_EQ(filer.tell(), 2u + 4u + 4u) << "positions count from the record's start";
    filer.wrClass(&second);
    filer.wrDouble(0.25);

    ASSERT_EQ(filer.numRecords(), 2u);
    EXPECT_EQ(filer.recordClass(0), &first);
    EXPECT_EQ(filer.recordClass(1), &second);
    EXPECT_EQ(filer.recordLength(0), 10u);
    EXPECT_EQ(filer.recordLength(1), 8u);
    EXPECT_THROW(filer.recordClass(2), OdError_InvalidIndex);

    filer.openRecord(0);
    EXPECT_EQ(filer.tell(), 0u);
    EXPECT_EQ(filer.rdInt16(), 42);
    EXPECT_EQ(filer.rdString(), OdString(L"text"));
    EXPECT_EQ(codeOf([&filer] { filer.rdInt16(); }), eEndOfFile)
        << "the next record's bytes are out of reach";
    EXPECT_EQ(filer.tell(), 10u) << "a refused read moves nothing";
    filer.seek(-4 - 4, OdDb::kSeekFromEnd);
    EXPECT_EQ(filer.rdString(), OdString(L"text"));
    EXPECT_EQ(codeOf([&filer] { filer.seek(11, OdDb::kSeekFromStart); }), eEndOfFile);
    EXPECT_EQ(codeOf([&filer] { filer.seek(-1, OdDb::kSeekFromStart); }), eInvalidInput);
    char bytes[4] = {};
    EXPECT_EQ(codeOf([&filer, &bytes] { filer.rdBytes(bytes, 4); }), eEndOfFile);
    EXPECT_EQ(codeOf([&filer] { filer.rdClass(); }), eNotApplicable);

    filer.openRecord(1);
    EXPECT_EQ(filer.rdDouble(), 0.25);
    EXPECT_EQ(codeOf([&filer] { filer.rdBool(); }), eEndOfFile) << "the last record ends too";
    EXPECT_EQ(codeOf([&filer] { filer.wrInt16(1); }), eNotApplicable)
        << "a group being replayed takes no records";

    filer.truncate(1);
    EXPECT_EQ(filer.numRecords(), 1u);
    filer.openRecord(0);
    EXPECT_EQ(filer.rdInt16(), 42);
}

TEST_F(UndoTest, AnEntityGoesBackToHavingNoneOfItsRarelySetState)
{
    // Colour, transparency, plot style, extended data and reactors are
    // held apart from the entity once set; undo must take a new entity
    // back to having none of them, and redo bring all of them back.
    const OdDbSymbolTablePtr pApps = OdDbSymbolTable::cast(m_pDb->getRegAppTableId().openObject().get());
    OdDbRegAppTableRecordPtr pApp = OdRxObjectImpl<OdDbRegAppTableRecord>::createObject();
    pApp->setName(L"VQ_APP");
    pApps->add(pApp.get());
    const OdDbBlockTableRecordPtr pSpace = OdDbBlockTableRecord::cast(m_pDb->getModelSpaceId().openObject().get());
    const OdDbLinePtr pLine = OdRxObjectImpl<OdDbLine>::createObject();
    pSpace->appendOdDbEntity(pLine.get());
    const OdDbLinePtr pPlain = OdRxObjectImpl<OdDbLine>::createObject();
    pSpace->appendOdDbEntity(pPlain.get());
    const OdDbObjectId styleId = m_pDb->getNamedObjectsDictionaryId();
    m_pDb->startUndoRecord();

    OdResBufPtr pXData = OdResBuf::newRb(1001);
    pXData->setString(L"VQ_APP");
    pXData->setNext(OdResBuf::newRb(1070).get());
    pXData->next()->setInt16(5);
    pLine->setTrueColor(0x102030);
    pLine->setTransparency(0x02000040);
    pLine->setPlotStyleName(OdDbEntity::kPlotStyleNameById, styleId);
    pLine->setXData(pXData.get());
    pLine->addPersistentReactor(pPlain->objectId());
    pPlain->setPropertiesFrom(pLine.get());
    const auto check = [&](bool present) {
        OdDbObjectId id;
        for (const OdDbLine* pEntity : {pLine.get(), pPlain.get()}) {
            EXPECT_EQ(pEntity->hasTrueColor(), present);
            EXPECT_EQ(pEntity->trueColor(), present ? 0x102030u : 0u);
            EXPECT_EQ(pEntity->hasTransparency(), present);
        }
        EXPECT_EQ(pLine->getPlotStyleNameId(id),
                  present ? OdDbEntity::kPlotStyleNameById : OdDbEntity::kPlotStyleNameByLayer);
        EXPECT_EQ(id, present ? styleId : OdDbObjectId());
        EXPECT_EQ(pLine->xData().isNull(), !present);
        EXPECT_EQ(pLine->getPersistentReactors().size(), present ? 1u : 0u);
    };
    {
        SCOPED_TRACE("changed");
        check(true);
    }
    m_pDb->undo();
    {
        SCOPED_TRACE("undone");
        check(false);
    }
    m_pDb->redo();
    {
        SCOPED_TRACE("redone");
        check(true);
        EXPECT_EQ(pLine->xData()->next()->getInt16(), 5);
    }

    // Taking the properties of an entity that has none drops them.
    m_pDb->startUndoRecord();
    pLine->setPropertiesFrom(OdRxObjectImpl<OdDbLine>::createObject().get());
    EXPECT_FALSE(pLine->hasTrueColor());
    EXPECT_FALSE(pLine->hasTransparency());
}
