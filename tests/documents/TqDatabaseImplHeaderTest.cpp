#include "support/TestFolder.h"
#include "support/TqBodyCommand.h"
#include "support/TqDatabaseFixture.h"
#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeOneProfileManager.h"
#include "support/TqTopLevelPreferences.h"

#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>

#include <commandsbase/TqLayoutControl.h>

#include <export/TqLayout.h>

#include <kernel/TqCommandToken.h>
#include <kernel/TqCustBlockUtils.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileLockManager.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbLayerTableRecord.h>
#include <kit/OdDbLayout.h>
#include <kit/OdDbMemoryDwgFiler.h>
#include <kit/OdDbResBufDxfFiler.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/TqDbExtension.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <functional>
#include <optional>

namespace {

constexpr OdInt64 kSecond = 1000;

OdDbDate Msecs(OdInt64 msecs)
{
    OdDbDate duration;
    duration.setPackedValue(msecs);
    return duration;
}

class TqDatabaseHeaderTest : public TqDatabaseFixture
{
protected:
    void TearDown() override
    {
        CTqLayout::SetReader(CTqLayout::Reader());
        CTqCustBlockUtils::Set(nullptr);
        SetTqDbExtension(nullptr);
        TqDatabaseFixture::TearDown();
    }

    OdString CurrentLayoutName(OdDbDatabase* pDb) { return pDb->layoutName(pDb->currentLayoutId()); }
};

// --- the user timer and the editing time -----------------------------------

enum class Switch
{
    kOn,
    kOff,
};

struct TimerCase
{
    const char* label;
    Switch first;       // at 1 s after the drawing was made
    Switch second;      // at 3 s
    // Read at 7 s:
    OdInt64 elapsed;
    OdInt64 userTimer;  // TDUSRTIMER of the active drawing
    OdInt64 editing;    // TDINDWG of the active drawing
};

const TimerCase kTimerCases[] = {
    // A second "on" or "off" changes nothing: the running time is not taken
    // back, the frozen one does not move.
    {"on, on", Switch::kOn, Switch::kOn, 7 * kSecond, 7 * kSecond, 7 * kSecond},
    {"off, off", Switch::kOff, Switch::kOff, 1 * kSecond, 7 * kSecond, 7 * kSecond},
    {"on, off", Switch::kOn, Switch::kOff, 3 * kSecond, 7 * kSecond, 7 * kSecond},
    // Switching on restarts TDUSRTIMER; the elapsed time carries on from
    // where it stopped, which moves the timer's start and so the time
    // TDINDWG counts from.
    {"off, on", Switch::kOff, Switch::kOn, 5 * kSecond, 4 * kSecond, 5 * kSecond},
};

TEST_F(TqDatabaseHeaderTest, userTimerSwitchesAndTheEditingTimesOfActiveAndOtherDrawings)
{
    for (const TimerCase& row : kTimerCases) {
        SCOPED_TRACE(row.label);
        OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        OdSmartPtr<CTqDatabaseImpl> pOther = NewDatabase();
        SetActiveDatabase(pDb.get());
        AdvanceClock(1 * kSecond);
        pDb->setUSRTIMER(row.first == Switch::kOn);
        pOther->setUSRTIMER(row.first == Switch::kOn);
        AdvanceClock(2 * kSecond);
        pDb->setUSRTIMER(row.second == Switch::kOn);
        pOther->setUSRTIMER(row.second == Switch::kOn);
        AdvanceClock(4 * kSecond);

        EXPECT_EQ(pDb->getElapsedTime().packedValue(), row.elapsed);
        EXPECT_EQ(pDb->getTDUSRTIMER().packedValue(), row.userTimer);
        EXPECT_EQ(pDb->getTDINDWG().packedValue(), row.editing);
        // Only the active drawing's editing times are counted.
        EXPECT_EQ(pOther->getElapsedTime().packedValue(), row.elapsed);
        EXPECT_TRUE(pOther->getTDUSRTIMER().isZero());
        EXPECT_TRUE(pOther->getTDINDWG().isZero());
        // By name too.
        EXPECT_DOUBLE_EQ(pDb->getSysVar(L"TDINDWG")->getDouble(), Msecs(row.editing).julianDate());
        EXPECT_EQ(pOther->getSysVar(L"TDUSRTIMER")->getDouble(), 0.0);
        SetActiveDatabase(nullptr);
    }
}

TEST_F(TqDatabaseHeaderTest, setTdusrtimerRestartsTheTimerFromTheValue)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    SetActiveDatabase(pDb.get());
    AdvanceClock(10 * kSecond);
    OdDbDate start(OdTimeStamp::kInitUniversalTime);
    start -= Msecs(2 * kSecond);
    EXPECT_TRUE(pDb->setTDUSRTIMER(start));
    EXPECT_EQ(pDb->getTDUSRTIMER().packedValue(), 2 * kSecond);
    // The elapsed time now runs from the new start.
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 2 * kSecond);
    AdvanceClock(1 * kSecond);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 3 * kSecond);
    // Stopped, it stays at what ran since the new start.
    pDb->setUSRTIMER(false);
    AdvanceClock(1 * kSecond);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 3 * kSecond);
    SetActiveDatabase(nullptr);
}

