#include "support/TqCommandsFixture.h"
#include "support/TestFolder.h"
#include "support/TqDrawingParts.h"

#include <app/TqApplication.h>
#include <app/TqEditorReactorImpl.h>
#include <app/TqEventFilter.h>
#include <input/TqMainSelectionSet.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqUtils.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDgnDefinition.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbObjectReactor.h>
#include <kit/OdDbProxyEntity.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxThreadPoolService.h>
#include <kit/OdStaticRxObject.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The status bar's part of the editor reactor's work, written down as
// "<operation> <values>".
class CTqRecordingStatusBar : public CTqStatusBar
{
public:
    CTqString GetText(bool) const override { return CTqString(); }
    void SetText(const CTqString&, bool) override {}
    QWidget* GetQWidget() override { return nullptr; }
    void StartProgressor(const CTqString&) override {}
    void MeterProgress(double) override {}
    void StopProgressor() override {}
    void OnORTHOButton(bool) override {}

    void OnOSNAPChanged(bool bOn, bool bAnySet) override
    {
        m_calls << QStringLiteral("OSNAP %1 %2").arg(bOn).arg(bAnySet);
    }
    void OnORTHOChanged(bool bOn) override { m_calls << QStringLiteral("ORTHO %1").arg(bOn); }
    void OnPOLARChanged(bool bOn) override { m_calls << QStringLiteral("POLAR %1").arg(bOn); }
    void OnENTTRACKChanged(bool bOn) override
    {
        m_calls << QStringLiteral("ENTTRACK %1").arg(bOn);
    }
    void OnDYNChanged(bool bOn) override { m_calls << QStringLiteral("DYN %1").arg(bOn); }
    void sysVarChanged(OdDbDatabase*, const CTqString& name) override
    {
        m_calls << QStringLiteral("variable ") + name.toQString();
    }

    QStringList m_calls;
};

class CTqStatusBarFrame : public CTqMainFrame
{
public:
    CTqStatusBar* GetStatusBar() override { return &m_statusBar; }
    QWidget* GetQWidget() override { return nullptr; }

    CTqRecordingStatusBar m_statusBar;
};

// Stands for the main window: keeps the program's custom events posted to
// it, with their documents. It looks at them ahead of the application's
// event filter (a filter installed later goes first), which would hand
// them on to the input engine.
class CTqEventLog : public QWidget
{
public:
    CTqEventLog()
    {
        CTqApplication::GetTqEventFilter()->Install();
        QCoreApplication::instance()->installEventFilter(this);
    }

    struct Entry
    {
        int type;
        CTqDocument* pDocument;
        bool operator==(const Entry& other) const
        {
            return type == other.type && pDocument == other.pDocument;
        }
    };

    // The events posted so far, delivered now and forgotten.
    std::vector<Entry> Take()
    {
        QCoreApplication::sendPostedEvents(this);
        std::vector<Entry> entries;
        entries.swap(m_entries);
        return entries;
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched != this)
            return false;
        if (auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent)) {
            m_entries.push_back({pCustom->type(), pCustom->GetDocument()});
            return true;
        }
        return false;
    }

private:
    std::vector<Entry> m_entries;
};

void PrintTo(const CTqEventLog::Entry& entry, std::ostream* pOut)
{
    *pOut << "{" << entry.type << ", " << entry.pDocument << "}";
}

OdDbObjectId AddLine(OdDbDatabase* pDb)
{
    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    return pSpace->appendOdDbEntity(OdDbLine::createObject().get());
}

// Counts the changes announced for the objects it watches.
class CTqChangeCounter : public OdDbObjectReactor
{
public:
    void openedForModify(const OdDbObject*) override { ++m_nChanges; }
    int m_nChanges = 0;
};

OdDbDatabase* DrawingOf(const CTqDocument* pDocument)
{
    return pDocument->baseDatabase();
}

short OrthoMode(OdDbDatabase* pDb)
{
    return pDb->getSysVar(OD_T("ORTHOMODE"))->getInt16();
}

