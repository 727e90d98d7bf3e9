#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeFileLocationsProfiles.h"

#include "support/TestFolder.h"
#include "support/TqTestDocuments.h"
#include "support/TqDocumentParts.h"
#include "support/TqProgramContext.h"

#include <commands/TqBuiltInCommands.h>
#include <commands/TqSendCommand.h>
#include <documents/TqDatabaseImpl.h>
#include <documents/TqDocumentImpl.h>

#include <kernel/TqCommand.h>
#include <kernel/TqDatabaseReactor.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileLockManager.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr const OdChar* kGroup = L"TQ_STATE_TESTS";

// A command whose flags and body the test gives.
class CTqStateTestCommand : public OdEdCommand
{
public:
    void Init(const OdString& group, const OdString& local, OdInt32 flags,
              std::function<void()> body)
    {
        m_group = group;
        m_local = local;
        m_flags = flags;
        m_body = std::move(body);
    }
    const OdString groupName() const override { return m_group; }
    const OdString globalName() const override { return OdString(L"_") + m_local; }
    const OdString localName() const override { return m_local; }
    OdInt32 flags() const override { return m_flags; }
    void execute(OdEdCommandContext*) override { m_body(); }

private:
    OdString m_group;
    OdString m_local;
    OdInt32 m_flags = 0;
    std::function<void()> m_body;
};

// Writes down every variable notice the editor sends, as "will NAME" and
// "did NAME".
class CTqNoticeLog : public OdEditorReactor
{
public:
    void sysVarWillChange(OdDbDatabase*, const OdString& name) override
    {
        m_log << QStringLiteral("will ") + name.toQString();
    }
    void sysVarChanged(OdDbDatabase*, const OdString& name) override
    {
        m_log << QStringLiteral("did ") + name.toQString();
    }
    QStringList m_log;
};

// What the command-state variables read at one moment.
struct CommandState
{
    short active = -1;
    QString names;
};

} // namespace

// One drawing open and active, with the program's execution context, its
// built-in commands, three test commands (an ordinary one, a transparent
// one and one a LISP program defined) and a log of the editor's variable
// notices.
class TqDatabaseImplStateTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        m_pContext = std::make_unique<TqProgramContext>();
        TqRegisterBuiltInCommands();
        m_pDocument = Open();
        const CTqDocument* pBase = m_pDocument;
        m_pDb = static_cast<CTqDatabaseImpl*>(pBase->baseDatabase());
        m_lispGroup = CTqCommand::GetLISPGroupName(pBase);
        Add(kGroup, L"OUTER", 0, [this] {
            if (m_inside)
                m_inside();
            if (m_nested.isEmpty())
                m_seen = Read(m_pDb);
            else
                Type(m_nested.toStdWString().c_str());
        });
        Add(kGroup, L"TRANSP", 0x1, [this] { m_seen = Read(m_pDb); });
        Add(m_lispGroup, L"LCMD", 0, [this] { m_seen = Read(m_pDb); });
        odedEditor()->addReactor(&m_notices);
    }

    void TearDown() override
    {
        odedEditor()->removeReactor(&m_notices);
        odedRegCmds()->removeGroup(kGroup);
        odedRegCmds()->removeGroup(m_lispGroup);
        TqUnregisterBuiltInCommands();
        m_pContext.reset();
        TqDocumentManagerFixture::TearDown();
    }

    void Add(const OdString& group, const OdString& local, OdInt32 flags,
             std::function<void()> body)
    {
        OdSmartPtr<CTqStateTestCommand> pCommand =
            OdRxObjectImpl<CTqStateTestCommand>::createObject();
        pCommand->Init(group, local, flags, std::move(body));
        odedRegCmds()->addCommand(pCommand);
    }

    void Type(const wchar_t* text)
    {
        TqSendCommand(true, m_pDocument, nullptr, 1000, text, 5000);
    }

    // CMDACTIVE and CMDNAMES by name, checked against the typed getters.
    static CommandState Read(CTqDatabaseImpl* pDb)
    {
        CommandState state;
        state.active = pDb->getSysVar(L"CMDACTIVE")->getInt16();
        state.names = pDb->getSysVar(L"CMDNAMES")->getString().toQString();
        EXPECT_EQ(pDb->getCMDACTIVE(), state.active);
        EXPECT_EQ(pDb->getCMDNAMES().toQString(), state.names);
        return state;
    }

    // What the innermost test command read while text ran.
    CommandState ReadWhileRunning(const wchar_t* text)
    {
        m_seen = CommandState();
        Type(text);
        return m_seen;
    }

    std::unique_ptr<TqProgramContext> m_pContext;
    CTqDocumentImpl* m_pDocument = nullptr;
    CTqDatabaseImpl* m_pDb = nullptr;
    OdString m_lispGroup;
    // Run by OUTER before it reads, or types m_nested when that is set.
    std::function<void()> m_inside;
    QString m_nested;
    CommandState m_seen;
    OdStaticRxObject<CTqNoticeLog> m_notices;
};