TEST_F(TqDatabaseHeaderTest, storingTheEditingTimeRestartsItsCountSoNothingIsCountedTwice)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    SetActiveDatabase(pDb.get());
    pDb->clearUndo();
    AdvanceClock(10 * kSecond);
    ASSERT_EQ(pDb->getTDINDWG().packedValue(), 10 * kSecond);

    EXPECT_TRUE(pDb->setTDINDWG(pDb->getTDINDWG()));
    EXPECT_EQ(pDb->getTDINDWG().packedValue(), 10 * kSecond);
    AdvanceClock(500);
    EXPECT_EQ(pDb->getTDINDWG().packedValue(), 10 * kSecond + 500);

    // The undo stores the total the set replaced and records the one it
    // replaces in turn; redo puts that back, and counting goes on from it.
    pDb->undo();
    EXPECT_EQ(pDb->getTDINDWG().packedValue(), 10 * kSecond);
    AdvanceClock(200);
    pDb->redo();
    EXPECT_EQ(pDb->getTDINDWG().packedValue(), 10 * kSecond + 500);
    AdvanceClock(100);
    EXPECT_EQ(pDb->getTDINDWG().packedValue(), 10 * kSecond + 600);
    SetActiveDatabase(nullptr);
}

// The $TDINDWG value of a DXF file, in milliseconds.
OdInt64 SavedEditingTime(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i].trimmed() == "$TDINDWG") {
            OdDbDate value;
            value.setJulianDate(lines[i + 2].trimmed().toDouble());
            return value.packedValue();
        }
    }
    return -1;
}

TEST_F(TqDatabaseHeaderTest, aSavedDrawingThatIsNotActiveKeepsItsStoredEditingTime)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    CTqFileLockManager::Instance()->initialize();
    OdSmartPtr<CTqDatabaseImpl> pActive = NewDatabase();
    OdSmartPtr<CTqDatabaseImpl> pOther = NewDatabase();
    ASSERT_TRUE(pOther->setTDINDWG(Msecs(90 * kSecond)));
    SetActiveDatabase(pActive.get());
    AdvanceClock(30 * kSecond);
    // Reported as zero, as it is no drawing the user works in...
    ASSERT_TRUE(pOther->getTDINDWG().isZero());

    CTqFileData otherFile(CTqString(folder.filePath(QStringLiteral("other.dxf"))));
    otherFile.SetFileType(CTqFileData::kDxf);
    ASSERT_TRUE(pOther->SaveFile(&otherFile, true));
    CTqFileData activeFile(CTqString(folder.filePath(QStringLiteral("active.dxf"))));
    activeFile.SetFileType(CTqFileData::kDxf);
    ASSERT_TRUE(pActive->SaveFile(&activeFile, true));

    // ... but saved with the time it holds.
    EXPECT_EQ(SavedEditingTime(otherFile.GetFileName().toQString()), 90 * kSecond);
    // Saving takes nothing from the active drawing's count.
    EXPECT_EQ(pActive->getTDINDWG().packedValue(), 30 * kSecond);
    SetActiveDatabase(nullptr);
    CTqFileLockManager::Instance()->uninitialize();
}