void SetOrthoMode(OdDbDatabase* pDb, short value)
{
    const OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(value);
    pDb->setSysVar(OD_T("ORTHOMODE"), pValue.get());
}

// A translation catalogue as Qt writes it, holding one (empty) message
// block: enough for a translator that loaded it to be no longer empty.
QByteArray MinimalCatalogue()
{
    static const unsigned char kBytes[] = {
        0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95, 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1,
        0xBD, 0xDD,                           // the catalogue's signature
        0x69, 0x00, 0x00, 0x00, 0x01, 0x01,   // messages: one end mark
    };
    return QByteArray(reinterpret_cast<const char*>(kBytes), sizeof(kBytes));
}

} // namespace

// One open, active drawing with the test commands; the reactor under test
// (not added to the editor: each test tells it what happened), a main
// window that logs the events posted to it, and a main frame whose status
// bar writes down what it hears.
class TqEditorReactorImplTest : public TqCommandsFixture
{
protected:
    void SetUp() override
    {
        TqCommandsFixture::SetUp();
        m_hub.m_pMainFrame = &m_frame;
        SetTqMainWindow(&m_mainWindow);
    }

    void TearDown() override
    {
        SetTqMainWindow(nullptr);
        m_hub.m_pMainFrame = nullptr;
        TqCommandsFixture::TearDown();
    }

    CTqDatabase* Drawing() const { return dynamic_cast<CTqDatabase*>(DrawingOf(m_pDocument)); }
    CTqDisplayDeviceImpl* Display() const { return m_pDocument->GetTqDisplayDevice(); }
    CTqInputPointManagerImpl* Input() const { return m_pDocument->GetTqInputPointManager(); }
    QStringList& StatusBarCalls() { return m_frame.m_statusBar.m_calls; }

    OdStaticRxObject<CTqEditorReactorImpl> m_reactor;
    CTqStatusBarFrame m_frame;
    CTqEventLog m_mainWindow;
};

TEST_F(TqEditorReactorImplTest, OrthoAndPolarTrackingNeverStayOnTogetherInAnyDrawing)
{
    CTqDocument* pOther = Open(false);
    ASSERT_NE(pOther, m_pDocument);
    CTqHostAppServices* pHost = m_hub.GetHostAppServices();

    pHost->setDYNASNAP(16);
    SetOrthoMode(Drawing(), 1);
    SetOrthoMode(DrawingOf(pOther), 1);
    m_mainWindow.Take();
    StatusBarCalls().clear();

    // Polar tracking switched on: ortho goes off in both drawings.
    pHost->setDYNASNAP(16 | 8);
    m_reactor.sysVarChanged(nullptr, OD_T("DYNASNAP"));
    EXPECT_EQ(OrthoMode(Drawing()), 0);
    EXPECT_EQ(OrthoMode(DrawingOf(pOther)), 0) << "the inactive drawing too";
    EXPECT_FALSE(Input()->IsOrthoCalculationEnabled());
    EXPECT_TRUE(Input()->IsOtrackCalculationEnabled());
    EXPECT_EQ(StatusBarCalls(), QStringList({"POLAR 1", "ENTTRACK 1", "variable DYNASNAP"}));

    // Ortho switched on in the inactive drawing: polar tracking goes off,
    // object-snap tracking stays, and that drawing's input hears of it.
    StatusBarCalls().clear();
    SetOrthoMode(DrawingOf(pOther), 1);
    m_reactor.sysVarChanged(DrawingOf(pOther), OD_T("ORTHOMODE"));
    EXPECT_EQ(pHost->getDYNASNAP(), 16);
    EXPECT_TRUE(Input()->IsOrthoCalculationEnabled());
    EXPECT_EQ(StatusBarCalls(), QStringList({"ORTHO 1", "variable ORTHOMODE"}));
    const std::vector<CTqEventLog::Entry> events = m_mainWindow.Take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(),
              (CTqEventLog::Entry{CTqCustomEvent::kOrthoModeChanged, pOther}));
}