// CMDACTIVE adds a bit for each kind of thing running in the document;
// CMDNAMES lists the running commands, a transparent one after an
// apostrophe, leaving out those LISP programs define.
TEST_F(TqDatabaseImplStateTest, CommandStateFollowsWhatRunsInTheDocument)
{
    CTqExecutionContext* pContext = CTqExecutionContext::GetActiveTqExecutionContext();
    ASSERT_NE(pContext, nullptr);
    ASSERT_NE(m_pDocument->GetTqScriptEngine(), nullptr);
    // LISP that runs a command (mode 1) or only evaluates (mode 2).
    const auto lispIn = [this, pContext](CTqExecutionContext::ExecutionMode mode) {
        return [this, pContext, mode] {
            m_pDocument->SetLISPActive(true);
            pContext->SetExecutionMode(mode);
        };
    };
    struct Row
    {
        const char* why;
        std::function<CommandState()> run;
        short active;
        const char* names;
    };
    const Row rows[] = {
        {"nothing runs", [this] { return Read(m_pDb); }, 0, ""},
        {"only a command a LISP program defined", [this] { return ReadWhileRunning(L"LCMD\n"); },
         0, ""},
        {"an ordinary command", [this] { return ReadWhileRunning(L"OUTER\n"); }, 1, "OUTER"},
        {"a transparent command on an ordinary one",
         [this] {
             m_nested = QStringLiteral("'TRANSP\n");
             return ReadWhileRunning(L"OUTER\n");
         },
         3, "OUTER'TRANSP"},
        {"a script drives the command",
         [this] {
             m_inside = [this] { TqSetScriptActive(m_pDocument, true); };
             return ReadWhileRunning(L"OUTER\n");
         },
         1 + 4, "OUTER"},
        {"LISP runs the command",
         [&] {
             m_inside = lispIn(CTqExecutionContext::kCommand);
             return ReadWhileRunning(L"OUTER\n");
         },
         1 + 32, "OUTER"},
        {"LISP only evaluates",
         [&] {
             m_inside = lispIn(CTqExecutionContext::kLISP);
             return ReadWhileRunning(L"OUTER\n");
         },
         1, "OUTER"},
        {"a modal dialog is open and nothing runs",
         [this] {
             QDialog dialog;
             dialog.open();
             const CommandState state = Read(m_pDb);
             dialog.close();
             return state;
         },
         8, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const CTqExecutionContext::ExecutionMode modeBefore = pContext->GetExecutionMode();
        const CommandState state = row.run();
        m_inside = nullptr;
        m_nested.clear();
        m_pDocument->SetLISPActive(false);
        TqSetScriptActive(m_pDocument, false);
        pContext->SetExecutionMode(modeBefore);
        EXPECT_EQ(state.active, row.active);
        EXPECT_EQ(state.names, QString::fromUtf8(row.names));
        EXPECT_EQ(m_pDocument->GetCommandStackDepth(), 0u);
    }
    EXPECT_EQ(m_pDb->getSysVar(L"PREVCMD")->getString(), OdString(L"OUTER"));
}

// A drawing no document shows has no command state: even with a dialog
// open its CMDACTIVE is 0, its names and previous command are empty, its
// format version 0, and DIASTAT 0 ends no repetition.
TEST_F(TqDatabaseImplStateTest, ADrawingWithoutADocumentHasNoCommandState)
{
    const CTqDatabasePtr pSide = NewDatabase();
    auto* pSideDb = static_cast<CTqDatabaseImpl*>(pSide.get());
    pSideDb->GetFileData()->SetFileType(CTqFileData::kDxf);
    pSideDb->GetFileData()->SetDwgVersion(27);
    Type(L"OUTER\n");
    QDialog dialog;
    dialog.open();
    EXPECT_EQ(Read(m_pDb).active, 8) << "the document's own drawing sees the dialog";
    const CommandState state = Read(pSideDb);
    dialog.close();
    EXPECT_EQ(state.active, 0);
    EXPECT_EQ(state.names, QString());
    EXPECT_EQ(pSide->getSysVar(L"PREVCMD")->getString(), OdString());
    EXPECT_EQ(pSideDb->getOPENFORMATVERSION(), 0);
    m_pDocument->EnableMultipleMode(true);
    EXPECT_TRUE(pSideDb->setDIASTAT(0));
    EXPECT_TRUE(m_pDocument->IsMultipleActive()) << "another drawing's dialog";
}

// Bit 1 of UNDOCTL is the drawing's undo recording and bit 8 an open undo
// group, whatever was stored; a set switches recording by bit 1 even when
// the value stays, which then announces nothing.
TEST_F(TqDatabaseImplStateTest, UndoControlReadsAndSwitchesTheDrawingsUndo)
{
    const auto byName = [this] { return m_pDb->getSysVar(L"UNDOCTL")->getInt16(); };
    ASSERT_FALSE(m_pDb->isUndoBlockStarted());
    EXPECT_EQ(byName(), 53);

    EXPECT_TRUE(m_pDb->setUNDOCTL(52));
    EXPECT_TRUE(m_pDb->isUndoRecordingDisabled());
    EXPECT_EQ(byName(), 52);
    EXPECT_EQ(m_notices.m_log, QStringList({"will UNDOCTL", "did UNDOCTL"}));

    // Recording switched back on behind the variable's back: it reads so,
    // and setting the stored value again switches it off, quietly.
    m_pDb->disableUndoRecording(false);
    EXPECT_EQ(byName(), 53) << "the stored 52 with recording on";
    m_notices.m_log.clear();
    EXPECT_TRUE(m_pDb->setUNDOCTL(52));
    EXPECT_TRUE(m_pDb->isUndoRecordingDisabled());
    EXPECT_EQ(byName(), 52);
    EXPECT_TRUE(m_notices.m_log.isEmpty());

    // Bit 8 reads whether a group is open, whatever is stored: the change
    // itself opens one with its record, and the next boundary closes it.
    EXPECT_TRUE(m_pDb->setUNDOCTL(1 + 8 + 4));
    EXPECT_FALSE(m_pDb->isUndoRecordingDisabled());
    ASSERT_TRUE(m_pDb->isUndoBlockStarted());
    EXPECT_EQ(byName(), 1 + 8 + 4);
    m_pDb->startUndoRecord();
    ASSERT_FALSE(m_pDb->isUndoBlockStarted());
    EXPECT_EQ(byName(), 1 + 4) << "a stored 8 without a group";
    EXPECT_TRUE(m_pDb->setUNDOCTL(1 + 4));
    ASSERT_TRUE(m_pDb->isUndoBlockStarted());
    EXPECT_EQ(m_pDb->getUNDOCTL(), 1 + 8 + 4) << "an open group without a stored 8";
}

// DIASTAT 0 (a dialog cancelled) ends the document's repetition, also when
// it was 0 already and nothing is announced; another value leaves it.
TEST_F(TqDatabaseImplStateTest, DialogStatusZeroEndsMultipleMode)
{
    OdResBufPtr pChain = OdResBuf::newRb(OdResBuf::kRtString);
    pChain->setString(L"OUTER");
    m_pDocument->EnableMultipleMode(true, pChain);

    EXPECT_TRUE(m_pDb->setDIASTAT(1));
    EXPECT_TRUE(m_pDocument->IsMultipleActive());
    EXPECT_EQ(m_notices.m_log, QStringList({"will DIASTAT", "did DIASTAT"}));

    EXPECT_TRUE(m_pDb->setDIASTAT(0));
    EXPECT_FALSE(m_pDocument->IsMultipleActive());
    EXPECT_TRUE(m_pDocument->GetRepeatChain().isNull());

    m_pDocument->EnableMultipleMode(true, pChain);
    m_notices.m_log.clear();
    EXPECT_TRUE(m_pDb->setDIASTAT(0));
    EXPECT_FALSE(m_pDocument->IsMultipleActive()) << "already 0";
    EXPECT_TRUE(m_notices.m_log.isEmpty());
    EXPECT_EQ(m_pDb->getSysVar(L"DIASTAT")->getInt16(), 0);
}

// DBMOD and ERRNO take any value, negative ones too, and tell nobody: no
// notice, no database reactor, no undo record.
TEST_F(TqDatabaseImplStateTest, ModifiedAndErrorNumberAreStoredQuietly)
{
    class CTqCountingReactor : public CTqDatabaseReactor
    {
    public:
        void headerSysVarWillChange(const OdDbDatabase*, const OdString&) override { ++m_n; }
        void headerSysVarChanged(const OdDbDatabase*, const OdString&) override { ++m_n; }
        int m_n = 0;
    };
    OdStaticRxObject<CTqCountingReactor> reactor;
    const CTqDatabasePtr pDb = NewDatabase();
    pDb->addReactor(&reactor);
    const auto removeReactor = qScopeGuard([&] { pDb->removeReactor(&reactor); });
    pDb->startUndoRecord();
    ASSERT_FALSE(pDb->hasUndo());

    struct Row
    {
        const OdChar* name;
        bool (CTqDatabase::*set)(short);
        short (CTqDatabase::*get)() const;
    };
    const Row rows[] = {
        {L"DBMOD", &CTqDatabase::setDBMOD, &CTqDatabase::getDBMOD},
        {L"ERRNO", &CTqDatabase::setERRNO, &CTqDatabase::getERRNO},
    };
    for (const Row& row : rows) {
        for (const short value : {short(-7), short(-32768), short(91), short(0)}) {
            SCOPED_TRACE(testing::Message() << QString::fromWCharArray(row.name).toStdString()
                                            << ' ' << value);
            EXPECT_TRUE((pDb.get()->*row.set)(value));
            EXPECT_EQ((pDb.get()->*row.get)(), value);
            EXPECT_EQ(pDb->getSysVar(row.name)->getInt16(), value);
        }
    }
    EXPECT_TRUE(m_notices.m_log.isEmpty()) << m_notices.m_log.join('|').toStdString();
    EXPECT_EQ(reactor.m_n, 0);
    EXPECT_FALSE(pDb->hasUndo());

    // Against an ordinary variable of the same drawing, which is heard and
    // recorded.
    EXPECT_TRUE(pDb->setCIRCLERAD(1.0));
    EXPECT_EQ(reactor.m_n, 2);
    EXPECT_TRUE(pDb->hasUndo());
}

// A new drawing is untitled and its prefix is the profile's first drawings
// folder; once saved it is titled, named after its file, and its prefix is
// the file's folder, links resolved, with one separator at the end.
TEST_F(TqDatabaseImplStateTest, FileVariablesFollowTheDrawingsFile)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("drawings/first")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("real/plans")));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("real")),
                            folder.filePath(QStringLiteral("linked"))));
    const QString canonicalRoot = QFileInfo(folder.path()).canonicalFilePath();
    CTqFakeFileLocationsProfiles profiles;
    profiles.Files().SetDrawingsPath(
        {CTqString(folder.filePath(QStringLiteral("drawings/first/"))),
         CTqString(folder.filePath(QStringLiteral("real/")))});
    m_hub.m_pProfileManager = &profiles;
    const auto restore = qScopeGuard([this] { m_hub.m_pProfileManager = nullptr; });
    CTqFileLockManager::Instance()->initialize();
    const auto stopLocks = qScopeGuard([] { CTqFileLockManager::Instance()->uninitialize(); });

    CTqDocumentImpl* pNew = m_pManager->NewDocument(CTqString(), 1, OdString(), CTqString());
    ASSERT_NE(pNew, nullptr);
    const CTqDocument* pBase = pNew;
    auto* pDb = static_cast<CTqDatabaseImpl*>(pBase->baseDatabase());
    const auto text = [pDb](const OdChar* name) {
        return pDb->getSysVar(name)->getString().toQString();
    };
    EXPECT_EQ(pDb->getSysVar(L"DWGTITLED")->getInt16(), 0);
    EXPECT_EQ(text(L"DWGPREFIX"), canonicalRoot + QStringLiteral("/drawings/first/"));
    const QString newName = pDb->GetFileData()->GetFileName().toQString();
    EXPECT_EQ(text(L"DWGNAME"), QFileInfo(newName).fileName());

    CTqFileData target(CTqString(folder.filePath(QStringLiteral("linked/plans/plan.dxf"))));
    target.SetFileType(CTqFileData::kDxf);
    ASSERT_TRUE(pDb->SaveFile(&target, true));
    EXPECT_NE(pDb->getSysVar(L"DWGTITLED")->getInt16(), 0);
    EXPECT_TRUE(pDb->getDWGTITLED());
    EXPECT_EQ(text(L"DWGPREFIX"), canonicalRoot + QStringLiteral("/real/plans/"));
    EXPECT_EQ(text(L"DWGNAME"), QStringLiteral("plan.dxf"));

    // Neither the drawing's folder nor a drawings folder exists.
    ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("real"))).removeRecursively());
    ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("drawings"))).removeRecursively());
    EXPECT_EQ(text(L"DWGPREFIX"), QString());
    EXPECT_EQ(text(L"DWGNAME"), QStringLiteral("plan.dxf"));
}

