#include "support/TestFolder.h"
#include "support/TqScopedCommandWindow.h"
#include "support/TqScopedMainWindow.h"
#include "support/TqDatabaseFixture.h"

#include <documents/TqDatabaseImpl.h>

#include <documents/TqCustomImageTransformHelperImpl.h>

#include <app/TqApplication.h>

#include <commandsbase/TqCustomImageTransformCalculator.h>

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileLockManager.h>

#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdTimeStamp.h>

#include <QFile>

#include <vector>

namespace {

class TqDatabaseImplTest : public TqDatabaseFixture
{
protected:
    // What each undo step reports, newest step first: the command names of
    // the step's group, newest first.
    std::vector<QStringList> UndoSteps(OdDbDatabase* pDb)
    {
        TakeOutput();
        std::vector<QStringList> steps;
        while (pDb->hasUndo()) {
            pDb->undo();
            steps.push_back(TakeOutput());
        }
        return steps;
    }
};

enum class Grouping
{
    NewGroup,   // the command opens an undo group of its own
    Append,     // it joins the previous command's group
    Nothing,    // it leaves no record at all
};

struct UndoGroupingCase
{
    const char* label;
    short undoCtl;
    const wchar_t* previous;    // empty: the first command of the drawing
    const wchar_t* command;
    Grouping expected;
};

const UndoGroupingCase kUndoGroupingCases[] = {
    {"zoom after zoom, grouped", 0x10, L"INTELLIZOOM", L"INTELLIZOOM", Grouping::Nothing},
    {"pan after zoom, grouped", 0x10, L"INTELLIZOOM", L"PAN", Grouping::Append},
    {"zoom after pan, grouped", 0x10, L"PAN", L"INTELLIZOOM", Grouping::Append},
    {"pan after pan, grouped", 0x10, L"PAN", L"PAN", Grouping::Append},
    {"3D mouse twice is zoom twice", 0x10, L"INTELLI3DMOUSE", L"INTELLI3DMOUSE", Grouping::Nothing},
    {"pan after 3D mouse", 0x10, L"INTELLI3DMOUSE", L"PAN", Grouping::Append},
    {"zoom after zoom, not grouped", 0x20, L"INTELLIZOOM", L"INTELLIZOOM", Grouping::NewGroup},
    {"view command after another command", 0x30, L"LINE", L"PAN", Grouping::NewGroup},
    {"first command of the drawing", 0x30, L"", L"INTELLIZOOM", Grouping::NewGroup},
    {"gesture is no view command", 0x30, L"GESTURE", L"GESTURE", Grouping::NewGroup},
    {"layer palette after layer, grouped", 0x20, L"LAYER", L"LAYERPALETTE", Grouping::Append},
    {"layer dialog after layer palette", 0x30, L"LAYERPALETTE", L"LAYERDIALOG", Grouping::Append},
    {"layer palette after layer, not grouped", 0x10, L"LAYER", L"LAYERPALETTE", Grouping::NewGroup},
    {"layer after pan", 0x30, L"PAN", L"LAYER", Grouping::NewGroup},
    {"plain commands", 0x30, L"LINE", L"CIRCLE", Grouping::NewGroup},
};

QString UndoText(const wchar_t* name)
{
    return QStringLiteral("\nUndo ") + QString::fromWCharArray(name);
}

} // namespace

TEST_F(TqDatabaseImplTest, undoGroupingFollowsCommandKindsAndUndoctl)
{
    for (const UndoGroupingCase& row : kUndoGroupingCases) {
        SCOPED_TRACE(row.label);
        OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        // Bit 1 keeps undo recording on.
        ASSERT_TRUE(pDb->setUNDOCTL(row.undoCtl | 1));
        pDb->clearUndo();
        const bool bFirst = CTqString(row.previous).isEmpty();
        if (!bFirst)
            pDb->StartUndoRecord(row.previous);
        pDb->StartUndoRecord(row.command);

        std::vector<QStringList> expected;
        switch (row.expected) {
        case Grouping::NewGroup:
            expected.push_back({UndoText(row.command)});
            if (!bFirst)
                expected.push_back({UndoText(row.previous)});
            break;
        case Grouping::Append:
            expected.push_back({UndoText(row.command), UndoText(row.previous)});
            break;
        case Grouping::Nothing:
            expected.push_back({UndoText(row.previous)});
            break;
        }
        EXPECT_EQ(pDb->LastUndoCommandName(),
                  CTqString(row.expected == Grouping::Nothing ? row.previous : row.command));
        EXPECT_EQ(UndoSteps(pDb.get()), expected);
    }
}