// --- the recorded setters ----------------------------------------------------

TEST_F(TqDatabaseHeaderTest, aRecordedSetterRecordsEvenAnEqualValueAndNothingWithoutUndo)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdGePoint3d origin(1.0, 2.0, 3.0);
    pDb->disableUndoRecording(true);
    EXPECT_TRUE(pDb->setPUCSORG(origin));
    EXPECT_EQ(pDb->getPUCSORG(), origin);
    EXPECT_FALSE(pDb->hasUndo());

    pDb->disableUndoRecording(false);
    pDb->clearUndo();
    EXPECT_TRUE(pDb->setPUCSORG(origin));
    ASSERT_TRUE(pDb->hasUndo());
    pDb->undo();
    EXPECT_EQ(pDb->getPUCSORG(), origin);
    // The replay recorded the value it replaced, equal or not.
    EXPECT_TRUE(pDb->hasRedo());
}

struct RecordedSetterCase
{
    const char* label;
    std::function<void(CTqDatabaseImpl&)> set;      // from the default to another value
    std::function<bool(CTqDatabaseImpl&)> isDefault;
};

const RecordedSetterCase kRecordedSetters[] = {
    {"DWGCODEPAGE", [](CTqDatabaseImpl& db) { db.setDWGCODEPAGE(CP_ANSI_1250); },
     [](CTqDatabaseImpl& db) { return db.getDWGCODEPAGE() == CP_ANSI_1252; }},
    {"TDUCREATE", [](CTqDatabaseImpl& db) { db.setTDUCREATE(Msecs(kSecond)); },
     [](CTqDatabaseImpl& db) { return db.getTDUCREATE().packedValue() != kSecond; }},
    {"TDUUPDATE", [](CTqDatabaseImpl& db) { db.setTDUUPDATE(Msecs(kSecond)); },
     [](CTqDatabaseImpl& db) { return db.getTDUUPDATE().packedValue() != kSecond; }},
    {"PSTYLEMODE", [](CTqDatabaseImpl& db) { db.setPSTYLEMODE(false); },
     [](CTqDatabaseImpl& db) { return db.getPSTYLEMODE(); }},
    {"PUCSXDIR", [](CTqDatabaseImpl& db) { db.setPUCSXDIR(OdGeVector3d(0.0, 1.0, 0.0)); },
     [](CTqDatabaseImpl& db) { return db.getPUCSXDIR() == OdGeVector3d(1.0, 0.0, 0.0); }},
    {"PUCSYDIR", [](CTqDatabaseImpl& db) { db.setPUCSYDIR(OdGeVector3d(-1.0, 0.0, 0.0)); },
     [](CTqDatabaseImpl& db) { return db.getPUCSYDIR() == OdGeVector3d(0.0, 1.0, 0.0); }},
    {"UCSORG", [](CTqDatabaseImpl& db) { db.setUCSORG(OdGePoint3d(5.0, 5.0, 0.0)); },
     [](CTqDatabaseImpl& db) { return db.getUCSORG() == OdGePoint3d(); }},
    {"UCSXDIR", [](CTqDatabaseImpl& db) { db.setUCSXDIR(OdGeVector3d(0.0, 1.0, 0.0)); },
     [](CTqDatabaseImpl& db) { return db.getUCSXDIR() == OdGeVector3d(1.0, 0.0, 0.0); }},
    {"UCSYDIR", [](CTqDatabaseImpl& db) { db.setUCSYDIR(OdGeVector3d(-1.0, 0.0, 0.0)); },
     [](CTqDatabaseImpl& db) { return db.getUCSYDIR() == OdGeVector3d(0.0, 1.0, 0.0); }},
};

TEST_F(TqDatabaseHeaderTest, undoAndRedoOfEveryRecordedSetterGoBackAndForth)
{
    for (const RecordedSetterCase& row : kRecordedSetters) {
        SCOPED_TRACE(row.label);
        OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        pDb->clearUndo();
        ASSERT_TRUE(row.isDefault(*pDb));
        row.set(*pDb);
        EXPECT_FALSE(row.isDefault(*pDb));
        for (int round = 0; round < 2; ++round) {
            pDb->undo();
            EXPECT_TRUE(row.isDefault(*pDb));
            EXPECT_FALSE(pDb->hasUndo());
            pDb->redo();
            EXPECT_FALSE(row.isDefault(*pDb));
            EXPECT_FALSE(pDb->hasRedo());
        }
    }
}