TEST_F(TqEditorReactorImplTest, StatusBarAndInputFollowObjectSnapAndDynamicInput)
{
    CTqHostAppServices* pHost = m_hub.GetHostAppServices();
    const int off = CTqUtils::ConvertToOSMODE(15);
    struct Row
    {
        short osmode;
        const char* heard;
    };
    const Row rows[] = {
        {0, "OSNAP 0 0"},
        {37, "OSNAP 1 1"},
        {static_cast<short>(37 | off), "OSNAP 0 1"},   // snaps set but switched off
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.osmode);
        StatusBarCalls().clear();
        pHost->setOSMODE(row.osmode);
        m_reactor.sysVarChanged(nullptr, OD_T("OSMODE"));
        EXPECT_EQ(StatusBarCalls(), QStringList({row.heard, "variable OSMODE"}));
        EXPECT_EQ(Input()->GetCurrentOSMODE(), row.osmode);
    }

    StatusBarCalls().clear();
    pHost->setDYNMODE(-2);
    m_reactor.sysVarChanged(nullptr, OD_T("DYNMODE"));
    pHost->setDYNMODE(2);
    m_reactor.sysVarChanged(nullptr, OD_T("DYNMODE"));
    EXPECT_EQ(StatusBarCalls(),
              QStringList({"DYN 0", "variable DYNMODE", "DYN 1", "variable DYNMODE"}));

    // Names are compared as registered: another spelling runs no handler,
    // and without a main window the status bar hears nothing at all.
    StatusBarCalls().clear();
    pHost->setOSMODE(0);
    m_reactor.sysVarChanged(nullptr, OD_T("osmode"));
    EXPECT_EQ(StatusBarCalls(), QStringList({"variable osmode"}));
    EXPECT_EQ(Input()->GetCurrentOSMODE(), 37 | off);
    SetTqMainWindow(nullptr);
    m_reactor.sysVarChanged(nullptr, OD_T("DYNMODE"));
    EXPECT_EQ(StatusBarCalls(), QStringList({"variable osmode", "DYN 1"}));
}

TEST_F(TqEditorReactorImplTest, UndoRecordIsNamedAfterTheTypedVariableOrTheCommand)
{
    struct Row
    {
        const OdChar* token;
        const OdChar* command;
        const char* record;
    };
    const Row rows[] = {
        {OD_T("'ORTHOMODE "), OD_T("SETVAR"), "ORTHOMODE"},
        {OD_T("_ORTHOMODE\n"), OD_T("SETVAR"), "ORTHOMODE"},
        {OD_T("'_.ORTHOMODE "), OD_T("SETVAR"), "ORTHOMODE"},
        {OD_T(".ORTHOMODE\n"), OD_T("SETVAR"), "ORTHOMODE"},
        {OD_T("CIRCLE "), OD_T("CIRCLE"), "KREIS"},   // the local name
        {OD_T("_CIRCLE\n"), OD_T("CIRCLE"), "KREIS"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CTqString(row.token).toQString().toStdString());
        TqStartUndoRecord(Drawing(), CTqString(L"BEFORE"));
        const CTqCommandToken token = Token(row.token);
        m_pDocument->PushToken(token);
        m_reactor.commandWillStart(Command(row.command).get(), m_pDocument);
        m_pDocument->PopToken();
        EXPECT_EQ(TqLastUndoCommandName(Drawing()).toQString(), QString(row.record));
    }
}