TEST_F(TqDatabaseImplTest, commandRecordReportsUndoThenRedo)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    pDb->clearUndo();
    pDb->StartUndoRecord(L"LINE");
    TakeOutput();

    pDb->undo();
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("\nUndo LINE")});
    ASSERT_TRUE(pDb->hasRedo());
    pDb->redo();
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("\nRedo LINE")});
    pDb->undo();
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("\nUndo LINE")});
}

TEST_F(TqDatabaseImplTest, withoutUndoRecordingNothingIsWrittenButTheNameIsKept)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    ASSERT_TRUE(pDb->setUNDOCTL(0x10));
    pDb->clearUndo();
    pDb->disableUndoRecording(true);
    pDb->StartUndoRecord(L"INTELLIZOOM");
    EXPECT_FALSE(pDb->hasUndo());
    EXPECT_EQ(pDb->LastUndoCommandName(), CTqString(L"INTELLIZOOM"));

    // The remembered name still groups the next command.
    pDb->disableUndoRecording(false);
    pDb->StartUndoRecord(L"INTELLIZOOM");
    EXPECT_FALSE(pDb->hasUndo());
}

TEST_F(TqDatabaseImplTest, blockPurgeKeepsEachIdOnce)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    const OdDbObjectId first = AddObject(pDb.get())->objectId();
    const OdDbObjectId second = AddObject(pDb.get())->objectId();

    EXPECT_EQ(pDb->BlockPurge(first, true), 5100);
    EXPECT_EQ(pDb->BlockPurge(first, true), 5100);
    EXPECT_EQ(pDb->BlockPurge(second, true), 5100);
    EXPECT_EQ(pDb->GetBlockedPurge().size(), 2u);

    EXPECT_EQ(pDb->BlockPurge(first, false), 5100);
    EXPECT_EQ(pDb->GetBlockedPurge(), std::set<OdDbObjectId>{second});
    // Unblocking what is not blocked is no error.
    EXPECT_EQ(pDb->BlockPurge(first, false), 5100);
    EXPECT_EQ(pDb->GetBlockedPurge(), std::set<OdDbObjectId>{second});
}

TEST_F(TqDatabaseImplTest, userTimerRunsOnlyWhileSwitchedOn)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    ASSERT_EQ(pDb->headerValue(L"USRTIMER")->getInt16(), 1);
    AdvanceClock(5000);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 5000);

    pDb->setUSRTIMER(false);
    EXPECT_EQ(pDb->headerValue(L"USRTIMER")->getInt16(), 0);
    AdvanceClock(10000);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 5000);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 5000);
    // Switching off what is off must not move the frozen time.
    pDb->setUSRTIMER(false);
    AdvanceClock(1000);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 5000);

    pDb->setUSRTIMER(true);
    AdvanceClock(2000);
    EXPECT_EQ(pDb->getElapsedTime().packedValue(), 7000);
}

TEST_F(TqDatabaseImplTest, resetTimeActsOnlyOnTheActiveDocumentsDrawing)
{
    OdSmartPtr<CTqDatabaseImpl> pActive = NewDatabase();
    OdSmartPtr<CTqDatabaseImpl> pOther = NewDatabase();
    const double created = pActive->headerValue(L"TDUSRTIMER")->getDouble();
    AdvanceClock(60000);

    SetActiveDatabase(nullptr);
    pActive->ResetTime();
    EXPECT_EQ(pActive->getElapsedTime().packedValue(), 60000);

    SetActiveDatabase(pActive.get());
    pOther->ResetTime();
    EXPECT_EQ(pOther->getElapsedTime().packedValue(), 60000);
    EXPECT_EQ(pOther->headerValue(L"TDUSRTIMER")->getDouble(), created);

    const bool bModified = pActive->isModified();
    pActive->ResetTime();
    EXPECT_EQ(pActive->getElapsedTime().packedValue(), 0);
    OdTimeStamp now(OdTimeStamp::kInitUniversalTime);
    EXPECT_DOUBLE_EQ(pActive->headerValue(L"TDUSRTIMER")->getDouble(), now.julianDate());
    // The clock is no edit of the drawing.
    EXPECT_EQ(pActive->isModified(), bModified);
    AdvanceClock(1500);
    EXPECT_EQ(pActive->getElapsedTime().packedValue(), 1500);
}