TEST_F(TqDatabaseHeaderTest, userStringsAndBindTypeGoThroughTheKitByName)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    EXPECT_TRUE(pDb->setUSERS3(L"third note"));
    EXPECT_EQ(pDb->getUSERS3(), OdString(L"third note"));
    EXPECT_EQ(pDb->getSysVar(L"USERS3")->getString(), OdString(L"third note"));
    EXPECT_TRUE(pDb->getUSERS2().isEmpty());
    EXPECT_TRUE(pDb->setBINDTYPE(1));
    EXPECT_EQ(pDb->getBINDTYPE(), 1);
}

// --- paper limits and TILEMODE -----------------------------------------------

// An A4 sheet in millimetres with margins of 5 at the sides and 10 at top
// and bottom.
bool A4Sheet(const OdDbObjectId&, OdDbPlotSettings& settings)
{
    settings.setPlotPaperSize(210.0, 297.0);
    settings.setPlotPaperMargins(5.0, 10.0, 5.0, 10.0);
    settings.setPlotPaperUnits(OdDbPlotSettings::kMillimeters);
    return true;
}

TEST_F(TqDatabaseHeaderTest, paperLimitsFollowThePaperOrFallBack)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdGePoint2d storedMin = pDb->CTqDatabase::getPLIMMIN();
    const OdGePoint2d storedMax = pDb->CTqDatabase::getPLIMMAX();
    ASSERT_EQ(storedMax, OdGePoint2d(12.0, 9.0));

    // A layout never set up for printing cannot tell its paper.
    EXPECT_EQ(pDb->getPLIMMIN(), storedMin);
    EXPECT_EQ(pDb->getPLIMMAX(), storedMax);

    OdDbObjectId asked;
    CTqLayout::SetReader([&asked](const OdDbObjectId& layoutId, OdDbPlotSettings& settings) {
        asked = layoutId;
        return A4Sheet(layoutId, settings);
    });
    EXPECT_EQ(pDb->getPLIMMIN(), OdGePoint2d(0.0, 0.0));
    EXPECT_EQ(pDb->getPLIMMAX(), OdGePoint2d(200.0, 277.0));
    EXPECT_EQ(pDb->getSysVar(L"PLIMMAX")->getPoint2d(), OdGePoint2d(200.0, 277.0));
    const OdDbBlockTableRecordPtr pPaper =
        OdDbBlockTableRecord::cast(pDb->getPaperSpaceId().openObject().get());
    EXPECT_EQ(asked, pPaper->getLayoutId());

    // A usable layout whose paper has no printable area gives the empty box.
    CTqLayout::SetReader([](const OdDbObjectId&, OdDbPlotSettings& settings) {
        settings.setPlotPaperSize(100.0, 100.0);
        settings.setPlotPaperMargins(60.0, 0.0, 60.0, 0.0);
        return true;
    });
    EXPECT_EQ(pDb->getPLIMMIN(), OdGePoint2d(1e20, 1e20));
    EXPECT_EQ(pDb->getPLIMMAX(), OdGePoint2d(-1e20, -1e20));

    CTqLayout::SetReader([](const OdDbObjectId&, OdDbPlotSettings&) { return false; });
    EXPECT_EQ(pDb->getPLIMMAX(), storedMax);
}