TEST_F(TqEditorReactorImplTest, NoUndoRecordInsideATransparentCommandOrForAMarkedCommand)
{
    AddCommand(kGroup, L"NOUNDO", L"NOUNDO", CTqEditorReactorImpl::kNoUndoMarker);

    TqStartUndoRecord(Drawing(), CTqString(L"BEFORE"));
    m_pDocument->PushToken(Token(L"LINE "));
    m_pDocument->PushToken(Token(L"'ZOOM "));
    m_reactor.commandWillStart(Command(L"ZOOM").get(), m_pDocument);
    EXPECT_EQ(TqLastUndoCommandName(Drawing()).toQString(), QString("BEFORE"));
    m_pDocument->PopToken();
    m_pDocument->PopToken();

    m_pDocument->PushToken(Token(L"NOUNDO "));
    m_reactor.commandWillStart(Command(L"NOUNDO").get(), m_pDocument);
    EXPECT_EQ(TqLastUndoCommandName(Drawing()).toQString(), QString("BEFORE"));
    m_pDocument->PopToken();

    // The same command alone opens its record: the marks above made the
    // difference.
    m_pDocument->PushToken(Token(L"ZOOM "));
    m_reactor.commandWillStart(Command(L"ZOOM").get(), m_pDocument);
    EXPECT_EQ(TqLastUndoCommandName(Drawing()).toQString(), QString("ZOOM"));
    m_pDocument->PopToken();
}