// A drawing of the program's own format reports its native version, any
// other its DWG version.
TEST_F(TqDatabaseImplStateTest, OpenFormatVersionFollowsTheFileType)
{
    struct Row
    {
        int fileType;
        short expected;
    };
    const Row rows[] = {
        {CTqFileData::kNative, 7}, {CTqFileData::kDrawing, 33}, {CTqFileData::kDxf, 33}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fileType);
        CTqFileData data(CTqString(L"/plans/plan.dwg"));
        data.SetFileType(row.fileType);
        data.SetNativeVersion(7);
        data.SetDwgVersion(33);
        m_pDb->SetFileData(data);
        EXPECT_EQ(m_pDb->getOPENFORMATVERSION(), row.expected);
        EXPECT_EQ(m_pDb->getSysVar(L"OPENFORMATVERSION")->getInt16(), row.expected);
    }
}

namespace {

// A kit that cannot tell a grid or snap state for the drawing.
OdResBufPtr failingKitGetter(const OdDbDatabase*)
{
    throw OdError(eNotApplicable, OdString(L"no viewport"));
}

} // namespace

// GRIDMODE and SNAPMODE are the kit's values; where the kit raises an error
// they read as off instead.
TEST_F(TqDatabaseImplStateTest, GridAndSnapReadOffWhereTheKitCannotTell)
{
    m_pDb->setGRIDMODE(true);
    m_pDb->setSNAPMODE(true);
    EXPECT_TRUE(m_pDb->getSysVar(L"GRIDMODE")->getBool());
    EXPECT_TRUE(m_pDb->getSNAPMODE());

    auto& gridGetter = CTqQuasiVariable<4486, bool>::s_oldGetFn;
    auto& snapGetter = CTqQuasiVariable<4496, bool>::s_oldGetFn;
    const OdSysVarInfo::GetFn kitGrid = gridGetter;
    const OdSysVarInfo::GetFn kitSnap = snapGetter;
    const auto restore = qScopeGuard([&] {
        gridGetter = kitGrid;
        snapGetter = kitSnap;
    });
    gridGetter = &failingKitGetter;
    snapGetter = &failingKitGetter;
    EXPECT_FALSE(m_pDb->getGRIDMODE());
    EXPECT_FALSE(m_pDb->getSysVar(L"GRIDMODE")->getBool());
    EXPECT_FALSE(m_pDb->getSNAPMODE());
    EXPECT_FALSE(m_pDb->getSysVar(L"SNAPMODE")->getBool());
}