// Gives the layout the print settings of an A4 sheet in millimetres, as a
// file would: groups of the print-settings subclass ahead of the layout's.
void GiveA4Paper(OdDbDatabase* pDb, const OdDbObjectId& layoutId)
{
    const OdDbLayoutPtr pLayout = OdDbLayout::cast(layoutId.openObject(OdDb::kForWrite).get());
    OdDbResBufDxfFiler out(pDb);
    pLayout->dxfOutFields(&out);
    std::vector<OdResBufPtr> groups;
    for (OdResBufPtr pGroup = out.result(); !pGroup.isNull(); pGroup = pGroup->next()) {
        if (pGroup->restype() == 100 && pGroup->getString() == OdString(L"AcDbLayout")) {
            OdResBufPtr pMarker = OdResBuf::newRb(100);
            pMarker->setString(L"AcDbPlotSettings");
            groups.push_back(pMarker);
            const std::pair<int, double> reals[] = {{40, 5.0},   {41, 10.0}, {42, 5.0},
                                                    {43, 10.0}, {44, 210.0}, {45, 297.0}};
            for (const auto& [code, value] : reals) {
                OdResBufPtr pReal = OdResBuf::newRb(code);
                pReal->setDouble(value);
                groups.push_back(pReal);
            }
            OdResBufPtr pUnits = OdResBuf::newRb(72);
            pUnits->setInt16(1);
            groups.push_back(pUnits);
        }
        OdResBufPtr pCopy = OdResBuf::newRb(pGroup->restype());
        pCopy->copyFrom(pGroup.get());
        groups.push_back(pCopy);
    }
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
        groups[i]->setNext(groups[i + 1].get());
    OdDbResBufDxfFiler in(pDb, groups.front().get());
    pLayout->dxfInFields(&in);
}

TEST_F(TqDatabaseHeaderTest, paperLimitsReadTheSheetsStoredPrintSettings)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbBlockTableRecordPtr pPaper =
        OdDbBlockTableRecord::cast(pDb->getPaperSpaceId().openObject().get());
    ASSERT_FALSE(CTqLayout(pPaper->getLayoutId()).isValid());
    GiveA4Paper(pDb.get(), pPaper->getLayoutId());
    ASSERT_TRUE(CTqLayout(pPaper->getLayoutId()).isValid());
    EXPECT_EQ(pDb->getPLIMMIN(), OdGePoint2d(0.0, 0.0));
    EXPECT_EQ(pDb->getPLIMMAX(), OdGePoint2d(200.0, 277.0));
    // Not a layout at all.
    EXPECT_FALSE(CTqLayout(pDb->getModelSpaceId()).isValid());
}

// Keeps TILEMODE for the block editor when asked to.
class CTqTileModeKeeper : public CTqCustBlockUtils
{
public:
    bool IsBlockEditorActive(const CTqDocument*) const override { return m_bKeep; }
    bool KeepsVariable(const CTqDocument* pDocument, const OdString& name) const override
    {
        m_asked.push_back(name);
        m_pAskedDocument = pDocument;
        return m_bKeep;
    }

    bool m_bKeep = false;
    mutable std::vector<OdString> m_asked;
    mutable const CTqDocument* m_pAskedDocument = nullptr;
};

TEST_F(TqDatabaseHeaderTest, tileModeSwitchesByActivatingTheLayoutUnlessKeptOrEqual)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    SetActiveDatabase(pDb.get());
    CTqTileModeKeeper keeper;
    CTqCustBlockUtils::Set(&keeper);
    ASSERT_TRUE(pDb->getTILEMODE());
    ASSERT_EQ(CurrentLayoutName(pDb.get()), OdString(L"Model"));

    pDb->setTILEMODE(true);
    EXPECT_TRUE(keeper.m_asked.empty());

    keeper.m_bKeep = true;
    pDb->setTILEMODE(false);
    EXPECT_TRUE(pDb->getTILEMODE());
    EXPECT_EQ(CurrentLayoutName(pDb.get()), OdString(L"Model"));
    ASSERT_EQ(keeper.m_asked.size(), 1u);
    EXPECT_EQ(keeper.m_asked.front(), OdString(L"TILEMODE"));
    EXPECT_EQ(keeper.m_pAskedDocument, &m_document);

    keeper.m_bKeep = false;
    EXPECT_FALSE(CTqLayoutControl::DoActivate(nullptr, pDb.get(), L"no such sheet", false));
    EXPECT_EQ(CurrentLayoutName(pDb.get()), OdString(L"Model"));
    pDb->setTILEMODE(false);
    EXPECT_FALSE(pDb->getTILEMODE());
    EXPECT_EQ(CurrentLayoutName(pDb.get()), OdString(L"Layout1"));
    pDb->setTILEMODE(true);
    EXPECT_TRUE(pDb->getTILEMODE());
    EXPECT_EQ(CurrentLayoutName(pDb.get()), OdString(L"Model"));
    SetActiveDatabase(nullptr);
}