TEST_F(TqEditorReactorImplTest, ProgramSentCommandDropsAPickfirstSetItCannotUse)
{
    AddCommand(kGroup, L"PICKER", L"PICKER", CTqEditorReactorImpl::kUsesPickfirstSet);
    const OdDbObjectId line = AddLine(Drawing());
    CTqMainSelectionSet* pSelection = m_pDocument->GetTqMainSelectionSet();
    ASSERT_NE(pSelection, nullptr);

    struct Row
    {
        const char* why;
        bool bSentByProgram;   // the send suppressed the system's output
        unsigned depth;
        bool bLISP;
        const OdChar* command;
        bool bCleared;
    };
    const Row rows[] = {
        {"a command the program sent", true, 1, false, L"LINE", true},
        {"a command the user typed", false, 1, false, L"LINE", false},
        {"a command that takes the pickfirst set", true, 1, false, L"PICKER", false},
        {"a command inside another one", true, 2, false, L"LINE", false},
        {"three deep without LISP", true, 3, false, L"LINE", false},
        {"three deep inside LISP", true, 3, true, L"LINE", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        pSelection->Clear();
        ASSERT_TRUE(pSelection->Append(line, false));
        m_pParser->SuppressSystemOutput(row.bSentByProgram);
        for (unsigned level = 1; level < row.depth; ++level)
            m_pDocument->PushToken(Token(L"ZOOM "));
        m_pDocument->PushToken(Token(CTqString(CTqString(row.command).toQString() + QLatin1Char(' '))));
        m_pDocument->SetLISPActive(row.bLISP);

        m_reactor.commandWillStart(Command(row.command).get(), m_pDocument);
        EXPECT_EQ(pSelection->IsEmpty(), row.bCleared);

        m_pDocument->SetLISPActive(false);
        for (unsigned level = 0; level < row.depth; ++level)
            m_pDocument->PopToken();
    }
}

TEST_F(TqEditorReactorImplTest, CommandEndsReachTheInputEngineOutsideLISPAndScripts)
{
    using Entry = CTqEventLog::Entry;
    const OdEdCommandPtr pLine = Command(L"LINE");
    struct Row
    {
        const char* why;
        bool bLISP;
        bool bScript;
    };
    const Row rows[] = {
        {"at the command line", false, false},
        {"inside a LISP expression", true, false},
        {"inside a script", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_pDocument->SetLISPActive(row.bLISP);
        m_pDocument->GetTqScriptEngine()->SetActive(row.bScript);
        const int endsBefore = Display()->GetEndOfCommandCount();

        m_reactor.commandEnded(pLine.get(), m_pDocument);
        m_reactor.commandCancelled(pLine.get(), m_pDocument);

        EXPECT_EQ(Display()->GetEndOfCommandCount(), endsBefore + 1)
            << "the display finishes every command";
        const bool bQuiet = row.bLISP || row.bScript;
        const std::vector<Entry> expected =
            bQuiet ? std::vector<Entry>{}
                   : std::vector<Entry>{{CTqCustomEvent::kCommandEnded, m_pDocument},
                                        {CTqCustomEvent::kCommandCancelled, m_pDocument}};
        EXPECT_EQ(m_mainWindow.Take(), expected);
    }
    m_pDocument->SetLISPActive(false);
    m_pDocument->GetTqScriptEngine()->SetActive(false);

    // The idle cursor's selection leaves the display's end-of-command work
    // alone; everything else about its end is a command's.
    AddCommand(kGroup, L"._MAINSELECT", L"MAINSELECT");
    const int endsBefore = Display()->GetEndOfCommandCount();
    m_reactor.commandEnded(Command(L"._MAINSELECT").get(), m_pDocument);
    EXPECT_EQ(Display()->GetEndOfCommandCount(), endsBefore);
    EXPECT_EQ(m_mainWindow.Take(),
              (std::vector<Entry>{{CTqCustomEvent::kCommandEnded, m_pDocument}}));

    // A modeless dialog's work ends like a command, name or not.
    m_reactor.modelessOperationWillStart(OD_T("_MAINSELECT"));
    EXPECT_TRUE(m_pDocument->IsInsideModelessOperation());
    m_reactor.modelessOperationEnded(OD_T("_MAINSELECT"));
    EXPECT_FALSE(m_pDocument->IsInsideModelessOperation());
    EXPECT_EQ(Display()->GetEndOfCommandCount(), endsBefore + 1);
    EXPECT_EQ(m_mainWindow.Take(),
              (std::vector<Entry>{{CTqCustomEvent::kCommandEnded, m_pDocument}}));
}

TEST_F(TqEditorReactorImplTest, FailedCommandIsReportedOnTheCommandLine)
{
    m_hub.m_output.clear();
    m_reactor.commandFailed(Command(L"LINE").get(), m_pDocument);
    ASSERT_EQ(m_hub.m_output.size(), 1u);
    EXPECT_EQ(m_hub.m_output[0].text, CTqUtils::getBaseString(3).toQString());
    EXPECT_FALSE(m_hub.m_output[0].text.isEmpty());
    EXPECT_TRUE(m_hub.m_output[0].bLine);
    EXPECT_EQ(m_hub.m_output[0].pDocument, nullptr);
}

TEST_F(TqEditorReactorImplTest, DisplayVariablesRedrawTheActiveDrawingInFull)
{
    struct Row
    {
        const OdChar* name;
        int invalidations;
    };
    const Row rows[] = {
        {OD_T("TRANSPARENCYDISPLAY"), 1}, {OD_T("LAYLOCKFADECTL"), 1},
        {OD_T("OLEHIDE"), 1},            {OD_T("XFADECTL"), 1},
        {OD_T("XDWGFADECTL"), 1},         {OD_T("FIELDDISPLAY"), 1},
        {OD_T("xfadectl"), 0},            {OD_T("GRIDMODE"), 0},
    };
    CTqGsModelImpl* pModel = TqGsModelOf(Drawing());
    ASSERT_NE(pModel, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(CTqString(row.name).toQString().toStdString());
        const int before = Display()->GetInvalidationCount();
        m_reactor.sysVarChanged(Drawing(), row.name);
        EXPECT_EQ(Display()->GetInvalidationCount(), before + row.invalidations);
    }
    EXPECT_EQ(pModel->GetFieldDisplayChangeCount(), 1);
    EXPECT_EQ(pModel->GetLastFieldDisplayView(), Display()->GetActiveView());
}

TEST_F(TqEditorReactorImplTest, DgnFrameChangeMarksEveryDgnUnderlayChanged)
{
    OdDbDatabase* pDb = Drawing();
    // Without definitions nothing is looked at, and nothing fails.
    m_reactor.sysVarChanged(pDb, OD_T("DGNFRAME"));

    const OdDbBlockTableRecordPtr pSpace =
        OdDbBlockTableRecord::cast(pDb->getModelSpaceId().openObject(OdDb::kForWrite).get());
    const OdSmartPtr<OdDbProxyEntity> pUnderlay = OdDbProxyEntity::createObject();
    const OdDbObjectId underlayId = pSpace->appendOdDbEntity(pUnderlay.get());
    pUnderlay->setOriginal(OD_T("DGNUNDERLAY"), {});
    const OdDbObjectId lineId = AddLine(pDb);

    const OdDbDictionaryPtr pNamedObjects = OdDbDictionary::cast(
        pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
    const OdDbDictionaryPtr pDefinitions = OdDbDictionary::createObject();
    pNamedObjects->setAt(OdDbUnderlayDefinition::dictionaryKey(OdDbDgnDefinition::desc()),
                         pDefinitions.get());
    const OdDbDgnDefinitionPtr pDefinition = OdDbDgnDefinition::createObject();
    pDefinitions->setAt(OD_T("Plan - Default"), pDefinition.get());
    pDefinition->addPersistentReactor(underlayId);
    pDefinition->addPersistentReactor(lineId);   // not an underlay: left alone

    OdStaticRxObject<CTqChangeCounter> underlayChanges;
    OdStaticRxObject<CTqChangeCounter> lineChanges;
    underlayId.openObject(OdDb::kForRead)->addReactor(&underlayChanges);
    lineId.openObject(OdDb::kForRead)->addReactor(&lineChanges);

    m_reactor.sysVarChanged(pDb, OD_T("DGNFRAME"));
    EXPECT_EQ(underlayChanges.m_nChanges, 1);
    EXPECT_EQ(lineChanges.m_nChanges, 0);

    underlayId.openObject(OdDb::kForRead)->removeReactor(&underlayChanges);
    lineId.openObject(OdDb::kForRead)->removeReactor(&lineChanges);
}

TEST_F(TqEditorReactorImplTest, MultiThreadingSwitchedOnConfiguresTheThreadPool)
{
    const OdRxModulePtr pModule = odrxDynamicLinker()->loadModule(OD_T("ThreadPool"), true);
    auto* pPool = dynamic_cast<OdRxThreadPoolService*>(pModule.get());
    if (!pPool)
        GTEST_SKIP() << "the kit has no thread pool";
    CTqHostAppServices* pHost = m_hub.GetHostAppServices();
    const int before = pPool->configureCount();

    pHost->setMtMode(2);
    m_reactor.sysVarChanged(nullptr, OD_T("MtMode"));
    EXPECT_EQ(pPool->configureCount(), before) << "bit 1 is off";
    pHost->setMtMode(1);
    m_reactor.sysVarChanged(nullptr, OD_T("MtMode"));
    EXPECT_EQ(pPool->configureCount(), before + 1);
    pHost->setMtMode(0);
}

TEST_F(TqEditorReactorImplTest, NestedAttachesKeepTheOutermostRootUntilTheLastEnds)
{
    CTqDocument* pOther = Open(false);
    OdDbDatabase* pRoot = Drawing();
    OdDbDatabase* pNested = DrawingOf(pOther);

    m_reactor.beginAttach(pRoot, OD_T("a.dxf"), nullptr);
    m_reactor.beginAttach(pNested, OD_T("b.dxf"), nullptr);
    EXPECT_EQ(m_reactor.GetXrefRootDatabase(), Drawing());
    m_reactor.abortAttach(pNested);
    EXPECT_EQ(m_reactor.GetXrefRootDatabase(), Drawing()) << "one attach still runs";
    m_reactor.endAttach(pRoot);
    EXPECT_EQ(m_reactor.GetXrefRootDatabase(), nullptr);

    // An end without a begin does not unbalance the next attach.
    m_reactor.endAttach(pRoot);
    m_reactor.beginAttach(pNested, OD_T("b.dxf"), nullptr);
    EXPECT_EQ(m_reactor.GetXrefRootDatabase(), pNested);
    m_reactor.endAttach(pNested);
    EXPECT_EQ(m_reactor.GetXrefRootDatabase(), nullptr);
}

// The program's folder is "<test folder>/bin", so its messages live in
// "<test folder>/Resources/messages"; the languages are the test's own.
// Whatever a test installs is taken out again.
class TqEditorReactorTranslatorsTest : public TqEditorReactorImplTest
{
protected:
    void SetUp() override
    {
        TqEditorReactorImplTest::SetUp();
        m_savedLocale = QLocale();
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("bin")));
        SetApplicationDirPath(m_folder.filePath(QStringLiteral("bin")));
        CTqLanguageManager::Install(&m_languages);
    }

    void TearDown() override
    {
        CTqApplication::SetTranslators({});
        CTqLanguageManager::Install(nullptr);
        SetApplicationDirPath(QString());
        QLocale::setDefault(m_savedLocale);
        TqEditorReactorImplTest::TearDown();
    }

    QString Messages(const QString& sub = QString()) const
    {
        return m_folder.filePath(QStringLiteral("Resources/messages") + sub);
    }
    // Writes the catalogues into folder, made as needed.
    void WriteCatalogues(const QString& folder, const QStringList& names)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : names) {
            QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".qm"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(MinimalCatalogue());
        }
    }
    // Which of the installed translators loaded a catalogue, in order.
    static std::vector<bool> Loaded()
    {
        std::vector<bool> loaded;
        for (const QTranslator* pTranslator : CTqApplication::GetTranslators())
            loaded.push_back(!pTranslator->isEmpty());
        return loaded;
    }

    TestFolder m_folder;
    QLocale m_savedLocale;
    CTqLanguageManager m_languages{{
        {true, CTqString(L"System"), CTqString(L"/en")},
        {true, CTqString(L"Deutsch"), CTqString(L"/de")},
        {true, CTqString(L"English"), CTqString(L"/en")},
        {true, CTqString(L"Fran\u00E7ais"), CTqString(L"/fr")},
    }};
};