// LOGFILENAME is "history.txt" in the profile's log folder, the same for
// every drawing. Without a log folder (or a profile) it is empty, never a
// file at the root of the file system, and the document saves no history
// when it closes.
TEST_F(TqDatabaseImplStateTest, LogFileNameNeedsALogFolder)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const CTqDatabasePtr pSide = NewDatabase();
    EXPECT_EQ(m_pDb->getLOGFILENAME(), OdString()) << "no profile";

    CTqFakeFileLocationsProfiles profiles;
    m_hub.m_pProfileManager = &profiles;
    const auto restore = qScopeGuard([this] { m_hub.m_pProfileManager = nullptr; });
    const QString expected = folder.filePath(QStringLiteral("history.txt"));
    for (const QString& logFolder : {folder.path(), folder.path() + QLatin1Char('/')}) {
        SCOPED_TRACE(logFolder.toStdString());
        profiles.Files().SetLogFilePath(CTqString(logFolder));
        EXPECT_EQ(m_pDb->getLOGFILENAME().toQString(), expected);
        EXPECT_EQ(m_pDb->getSysVar(L"LOGFILENAME")->getString().toQString(), expected);
        EXPECT_EQ(pSide->getLOGFILENAME().toQString(), expected);
    }

    profiles.Files().SetLogFilePath(CTqString());
    EXPECT_EQ(m_pDb->getLOGFILENAME(), OdString());
    EXPECT_EQ(m_pDb->getSysVar(L"LOGFILENAME")->getString(), OdString());
}