// --- the replay ------------------------------------------------------------

// Undoes whole blocks of the drawing it is told of.
class CTqBlockUndoExtension : public CTqDbExtension
{
public:
    bool IsUndoingBlock(const OdDbDatabase* pDb) const override { return pDb == m_pBlockOf; }
    const OdDbDatabase* m_pBlockOf = nullptr;
};

TEST_F(TqDatabaseHeaderTest, commandRecordsAreSilentWhileABlockIsUndoneButStillReversed)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    CTqBlockUndoExtension extension;
    SetTqDbExtension(&extension);
    pDb->clearUndo();
    pDb->StartUndoRecord(L"LINE");
    TakeOutput();

    extension.m_pBlockOf = pDb.get();
    pDb->undo();
    EXPECT_TRUE(TakeOutput().isEmpty());
    ASSERT_TRUE(pDb->hasRedo());

    extension.m_pBlockOf = nullptr;
    pDb->redo();
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("\nRedo LINE")});
    pDb->undo();
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("\nUndo LINE")});
}

TEST_F(TqDatabaseHeaderTest, anyUndoOrRedoMakesTheNextCommandOpenAGroup)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    ASSERT_TRUE(pDb->setUNDOCTL(0x10 | 1));
    pDb->clearUndo();
    pDb->StartUndoRecord(L"LINE");
    pDb->StartUndoRecord(L"INTELLIZOOM");
    pDb->undo();
    EXPECT_TRUE(pDb->LastUndoCommandName().isEmpty());
}

// Counts the events posted to it.
class CTqEventCounter : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::User) {
            ++m_nCount;
            return true;
        }
        return QObject::event(pEvent);
    }
    int m_nCount = 0;
};

class CTqTopLevelProfile : public CTqFakePreferencesOnlyProfile
{
public:
    CTqPreferences* GetPreferences() override { return &m_topLevel; }
    CTqTopLevelPreferences m_topLevel;
};

class CTqTopLevelProfileManager : public CTqFakeOneProfileManager
{
public:
    CTqProfile* ProfileGetCurrent() override { return &m_topLevelProfile; }
    CTqTopLevelProfile m_topLevelProfile;
};

TEST_F(TqDatabaseHeaderTest, theKitsRecordFiveLetsPendingEventsThroughUnlessInTopLevelMode)
{
    CTqTopLevelProfileManager profiles;
    m_hub.m_pProfileManager = &profiles;
    for (const bool bTopLevel : {false, true}) {
        SCOPED_TRACE(bTopLevel ? "top-level windows" : "sub-windows");
        profiles.m_topLevelProfile.m_topLevel.m_system.m_bTopLevel = bTopLevel;
        OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        pDb->clearUndo();
        // The kit records SNAPMODE, fifth in its header list, under code 5.
        const OdResBufPtr pOn = OdResBuf::newRb(OdResBuf::kRtInt16);
        pOn->setInt16(1);
        pDb->setHeaderValue(L"SNAPMODE", pOn.get());

        CTqEventCounter counter;
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        pDb->undo();
        EXPECT_EQ(pDb->headerValue(L"SNAPMODE")->getInt16(), 0);
        EXPECT_EQ(counter.m_nCount, bTopLevel ? 0 : 1);
        QCoreApplication::removePostedEvents(&counter);
    }
    m_hub.m_pProfileManager = nullptr;
}

// Writes down the records the kit hands it.
class CTqRecordWitness : public OdDbObject
{
public:
    void applyPartialUndo(OdDbDwgFiler* pFiler, OdRxClass* pClass) override
    {
        m_classes.push_back(pClass);
        m_firstValues.push_back(pFiler->rdInt16());
    }
    std::vector<OdRxClass*> m_classes;
    std::vector<OdInt16> m_firstValues;
};