TEST_F(TqEditorReactorTranslatorsTest, EveryCatalogueGetsATranslatorEvenWhenMissing)
{
    WriteCatalogues(Messages(QStringLiteral("/de")), {"kernel", "gui", "appUi"});
    WriteCatalogues(Messages(), {"commands"});   // the fallback folder is not read

    CTqEditorReactorImpl::LoadTranslators(1);

    EXPECT_EQ(Loaded(), (std::vector<bool>{true, false, true, false, false, false, false, true}));
    EXPECT_EQ(QLocale().language(), QLocale::German);
}

TEST_F(TqEditorReactorTranslatorsTest, MissingLanguageFolderFallsBackToTheMessagesFolder)
{
    WriteCatalogues(Messages(), {"commands", "qt"});

    CTqEditorReactorImpl::LoadTranslators(3);

    EXPECT_EQ(Loaded(), (std::vector<bool>{false, true, false, false, true, false, false, false}));
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

TEST_F(TqEditorReactorTranslatorsTest, NoMessagesFolderChangesNoTranslator)
{
    auto* pKept = new QTranslator;
    CTqApplication::SetTranslators({pKept});

    CTqEditorReactorImpl::LoadTranslators(1);

    EXPECT_EQ(CTqApplication::GetTranslators(), std::vector<QTranslator*>{pKept});
}

TEST_F(TqEditorReactorTranslatorsTest, LanguageChangeLoadsTranslatorsOnlyBeforeTheMainWindow)
{
    WriteCatalogues(Messages(QStringLiteral("/de")), {"kernel"});
    auto* pKept = new QTranslator;
    CTqApplication::SetTranslators({pKept});
    m_hub.GetHostAppServices()->setLANGUAGE(1);

    m_reactor.sysVarChanged(nullptr, OD_T("LANGUAGE"));
    EXPECT_EQ(CTqApplication::GetTranslators(), std::vector<QTranslator*>{pKept})
        << "the running interface keeps its language";

    SetTqMainWindow(nullptr);
    m_reactor.sysVarChanged(nullptr, OD_T("LANGUAGE"));
    EXPECT_EQ(Loaded(), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    m_hub.GetHostAppServices()->setLANGUAGE(0);
}