TEST_F(TqDatabaseImplTest, newDrawingHasNoFileNameUntilItsFileDataNamesOne)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    EXPECT_TRUE(pDb->getFilename().isEmpty());
    EXPECT_TRUE(pDb->IsTitled());
    ASSERT_NE(pDb->GetFileData(), nullptr);
    EXPECT_EQ(pDb->GetFileData()->GetFileType(), CTqFileData::kDrawing);

    CTqFileData data(CTqString(L"/drawings/plan.dwg"));
    data.SetFileType(CTqFileData::kDxf);
    data.SetReadOnly(true);
    pDb->SetFileData(data);
    EXPECT_EQ(pDb->getFilename(), OdString(L"/drawings/plan.dwg"));
    EXPECT_EQ(pDb->GetFileData()->GetFileType(), CTqFileData::kDxf);
    EXPECT_TRUE(pDb->GetFileData()->IsReadOnly());
}

TEST_F(TqDatabaseImplTest, fileLockFollowsTheDrawingToItsNewFileAndEndsWithIt)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("first.dwg"));
    const QString second = folder.filePath(QStringLiteral("second.dwg"));
    for (const QString& path : {first, second}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CTqFileLockManager* pLocks = CTqFileLockManager::Instance();
    pLocks->initialize();
    {
        OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
        // Not locked: taking another description locks nothing.
        pDb->SetFileData(CTqFileData(CTqString(first)));
        EXPECT_FALSE(pLocks->IsLockedHere(first));

        ASSERT_TRUE(pDb->LockFile(true));
        EXPECT_TRUE(pLocks->IsLockedHere(first));
        pDb->SetFileData(CTqFileData(CTqString(second)));
        EXPECT_TRUE(pLocks->IsLockedHere(second));
        EXPECT_FALSE(pLocks->IsLockedHere(first));
    }
    EXPECT_FALSE(pLocks->IsLockedHere(second));
    pLocks->uninitialize();
}

TEST_F(TqDatabaseImplTest, drawingsOwnWatchersStayOffTheVariableReactorList)
{
    OdSmartPtr<CTqDatabaseImpl> pDb = NewDatabase();
    // The histories and the erased list watch through the kit's list only.
    EXPECT_TRUE(pDb->TqReactors().empty());
}

TEST(TqCustomImageTransformHelperImplTest, holdsTheLastInstalledCalculator)
{
    CTqCustomImageTransformCalculator first;
    CTqCustomImageTransformCalculator second;
    {
        CTqCustomImageTransformHelperImpl helper;
        const CTqCustomImageTransformHelper& constHelper = helper;
        EXPECT_EQ(helper.getCustomImageTransformCalculator(), nullptr);
        helper.installCustomImageTransformCalculator(&first);
        helper.installCustomImageTransformCalculator(&second);
        EXPECT_EQ(helper.getCustomImageTransformCalculator(), &second);
        EXPECT_EQ(constHelper.getCustomImageTransformCalculator(), &second);
        helper.uninstallCustomImageTransformCalculator();
        EXPECT_EQ(constHelper.getCustomImageTransformCalculator(), nullptr);

        SetCustomImageTransformHelper(&helper);
        EXPECT_EQ(GetCustomImageTransformHelper(), &helper);
    }
    // A helper that is gone is no longer handed out.
    EXPECT_EQ(GetCustomImageTransformHelper(), nullptr);
}

namespace {

// A command window that shows one document (or none) and writes down every
// switch of its postponed output.
class SwitchRecordingCommandWindow : public CTqCommandWindowBase
{
public:
    CTqCommandWindowContext* GetContext() override
    {
        return m_bShowsDocument ? &m_line : nullptr;
    }
    CTqCommandWindowContext* GetContext(const CTqDocument*) override { return GetContext(); }
    CTqDocument* GetTqDocument() const override { return nullptr; }
    void SwitchDocumentContext(CTqDocument*) override {}
    void AddPrompt(const CTqString&, const CTqDocument*) override {}
    bool HasLiteralInput(const CTqDocument*) override { return false; }
    void UpdateCommandLine(bool) override {}
    void EnablePostponedOutput(bool bOn) override
    {
        m_switches.push_back(bOn);
        if (m_bShowsDocument)
            m_line.IsPostponed() = bOn;
    }