TEST_F(TqDatabaseHeaderTest, recordsGoToTheKitOrAreLeftByTheirClassAndCode)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    // A handle above 4097, so that the record's first 16 bits read as one
    // of the program's codes.
    for (int i = 0; i < 4200; ++i)
        pDb->newObjectId();
    const OdSmartPtr<CTqRecordWitness> pWitness = OdRxObjectImpl<CTqRecordWitness>::createObject();
    const OdDbObjectId witnessId = pDb->addOdDbObject(pWitness.get());
    ASSERT_GE(static_cast<OdUInt64>(witnessId.getHandle()) & 0xFFFF, 4097u);

    // Another class: to the object the record names, first value unread.
    {
        OdDbMemoryDwgFiler filer;
        filer.wrSoftPointerId(witnessId);
        filer.wrInt16(77);
        filer.seek(0, OdDb::kSeekFromStart);
        pDb->applyPartialUndo(&filer, OdDbObject::desc());
        ASSERT_EQ(pWitness->m_firstValues.size(), 1u);
        EXPECT_EQ(pWitness->m_firstValues.front(), 77);
    }

    // The database's class below 4096: the kit's own records.
    {
        OdDbMemoryDwgFiler filer;
        filer.wrInt16(-3);
        filer.seek(0, OdDb::kSeekFromStart);
        EXPECT_THROW(pDb->applyPartialUndo(&filer, OdDbDatabase::desc()), OdError);
    }

    // Codes that carry nothing the program restores are read no further.
    for (const OdInt16 code : {4096, 4661, 4475, 4482, 32767}) {
        SCOPED_TRACE(code);
        OdDbMemoryDwgFiler filer;
        filer.wrInt16(code);
        filer.wrInt16(1234);
        filer.seek(0, OdDb::kSeekFromStart);
        pDb->applyPartialUndo(&filer, OdDbDatabase::desc());
        EXPECT_EQ(filer.tell(), 2u);
    }
}

// --- the guarded current layer ---------------------------------------------

enum class Target
{
    kThawed,
    kFrozen,
    kNoLayer,
};

enum class Command
{
    kNone,
    kUnisolate,
    kOther,
};

struct CurrentLayerCase
{
    const char* label;
    bool bHasCurrent;       // CLAYER names a layer ("0")
    Target target;
    bool bActive;           // the drawing is the active document's
    Command command;
    // Afterwards: the current layer ("" none), whether the target is frozen
    // and whether the refusal was written.
    const wchar_t* current;
    bool bTargetFrozen;
    bool bRefused;
    bool bThrows = false;
};

const CurrentLayerCase kCurrentLayerCases[] = {
    {"a thawed layer", true, Target::kThawed, true, Command::kOther, L"T", false, false},
    {"frozen, no active document", true, Target::kFrozen, false, Command::kNone, L"F", true,
     false},
    {"frozen, another command", true, Target::kFrozen, true, Command::kOther, L"0", true, true},
    {"frozen, no command", true, Target::kFrozen, true, Command::kNone, L"0", true, true},
    {"frozen, unisolating", true, Target::kFrozen, true, Command::kUnisolate, L"F", false, false},
    {"frozen, no current layer", false, Target::kFrozen, true, Command::kOther, L"F", false,
     false},
    {"no layer, the kit refuses", true, Target::kNoLayer, true, Command::kOther, L"0", false,
     false, true},
    {"no layer, no current layer: the first thawed", false, Target::kNoLayer, false,
     Command::kNone, L"T", true, false},
};

class TqCurrentLayerTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pUnisolate = OdRxObjectImpl<CTqBodyCommand>::createObject();
        m_pUnisolate->Init(L"HEADERTEST", L"_UNISOLATELAYER", [] {});
        m_pOther = OdRxObjectImpl<CTqBodyCommand>::createObject();
        m_pOther->Init(L"HEADERTEST", L"_LINE", [] {});
        odedRegCmds()->addCommand(m_pUnisolate);
        odedRegCmds()->addCommand(m_pOther);
    }
    void TearDown() override
    {
        odedRegCmds()->removeGroup(L"HEADERTEST");
        m_pManager->Destroy();
        TqDocumentManagerFixture::TearDown();
    }

    static OdDbObjectId AddLayer(OdDbDatabase* pDb, const OdChar* name, bool bFrozen)
    {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
        pLayer->setName(name);
        pLayer->setIsFrozen(bFrozen);
        return OdDbSymbolTable::cast(pDb->getLayerTableId().openObject().get())->add(pLayer.get());
    }

    static void NameCurrentLayer(OdDbDatabase* pDb, const OdChar* name)
    {
        const OdResBufPtr pName = OdResBuf::newRb(OdResBuf::kRtString);
        pName->setString(name);
        pDb->setHeaderValue(L"CLAYER", pName.get());
    }

    static OdString CurrentLayer(OdDbDatabase* pDb)
    {
        const OdDbLayerTableRecordPtr pLayer =
            OdDbLayerTableRecord::cast(pDb->getCLAYER().openObject().get());
        return pLayer.isNull() ? OdString() : OdString(pLayer->getName());
    }

    static bool IsFrozen(const OdDbObjectId& id)
    {
        const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(id.openObject().get());
        return !pLayer.isNull() && pLayer->isFrozen();
    }

    bool Refused()
    {
        for (const CTqFakeSystemServices::Output& output : m_hub.m_output) {
            if (output.text == QStringLiteral("Cannot set CLAYER to that value."))
                return true;
        }
        return false;
    }

    OdSmartPtr<CTqBodyCommand> m_pUnisolate;
    OdSmartPtr<CTqBodyCommand> m_pOther;
};

TEST_F(TqCurrentLayerTest, aFrozenLayerBecomesCurrentOnlyWhereAllowed)
{
    CTqDocumentImpl* pDocument = Open(true);
    ASSERT_NE(pDocument, nullptr);
    for (const CurrentLayerCase& row : kCurrentLayerCases) {
        SCOPED_TRACE(row.label);
        CTqDatabasePtr pDb = NewDatabase();
        const OdDbObjectId thawedId = AddLayer(pDb.get(), L"T", false);
        const OdDbObjectId frozenId = AddLayer(pDb.get(), L"F", true);
        const OdDbObjectId targetId = row.target == Target::kThawed   ? thawedId
                                      : row.target == Target::kFrozen ? frozenId
                                                                      : pDb->getModelSpaceId();
        if (!row.bHasCurrent) {
            NameCurrentLayer(pDb.get(), L"gone");
            // The first layer is frozen too: the first thawed one is taken.
            OdDbLayerTableRecord::cast(pDb->getLayerZeroId().openObject().get())
                ->setIsFrozen(true);
        }
        // Whether a document is active at all decides, not which.
        CTqDocumentManager* pManager = m_hub.m_pDocumentManager;
        if (!row.bActive)
            m_hub.m_pDocumentManager = nullptr;
        auto* pContext = pDocument->GetTqCommandContext();
        if (row.command != Command::kNone) {
            pContext->PushToken(CTqCommandToken(
                row.command == Command::kUnisolate ? L"_UNISOLATELAYER" : L"_LINE", nullptr));
            ASSERT_NE(pContext->GetActiveCommandToken()->GetCommand(), nullptr);
        }
        m_hub.m_output.clear();

        if (row.bThrows) {
            EXPECT_THROW(pDb->setCLAYER(OdDbHardPointerId(targetId)), OdError);
        } else {
            pDb->setCLAYER(OdDbHardPointerId(targetId));
        }

        m_hub.m_pDocumentManager = pManager;
        if (row.command != Command::kNone)
            pContext->PopToken();
        EXPECT_EQ(CurrentLayer(pDb.get()), OdString(row.current));
        if (row.target == Target::kFrozen) {
            EXPECT_EQ(IsFrozen(frozenId), row.bTargetFrozen);
        }
        EXPECT_EQ(Refused(), row.bRefused);
    }
}

TEST_F(TqCurrentLayerTest, withoutACurrentLayerAndEveryLayerFrozenTheFirstIsThawed)
{
    CTqDatabasePtr pDb = NewDatabase();
    AddLayer(pDb.get(), L"A", true);
    const OdDbLayerTableRecordPtr pZero =
        OdDbLayerTableRecord::cast(pDb->getLayerZeroId().openObject().get());
    pZero->setIsFrozen(true);
    NameCurrentLayer(pDb.get(), L"gone");

    pDb->setCLAYER(OdDbHardPointerId(pDb->getModelSpaceId()));
    EXPECT_EQ(CurrentLayer(pDb.get()), OdString(L"0"));
    EXPECT_FALSE(pZero->isFrozen());
}

} // namespace