    bool m_bShowsDocument = true;
    CTqCommandWindowContext m_line;
    std::vector<bool> m_switches;
};

// A drawing that looks at the command window each time the kit opens a new
// undo group.
class UndoGroupWatchingDatabase : public CTqDatabaseImpl
{
public:
    void startUndoRecord() override
    {
        ++m_nGroupsStarted;
        if (m_pWindow && m_pWindow->GetContext())
            m_postponedAtStart.push_back(m_pWindow->GetContext()->IsPostponed());
        CTqDatabaseImpl::startUndoRecord();
    }

    SwitchRecordingCommandWindow* m_pWindow = nullptr;
    int m_nGroupsStarted = 0;
    std::vector<bool> m_postponedAtStart;
};

class TqDatabaseUndoOutputTest : public TqDatabaseFixture
{
protected:
    OdSmartPtr<UndoGroupWatchingDatabase> NewWatchedDatabase()
    {
        OdSmartPtr<UndoGroupWatchingDatabase> pDb =
            OdRxObjectImpl<UndoGroupWatchingDatabase>::createObject();
        pDb->setAppServices(m_pHost.get());
        pDb->initialize(OdDb::kEnglish);
        pDb->clearUndo();
        return pDb;
    }
};

} // namespace

// Whatever is written while a command's undo group opens is held back and
// shown with the rest; the window's own setting is what it was afterwards.
TEST_F(TqDatabaseUndoOutputTest, outputIsPostponedWhileANewUndoGroupOpens)
{
    struct Row
    {
        const char* why;
        bool bPostponedBefore;
        const wchar_t* previous;    // empty: none
        const wchar_t* command;
        std::vector<bool> switches;
        std::vector<bool> postponedAtStart;
    };
    const Row rows[] = {
        {"a new group, output shown line by line before", false, L"", L"LINE", {true, false},
         {true}},
        {"a new group while a script already postpones", true, L"", L"LINE", {true, true},
         {true}},
        {"a pan joining the zoom's group opens none", false, L"INTELLIZOOM", L"PAN", {}, {}},
    };
    TqScopedMainWindow mainWindow;
    SwitchRecordingCommandWindow commandWindow;
    const CTqScopedCommandWindow registration(&commandWindow);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        OdSmartPtr<UndoGroupWatchingDatabase> pDb = NewWatchedDatabase();
        ASSERT_TRUE(pDb->setUNDOCTL(0x10));
        if (!CTqString(row.previous).isEmpty())
            pDb->StartUndoRecord(row.previous);
        commandWindow.m_line.IsPostponed() = row.bPostponedBefore;
        commandWindow.m_switches.clear();
        pDb->m_pWindow = &commandWindow;

        pDb->StartUndoRecord(row.command);
        EXPECT_EQ(commandWindow.m_switches, row.switches);
        EXPECT_EQ(pDb->m_postponedAtStart, row.postponedAtStart);
        EXPECT_EQ(commandWindow.m_line.IsPostponed(), row.bPostponedBefore);
        EXPECT_EQ(pDb->LastUndoCommandName(), CTqString(row.command));
    }
}

// Without a command window, or with one that shows no drawing, the group
// opens all the same and nothing is switched.
TEST_F(TqDatabaseUndoOutputTest, withoutACommandWindowShowingADrawingTheGroupStillOpens)
{
    {
        OdSmartPtr<UndoGroupWatchingDatabase> pDb = NewWatchedDatabase();
        ASSERT_EQ(CTqApplication::GetMainFrameImpl(), nullptr);
        pDb->StartUndoRecord(L"LINE");
        EXPECT_EQ(pDb->m_nGroupsStarted, 1);
    }
    TqScopedMainWindow mainWindow;
    {
        OdSmartPtr<UndoGroupWatchingDatabase> pDb = NewWatchedDatabase();
        pDb->StartUndoRecord(L"LINE");
        EXPECT_EQ(pDb->m_nGroupsStarted, 1);
    }
    SwitchRecordingCommandWindow commandWindow;
    commandWindow.m_bShowsDocument = false;
    const CTqScopedCommandWindow registration(&commandWindow);
    OdSmartPtr<UndoGroupWatchingDatabase> pDb = NewWatchedDatabase();
    pDb->StartUndoRecord(L"LINE");
    pDb->StartUndoRecord(L"CIRCLE");
    EXPECT_EQ(pDb->m_nGroupsStarted, 2);
    EXPECT_TRUE(commandWindow.m_switches.empty());
    TakeOutput();
    pDb->undo();
    EXPECT_EQ(TakeOutput(), QStringList{QStringLiteral("\nUndo CIRCLE")});
}
