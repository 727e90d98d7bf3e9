#include "support/TestFolder.h"
#include "support/TqFailingSaveOpener.h"
#include "support/TqFakeOutputDevice.h"
#include "support/TqPrinters.h"
#include "support/TqProgramEditorReactor.h"
#include "support/TqProgramIO.h"
#include "support/TqSettingsFile.h"
#include "support/TqSettingsParts.h"
#include "support/TqTestModalAnswers.h"

#include "app/TqSystemServicesAssembly.h"
#include "mainwindow/TqStartupSwitches.h"
#include "services/TqRootExtensionImpl.h"
#include "services/TqHostAppServicesImpl.h"
#include "services/TqPreviewDialogImp.h"
#include "services/TqSystemServicesImpl.h"
#include "settings/TqTypedSettings.h"
#include "settings/TqUserVersions.h"

#include <commandsbase/TqLayoutControl.h>
#include <commandsbase/TqScaleList.h>
#include <commandsbase/TqSetVarValidator.h>
#include <export/TqPlPreviewEngine.h>
#include <export/TqPlotMain.h>
#include <export/TqPlotSettingsBase.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqLispHelperUtils.h>
#include <kernel/TqPlotSettingsManager.h>
#include <kernel/TqAbstractViewPE.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqEditor.h>
#include <kernel/TqIO.h>
#include <kernel/TqGeomUtilsImpl.h>
#include <kernel/TqModule.h>
#include <kernel/TqObjectManager.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSHXUtils.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTTFDatabase.h>
#include <kernel/TqUtils.h>
#include <kernel/TqView.h>
#include <kit/OdAbstractViewPE.h>
#include <kit/OdAssert.h>
#include <kit/OdDb3dSolid.h>
#include <kit/OdDbAbstractViewportData.h>
#include <kit/OdDbBlockReference.h>
#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbRasterImage.h>
#include <kit/OdDbSymbolTable.h>
#include <kit/OdDbMTextFragments.h>
#include <kit/OdDbViewport.h>
#include <kit/OdDgnUnderlayModule.h>
#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>
#include <kit/OdGsView.h>
#include <kit/OdRxClass.h>
#include <kit/OdRxDLinkerReactor.h>
#include <kit/OdRxDynamicLinker.h>
#include <kit/OdRxModuleRegistry.h>
#include <kit/OdRxOverrule.h>
#include <kit/OdTimeStamp.h>
#include <kit/OdWrFileBuf.h>
#include <kit/TqDbExtension.h>
#include <kit/TqRootExtension.h>
#include <renderbase/TqGLTiledTexture.h>
#include <renderbase/TqRenderBase.h>
#include <ui/TqFileDialog.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A hub whose host services a test can prepare (the variables the start
// reads) or make fail (a kit error in the middle of the start).
class TestHub : public CTqSystemServicesImpl
{
public:
    TestHub() : CTqSystemServicesImpl(TqMakeSystemServicesParts()) {}

    int m_nDebugMode2 = 0;
    bool m_bFailCreatingHostServices = false;
    short m_nRenderEngine = 0;           // what the start must replace
    int m_nTextureSizeMax = 2048;
    QString m_scaleListPath;
    // Signs up with the kit's linker as soon as the start has made it.
    OdRxDLinkerReactor* m_pLinkerWatch = nullptr;

protected:
    QString ScaleListPath() const override { return m_scaleListPath; }

    OdSmartPtr<CTqHostAppServicesImpl> CreateHostAppServices() override
    {
        if (m_pLinkerWatch)
            odrxDynamicLinker()->addReactor(m_pLinkerWatch);
        if (m_bFailCreatingHostServices)
            throw OdError(eNotImplementedYet, L"host services");
        OdSmartPtr<CTqHostAppServicesImpl> pServices =
            CTqSystemServicesImpl::CreateHostAppServices();
        pServices->setDEBUGMODE2(m_nDebugMode2);
        pServices->setRENDERENGINE(m_nRenderEngine);
        pServices->setOPENGLTEXTURESIZEMAX(m_nTextureSizeMax);
        return pServices;
    }
};

// Records what the editor tells it, one entry per notification.
class RecordingReactor : public OdEditorReactor
{
public:
    void sysVarWillChange(OdDbDatabase* pDb, const OdString& name) override
    {
        m_events.push_back(QStringLiteral("will %1%2").arg(name.toQString(), pDb ? "*" : ""));
    }
    void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override
    {
        m_events.push_back(QStringLiteral("changed %1%2").arg(name.toQString(), pDb ? "*" : ""));
    }
    void beginQuit() override
    {
        m_events << QStringLiteral("beginQuit");
        if (m_bVeto)
            throw OdEdCancel();
    }
    void quitAborted() override { m_events << QStringLiteral("quitAborted"); }
    void quitWillStart() override { m_events << QStringLiteral("quitWillStart"); }

    bool m_bVeto = false;
    QStringList m_events;
};

using RecordingReactorPtr = OdSmartPtr<RecordingReactor>;

RecordingReactorPtr newReactor(bool bVeto = false)
{
    RecordingReactorPtr pReactor = OdRxObjectImpl<RecordingReactor>::createObject();
    pReactor->m_bVeto = bVeto;
    return pReactor;
}

// Looks at the editor once the stop has unloaded "ExtCommands", which it
// does after putting the kit's own editor back.
class EditorAtExtCommandsUnload : public OdRxDLinkerReactor
{
public:
    void rxAppUnloaded(const OdString& moduleName) override
    {
        if (moduleName.toQString().compare(QLatin1String("ExtCommands"), Qt::CaseInsensitive))
            return;
        m_bSeen = true;
        const OdEditorImplPtr pEditor = odedEditor();
        m_bProgramEditor = pEditor && pEditor->isKindOf(CTqEditor::desc());
        m_bKeptReactor = pEditor && pEditor->hasReactor(m_pWatched);
        const OdEditorImplPtr pEvent = odrxEvent();
        m_bSameEventSource = pEvent.get() == pEditor.get();
    }

    const OdEditorReactor* m_pWatched = nullptr;
    bool m_bSeen = false;
    bool m_bProgramEditor = true;
    bool m_bKeptReactor = false;
    bool m_bSameEventSource = false;
};

// What the linker's log must show for a start and its stop with no resource
// module, no automation, one thread and the default PDF underlay: the start
// loads by its table, the stop unloads by its own list, and the kit's stop
// takes the modules the program keeps, newest first.
const char* const kGoldenStartAndStop[] = {
    "load ExtCommands",        "load TQGripPoints",     "load TQProperties",
    "load TqMechanical",       "load TQCurves",         "load TD_DynBlocks",
    "load TQEvalWatcher",      "load TqCIP",            "load TqCustomizableBlocks",
    "load TqConstraints",      "load TQCommands",       "load TD_3DSolidHistory",
    "load TQDimCommands",      "load DGNImport",        "load ArcText",
    "load ComUnix",            "load XtraTools",        "load LispExtension",
    "load TqStandards",        "load TqDesignResources", "load TqCenterline",
    "load AcDbPointCloudObj",  "load TqPointCloudHost", "load RxRasterServices",
    "load OdOleSsItemHandler", "load PdfModuleVI",      "load TD_DgnUnderlay",
    // UninitializeDWGDirect
    "unload TD_DgnUnderlay",   "unload PdfModuleVI",
    // OnDWGDirectUninitialized
    "unload OdOleSsItemHandler", "unload DGNImport",    "unload ArcText",
    "unload XtraTools",        "unload LispExtension",  "unload ComUnix",
    "unload TqStandards",      "unload TqDesignResources", "unload TqConstraints",
    "unload TqCustomizableBlocks", "unload TqCenterline", "unload TQGripPoints",
    "unload TQProperties",     "unload TQCurves",       "unload TD_DynBlocks",
    "unload TqCIP",            "unload TQEvalWatcher",  "unload TQCommands",
    "unload TQDimCommands",    "unload TD_3DSolidHistory", "unload ExtCommands",
    // odUninitialize
    "unload RxRasterServices", "unload TqPointCloudHost", "unload AcDbPointCloudObj",
    "unload TqMechanical",
};

QStringList goldenStartAndStop()
{
    QStringList lines;
    for (const char* line : kGoldenStartAndStop)
        lines << QString::fromLatin1(line);
    return lines;
}

QStringList linkerLog()
{
    QStringList lines;
    for (const OdString& line : odrxModuleRegistry().log())
        lines << line.toQString();
    return lines;
}

bool isLoaded(const OdString& name)
{
    OdRxDynamicLinker* pLinker = odrxDynamicLinker();
    return pLinker && !pLinker->getModule(name).isNull();
}

// Runs the event loop the way main enters it; the exit code it ends with,
// or -100 when nothing ended it.
int runEventLoop()
{
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &safety, [] { QCoreApplication::exit(-100); });
    safety.start(10000);
    const int code = QCoreApplication::exec();
    safety.stop();
    return code;
}

int s_nAsserts = 0;
void countAssert(const char* /*condition*/, const char* /*fileName*/, int /*lineNumber*/)
{
    ++s_nAsserts;
}

// A kit start and stop in this process, on a product whose resources and
// application folder the test controls. A test that fails half-way leaves
// nothing started for the next one.
class KitStartStop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.isValid());
        m_pPreviousResources = GetTqResources();
        SetApplicationDirPath(m_appDir.path());
        UseResources(false);
        m_hub.SetStartupSwitches(&m_switches);
        ASSERT_TRUE(m_userDir.isValid());
        m_hub.m_scaleListPath = m_userDir.filePath(QStringLiteral("26.0/Support/scalelist.xml"));
        // The start must not depend on the fonts of the machine it runs on.
        CTqTTFDatabase::instance().SetFamilySource([] { return QStringList{"Test Sans"}; });
        odrxModuleRegistry().clearLog();
    }

    void TearDown() override
    {
        while (m_hub.IsKitStarted())
            m_hub.UninitializeDWGDirect();
        SetTqResources(m_pPreviousResources);
        SetApplicationDirPath(QString());
        CTqTTFDatabase::instance().SetFamilySource({});
        CTqUtils::SetDynamicUcsEnabled(true);
        odrxModuleRegistry().clearAbsent();
        odrxModuleRegistry().clearLog();
    }

    void UseResources(bool bAutomation)
    {
        QFile file(m_appDir.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Product]\nName=Plandrel\n[Files]\nResourceModule=\n[Switches]\n");
        file.write(bAutomation ? "Automation=yes\n" : "Automation=no\n");
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(m_appDir.path());
        ASSERT_TRUE(m_pResources->LoadError().isEmpty())
            << m_pResources->LoadError().toStdString();
        SetTqResources(m_pResources.get());
    }

    void Start() { m_hub.InitializeDWGDirect(nullptr, nullptr, nullptr); }

    TestFolder m_appDir;
    TestFolder m_userDir;
    CTqResources* m_pPreviousResources = nullptr;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
    int m_argc = 1;
    CTqStartupSwitches m_switches{m_argc, nullptr, QStringList{QStringLiteral("Plandrel")}};
    TestHub m_hub;
};

TEST_F(KitStartStop, NormalStartRegistersTheProgramAndStopUndoesItInOrder)
{
    Start();

    ASSERT_TRUE(m_hub.IsKitStarted());
    EXPECT_EQ(GetTqSystemServices(), &m_hub);
    EXPECT_FALSE(m_hub.IsApplicationExiting());
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());

    // The program's editor stands in the kit's place for editor and events.
    const CTqEditorPtr pEditor = m_hub.GetEditor();
    ASSERT_FALSE(pEditor.isNull());
    EXPECT_EQ(odedEditor().get(), pEditor.get());
    EXPECT_EQ(odrxEvent().get(), pEditor.get());

    // The kit's switches and the program's classes, protocols and services.
    EXPECT_FALSE(oddbGetEnableMergeMTextFragments());
    EXPECT_EQ(odGetAssertFunc(), TqProgramAssertFunc());
    EXPECT_TRUE(OdRxOverrule::isOverruling());
    EXPECT_NE(CTqDocument::desc(), nullptr);
    EXPECT_NE(CTqGiXForm::desc(), nullptr);
    const OdRxObjectPtr pViewPE = OdGsView::desc()->getX(OdAbstractViewPE::desc());
    EXPECT_TRUE(pViewPE && pViewPE->isKindOf(CTqAbstractViewPE::desc()));
    const OdRxObjectPtr pViewportData =
        OdDbViewport::desc()->getX(OdDbAbstractViewportData::desc());
    EXPECT_TRUE(pViewportData && pViewportData->isKindOf(CTqAbstractViewportPE::desc()));
    EXPECT_TRUE(CTqFileDialog::IsCreated());
    EXPECT_EQ(qgetenv("TEMP"), QDir::tempPath().toLocal8Bit());
    // The kernel's object cache and geometry utilities, and the kit's hooks.
    EXPECT_NE(m_hub.GetObjectManager(), nullptr);
    EXPECT_EQ(CTqObjectManager::GetObjectManager(), m_hub.GetObjectManager());
    EXPECT_NE(m_hub.GetGeomUtils(), nullptr);
    EXPECT_NE(GetTqDbExtension(), nullptr);
    EXPECT_NE(GetTqRootExtension(), nullptr);

    // Command input has its context, the program's own commands and the
    // LISP flags' helper.
    const CTqExecutionContext* pContext = CTqExecutionContext::GetActiveTqExecutionContext();
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->GetType(), CTqExecutionContext::kApplication);
    EXPECT_FALSE(odedRegCmds()->lookupCmd(L"_HELP", OdEdCommandStack::kGlobal).isNull());
    EXPECT_NE(CTqLispHelperUtils::Get(), nullptr);
    // The one reactor that tidies the pickfirst set after commands (the
    // list is let go at once: some reactors do not outlive the stop).
    {
        const std::vector<OdEditorReactorPtr> reactors = pEditor->reactors();
        EXPECT_EQ(std::count_if(reactors.begin(), reactors.end(),
                                [](const OdEditorReactorPtr& pReactor) {
                                    return TqIsGripUpdateReactor(pReactor.get());
                                }),
                  1);
    }

    // The PDF underlay's commands are not offered; the DGN underlay has the
    // program's host services.
    const std::vector<OdString> groups = odedRegCmds()->groupNames();
    EXPECT_EQ(std::count(groups.begin(), groups.end(), OdString(L"PdfUnderlay")), 0);
    OdDbHostAppServices* pHostServices = m_hub.GetHostAppServices();
    ASSERT_NE(pHostServices, nullptr);
    const OdDgnUnderlayModulePtr pDgn =
        OdDgnUnderlayModule::cast(odrxDynamicLinker()->getModule(L"TD_DgnUnderlay").get());
    ASSERT_FALSE(pDgn.isNull());
    EXPECT_EQ(pDgn->hostAppServices(), pHostServices);

    // A reactor that signs up with the program's editor while the kit runs
    // is with the kit's own editor once the stop has put that one back.
    const RecordingReactorPtr pReactor = newReactor();
    odedEditor()->addReactor(pReactor.get());
    const OdSmartPtr<EditorAtExtCommandsUnload> pWatch =
        OdRxObjectImpl<EditorAtExtCommandsUnload>::createObject();
    pWatch->m_pWatched = pReactor.get();
    odrxDynamicLinker()->addReactor(pWatch.get());

    // Nothing but the hub holds the host services, so the stop frees them.
    EXPECT_EQ(pHostServices->numRefs(), 1u);
    m_hub.UninitializeDWGDirect();

    EXPECT_FALSE(m_hub.IsKitStarted());
    EXPECT_EQ(GetTqSystemServices(), nullptr);
    EXPECT_EQ(m_hub.GetHostAppServices(), nullptr);
    EXPECT_TRUE(m_hub.GetEditor().isNull());
    EXPECT_EQ(m_hub.GetObjectManager(), nullptr);
    EXPECT_EQ(m_hub.GetGeomUtils(), nullptr);
    EXPECT_EQ(GetTqDbExtension(), nullptr);
    EXPECT_EQ(GetTqRootExtension(), nullptr);
    EXPECT_EQ(odrxDynamicLinker(), nullptr);
    EXPECT_FALSE(CTqFileDialog::IsCreated());
    EXPECT_EQ(CTqEditor::desc(), nullptr);
    EXPECT_EQ(CTqDocument::desc(), nullptr);
    EXPECT_EQ(CTqExecutionContext::GetActiveTqExecutionContext(), nullptr);
    EXPECT_EQ(CTqLispHelperUtils::Get(), nullptr);
    ASSERT_TRUE(pWatch->m_bSeen);
    EXPECT_FALSE(pWatch->m_bProgramEditor);
    EXPECT_TRUE(pWatch->m_bSameEventSource);
    EXPECT_TRUE(pWatch->m_bKeptReactor);

    EXPECT_EQ(linkerLog(), goldenStartAndStop());
}

// The stop gives the plot-settings manager its one call, so the print
// settings kept apart from the drawings are written out.
TEST_F(KitStartStop, TheStopClosesThePlotSettingsManagerOnce)
{
    Start();
    CTqPlotSettingsManager* pSaved = CTqPlotSettingsManager::GetManager();
    CTqPlotSettingsManager manager;
    CTqPlotSettingsManager::SetManager(&manager);

    m_hub.UninitializeDWGDirect();
    CTqPlotSettingsManager::SetManager(pSaved);

    EXPECT_EQ(manager.GetCloseCount(), 1);
}

TEST_F(KitStartStop, HostServicesStillHeldAtStopAreReportedAndNotReadThroughTheHub)
{
    Start();
    const OdDbHostAppServicesPtr pLeaked = m_hub.GetHostAppServices();
    odSetAssertFunc(&countAssert);
    s_nAsserts = 0;

    m_hub.UninitializeDWGDirect();
    odSetAssertFunc(nullptr);

    EXPECT_EQ(s_nAsserts, 1);
    EXPECT_EQ(m_hub.GetHostAppServices(), nullptr);
    EXPECT_EQ(pLeaked->numRefs(), 1u);   // only the holder's own reference is left
}

TEST_F(KitStartStop, MissingFatalModulesAreReportedOnceAndEndTheProgramWithAnError)
{
    odrxModuleRegistry().setAbsent(L"TQCurves");
    odrxModuleRegistry().setAbsent(L"TQCommands");
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QCoreApplication::applicationName(),
                                      QStringLiteral("Failed to load modules"));

    Start();

    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].text,
              QStringLiteral("Failed to load modules. The application will close.\n"
                             "Please reinstall the application."));
    EXPECT_TRUE(m_hub.IsApplicationExiting());
    // The start went on after the report, so the kit stops in order.
    EXPECT_TRUE(m_hub.IsKitStarted());
    EXPECT_TRUE(isLoaded(L"TD_DgnUnderlay"));
    EXPECT_TRUE(isLoaded(L"OdOleSsItemHandler"));
    // The loop main enters next ends at once, with an error code.
    EXPECT_EQ(runEventLoop(), CTqSystemServicesImpl::kFatalExitCode);

    m_hub.UninitializeDWGDirect();
    EXPECT_EQ(GetTqSystemServices(), nullptr);
}

TEST_F(KitStartStop, AnExitAskedForBeforeTheStartSkipsTheOptionalModules)
{
    m_hub.ExitApplication(0);
    Start();

    for (const OdChar* name : {L"DGNImport", L"ArcText", L"ComUnix", L"XtraTools",
                               L"LispExtension", L"TqDesignResources", L"TqCenterline"}) {
        SCOPED_TRACE(OdString(name).toQString().toStdString());
        EXPECT_FALSE(isLoaded(name));
    }
    EXPECT_TRUE(isLoaded(L"TqStandards"));   // loaded whatever happens
    EXPECT_TRUE(isLoaded(L"TQCommands"));
    EXPECT_FALSE(QFile::exists(m_hub.m_scaleListPath));
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());
    EXPECT_EQ(runEventLoop(), 0);
}

TEST_F(KitStartStop, KitErrorDuringTheStartIsReportedAndEndsTheProgramWithAnError)
{
    m_hub.m_bFailCreatingHostServices = true;
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QCoreApplication::applicationName(),
                                      QStringLiteral("could not be started"));

    Start();

    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
    EXPECT_TRUE(CTqTestModalAnswers::Shown()[0].text.contains(QStringLiteral("host services")))
        << CTqTestModalAnswers::Shown()[0].text.toStdString();
    EXPECT_TRUE(m_hub.IsApplicationExiting());
    EXPECT_TRUE(linkerLog().isEmpty());   // nothing after the error ran
    EXPECT_EQ(runEventLoop(), CTqSystemServicesImpl::kFatalExitCode);

    // The half-made start still counts, and its stop leaves nothing behind.
    ASSERT_TRUE(m_hub.IsKitStarted());
    m_hub.UninitializeDWGDirect();
    EXPECT_EQ(GetTqSystemServices(), nullptr);
    EXPECT_EQ(odrxDynamicLinker(), nullptr);
    EXPECT_EQ(CTqModule::desc(), nullptr);
}

TEST_F(KitStartStop, NestedStartOnlyStoresTheModulesAndOnlyTheLastStopStops)
{
    // The hub only stores these; any distinct addresses do.
    char first = 0;
    char second = 0;
    m_hub.InitializeDWGDirect(nullptr, reinterpret_cast<CTqMFCUIImpl*>(&first),
                              reinterpret_cast<CTqLISPModule*>(&first));
    const QStringList afterFirstStart = linkerLog();
    const CTqEditorPtr pEditor = m_hub.GetEditor();
    CTqDbExtension* pDbHook = GetTqDbExtension();
    ASSERT_NE(pDbHook, nullptr);

    m_hub.InitializeDWGDirect(nullptr, reinterpret_cast<CTqMFCUIImpl*>(&second),
                              reinterpret_cast<CTqLISPModule*>(&second));
    EXPECT_EQ(linkerLog(), afterFirstStart);
    EXPECT_EQ(GetTqDbExtension(), pDbHook) << "the hooks are installed once";
    EXPECT_EQ(m_hub.GetEditor().get(), pEditor.get());
    EXPECT_EQ(m_hub.GetTqMFCUIImpl(), reinterpret_cast<CTqMFCUIImpl*>(&second));
    EXPECT_EQ(m_hub.GetTqLISPModule(), reinterpret_cast<CTqLISPModule*>(&second));

    m_hub.UninitializeDWGDirect();
    EXPECT_EQ(linkerLog(), afterFirstStart);
    EXPECT_EQ(GetTqSystemServices(), &m_hub);
    EXPECT_EQ(odedEditor().get(), pEditor.get());

    EXPECT_EQ(GetTqDbExtension(), pDbHook);
    m_hub.UninitializeDWGDirect();
    EXPECT_EQ(GetTqSystemServices(), nullptr);
    EXPECT_EQ(GetTqDbExtension(), nullptr);
    EXPECT_EQ(GetTqRootExtension(), nullptr);
    EXPECT_EQ(linkerLog(), goldenStartAndStop());

    // One stop too many changes nothing.
    m_hub.UninitializeDWGDirect();
    EXPECT_FALSE(m_hub.IsKitStarted());
}

TEST_F(KitStartStop, RestartAfterAStopRunsTheWholeStartAgain)
{
    Start();
    m_hub.UninitializeDWGDirect();
    Start();

    EXPECT_EQ(GetTqSystemServices(), &m_hub);
    EXPECT_EQ(odedEditor().get(), m_hub.GetEditor().get());
    ASSERT_NE(m_hub.GetHostAppServices(), nullptr);
    const OdDgnUnderlayModulePtr pDgn =
        OdDgnUnderlayModule::cast(odrxDynamicLinker()->getModule(L"TD_DgnUnderlay").get());
    ASSERT_FALSE(pDgn.isNull());
    EXPECT_EQ(pDgn->hostAppServices(), m_hub.GetHostAppServices());

    m_hub.UninitializeDWGDirect();
    EXPECT_EQ(linkerLog(), goldenStartAndStop() + goldenStartAndStop());
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());
}

TEST_F(KitStartStop, DebugMode2Bit64PicksThePdfiumUnderlay)
{
    struct Row
    {
        int nDebugMode2;
        const char* loaded;
        const char* notLoaded;
    };
    const Row rows[] = {
        {64, "PDFiumModule", "PdfModuleVI"},
        {64 | 1, "PDFiumModule", "PdfModuleVI"},
        {128, "PdfModuleVI", "PDFiumModule"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nDebugMode2);
        odrxModuleRegistry().clearLog();
        m_hub.m_nDebugMode2 = row.nDebugMode2;
        Start();
        EXPECT_TRUE(isLoaded(OdString(QString::fromLatin1(row.loaded))));
        EXPECT_FALSE(isLoaded(OdString(QString::fromLatin1(row.notLoaded))));
        m_hub.UninitializeDWGDirect();
        const QStringList log = linkerLog();
        EXPECT_TRUE(log.contains(QStringLiteral("unload %1").arg(row.loaded)))
            << log.join(", ").toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("load %1").arg(row.notLoaded)));
    }
}

TEST_F(KitStartStop, AutomationModuleLoadsOnlyForAVisibleStart)
{
    UseResources(true);
    struct Row
    {
        bool bHidden;
        bool bLoaded;
    };
    for (const Row& row : {Row{false, true}, Row{true, false}}) {
        SCOPED_TRACE(row.bHidden ? "hidden" : "visible");
        odrxModuleRegistry().clearLog();
        int argc = 1;
        CTqStartupSwitches switches(argc, nullptr, QStringList{QStringLiteral("Plandrel")});
        if (row.bHidden)
            switches.SetIsHidden();
        m_hub.SetStartupSwitches(&switches);
        Start();
        EXPECT_EQ(isLoaded(L"kvApi"), row.bLoaded);
        m_hub.UninitializeDWGDirect();
        m_hub.SetStartupSwitches(&m_switches);
        EXPECT_EQ(linkerLog().contains(QStringLiteral("unload kvApi")), row.bLoaded);
    }
}

TEST_F(KitStartStop, MainFrameCreationAnnouncesTheInputVariables)
{
    Start();
    const RecordingReactorPtr pReactor = newReactor();
    odedEditor()->addReactor(pReactor.get());

    m_hub.OnMainFrameCreated();

    // LOCKUI only as changed: nothing is about to change it.
    EXPECT_EQ(pReactor->m_events,
              QStringList({"will DYNASNAP", "changed DYNASNAP", "will OSMODE", "changed OSMODE",
                           "will DYNMODE", "changed DYNMODE", "changed LOCKUI"}));
}

TEST_F(KitStartStop, VetoedExitTellsEveryReactorAndKeepsTheLoopRunning)
{
    Start();
    const RecordingReactorPtr pFirst = newReactor();
    const RecordingReactorPtr pVeto = newReactor(true);
    const RecordingReactorPtr pLast = newReactor();
    for (OdEditorReactor* pReactor : {static_cast<OdEditorReactor*>(pFirst.get()),
                                      static_cast<OdEditorReactor*>(pVeto.get()),
                                      static_cast<OdEditorReactor*>(pLast.get())})
        odedEditor()->addReactor(pReactor);

    int nLoopResult = 0;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        m_hub.ExitApplication(2);
        loop.exit(7);   // still running: only this ends it
    });
    nLoopResult = loop.exec();

    EXPECT_EQ(nLoopResult, 7);
    EXPECT_FALSE(m_hub.IsApplicationExiting());
    EXPECT_EQ(pFirst->m_events, QStringList({"beginQuit", "quitAborted"}));
    EXPECT_EQ(pVeto->m_events, QStringList({"beginQuit", "quitAborted"}));
    EXPECT_EQ(pLast->m_events, QStringList({"quitAborted"}));
}

TEST_F(KitStartStop, ExitEndsTheRunningLoopWithItsCode)
{
    Start();
    const RecordingReactorPtr pReactor = newReactor();
    odedEditor()->addReactor(pReactor.get());

    QTimer::singleShot(0, qApp, [this] { m_hub.ExitApplication(3); });
    EXPECT_EQ(runEventLoop(), 3);

    EXPECT_TRUE(m_hub.IsApplicationExiting());
    EXPECT_EQ(pReactor->m_events, QStringList({"beginQuit", "quitWillStart"}));
}

// The program crashing with drawings open: each is offered a recovery copy
// beside it, named with the date.
class EmergencySave : public KitStartStop
{
protected:
    void SetUp() override
    {
        KitStartStop::SetUp();
        CTqSystemServicesImpl::ResetSaveEmergency();
        // 2019-03-25, noon universal time: the same day in every time zone
        // a test machine keeps.
        odSetClock([] { return OdInt64(1553515200) * 1000; });
        Start();
        m_hub.AddOutputDevice(&m_output);
    }

    void TearDown() override
    {
        TqSetSaveFileOpener(nullptr);
        m_hub.RemoveOutputDevice(&m_output);
        if (CTqDocumentManager* pDocuments = m_hub.GetTqDocumentManager())
            pDocuments->Destroy();
        odResetClock();
        KitStartStop::TearDown();
    }

    // A new drawing saved as name in the project folder, then opened.
    CTqDocument* Open(const QString& name)
    {
        const QString path = m_project.filePath(name);
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        m_hub.GetHostAppServices()->createDatabase(true, OdDb::kMetric)->writeFile(
            pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
        pFile.release();
        return m_hub.GetTqDocumentManager()->OpenDocument(CTqString(path), nullptr, 0, OdString());
    }

    static QString Question(const QString& recovery)
    {
        return QStringLiteral(
                   "The program must close. Before the program closes, you can try to save "
                   "changes in:\n\n%1\n\nAny changes that are saved are those prior to the "
                   "last command you used.\n\nDo you want to try to save changes?")
            .arg(QDir::toNativeSeparators(recovery));
    }

    static QStringList ShownTexts()
    {
        QStringList texts;
        for (const CTqModalScript::CTqBox& box : CTqTestModalAnswers::Shown())
            texts << box.title + QStringLiteral(" | ") + box.text;
        return texts;
    }

    TestFolder m_project;
    CTqFakeOutputDevice m_output;
};

TEST_F(EmergencySave, OnlyTheAcceptedDrawingIsSavedUnderTheFirstFreeNameAndReopens)
{
    ASSERT_NE(Open(QStringLiteral("site.dxf")), nullptr);
    ASSERT_NE(Open(QStringLiteral("plan.dxf")), nullptr);
    ASSERT_NE(Open(QStringLiteral("roof.dxf")), nullptr);
    m_project.WriteFile(QStringLiteral("plan_recover_2019-03-25.dxf"), "taken");
    const QString recovery = m_project.filePath(QStringLiteral("plan_recover_0_2019-03-25.dxf"));
    CTqTestModalAnswers::AnswerButton(QMessageBox::No, QStringLiteral("Plandrel Alert"));
    CTqTestModalAnswers::AnswerButton(QMessageBox::Yes, QStringLiteral("Plandrel Alert"));
    CTqTestModalAnswers::AnswerButton(QMessageBox::No, QStringLiteral("Plandrel Alert"));
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QStringLiteral("Plandrel Alert"));

    m_hub.SaveEmergency();

    const QString title = QStringLiteral("Plandrel Alert | ");
    EXPECT_EQ(ShownTexts(),
              QStringList({title + Question(m_project.filePath("site_recover_2019-03-25.dxf")),
                           title + Question(recovery),
                           title + Question(m_project.filePath("roof_recover_2019-03-25.dxf")),
                           title + "Saving Completed. Plandrel will now create a crash report."}));
    EXPECT_EQ(QDir(m_project.path()).entryList({"*_recover_*"}, QDir::Files),
              QStringList({"plan_recover_0_2019-03-25.dxf", "plan_recover_2019-03-25.dxf"}));
    OdDbDatabasePtr pCopy = m_hub.GetHostAppServices()->readFile(OdString(recovery));
    EXPECT_FALSE(pCopy.isNull());

    m_hub.SaveEmergency();
    EXPECT_EQ(CTqTestModalAnswers::Shown().size(), 4U) << "a second call asks nothing";
}

TEST_F(EmergencySave, AllAnswersNoSaveNothingAndTellNothingMore)
{
    ASSERT_NE(Open(QStringLiteral("site.dxf")), nullptr);
    ASSERT_NE(Open(QStringLiteral("plan.dxf")), nullptr);
    CTqTestModalAnswers::AnswerButton(QMessageBox::No);
    CTqTestModalAnswers::AnswerButton(QMessageBox::No);

    m_hub.SaveEmergency();

    EXPECT_EQ(CTqTestModalAnswers::Shown().size(), 2U);
    EXPECT_TRUE(QDir(m_project.path()).entryList({"*_recover_*"}, QDir::Files).isEmpty());
}

// A copy that cannot be written is not reported as saved: the user learns
// which one failed, and no completion follows when none was saved.
TEST_F(EmergencySave, ACopyThatCannotBeWrittenIsReportedAndNothingIsSaidCompleted)
{
    ASSERT_NE(Open(QStringLiteral("plan.dxf")), nullptr);
    CTqFailingSaveOpener cannotMake(CTqFailingSaveOpener::Failure::kCannotMake);
    TqSetSaveFileOpener(&cannotMake);
    const QString recovery =
        QDir::toNativeSeparators(m_project.filePath("plan_recover_2019-03-25.dxf"));
    CTqTestModalAnswers::AnswerButton(QMessageBox::Yes);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok);

    m_hub.SaveEmergency();

    const QStringList shown = ShownTexts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], QStringLiteral("Plandrel Alert | The recovery copy %1 could not be saved.")
                            .arg(recovery));
    EXPECT_FALSE(QFileInfo::exists(recovery));
}

// The kit writes no DWG: the copy of a drawing kept as DWG is written as
// DXF, and its name says so.
TEST_F(EmergencySave, ADrawingOfAFormatTheKitCannotWriteIsSavedAsDxf)
{
    CTqDocument* pDocument = Open(QStringLiteral("plan.dxf"));
    ASSERT_NE(pDocument, nullptr);
    CTqFileData* pFileData = CTqDatabase::cast(pDocument->baseDatabase())->GetFileData();
    pFileData->SetFileName(CTqString(m_project.filePath("plan.dwg")));
    pFileData->SetFileType(CTqFileData::kDrawing);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Yes);
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok);

    m_hub.SaveEmergency();

    const QString recovery = m_project.filePath("plan_recover_2019-03-25.dxf");
    ASSERT_FALSE(CTqTestModalAnswers::Shown().empty());
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].text, Question(recovery));
    EXPECT_FALSE(m_hub.GetHostAppServices()->readFile(OdString(recovery)).isNull());
}

TEST(RecoveryName, TheBaseNameEndsAtTheLastDotAndTakenNamesAreNumbered)
{
    TestFolder folder;
    const QString in = folder.path() + QLatin1Char('/');
    folder.WriteFile(QStringLiteral("x_recover_2019-03-25.dxf"), "taken");
    folder.WriteFile(QStringLiteral("x_recover_0_2019-03-25.dxf"), "taken");
    const struct
    {
        const char* file;
        const char* extension;
        const char* expected;
    } rows[] = {
        {"plan.dxf", "dxf", "plan_recover_2019-03-25.dxf"},
        {"a.b.dxf", "dxf", "a.b_recover_2019-03-25.dxf"},
        {"notes", "", "notes_recover_2019-03-25"},
        {"x.dxf", "dxf", "x_recover_1_2019-03-25.dxf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(CTqSystemServicesImpl::RecoveryName(in, QString::fromLatin1(row.file),
                                                      QString::fromLatin1(row.extension),
                                                      QStringLiteral("2019-03-25")),
                  in + QString::fromLatin1(row.expected));
    }
}

// Looks at the overrules of 3D solids when the kit's stop unloads its last
// kept modules, after the program's stop has run.
class SolidOverrulesAtKitStop : public OdRxDLinkerReactor
{
public:
    void rxAppUnloaded(const OdString& moduleName) override
    {
        if (moduleName != OdString(L"RxRasterServices") || !OdDb3dSolid::desc())
            return;
        m_bSeen = true;
        m_nOverrules = OdRxOverrule::overrulesOf(OdDb3dSolid::desc()).size();
    }

    bool m_bSeen = false;
    size_t m_nOverrules = 99;
};

TEST_F(KitStartStop, StartBringsUpTheOutsideLibrariesAndStopTakesThemDown)
{
    const int nRenderDepth = TqRenderBaseStartDepth();
    const int nPlotDepth = CTqPlotMain::initDepth();
    CTqGLTiledTexture::kTextureSizeLimit = CTqGLTiledTexture::kDefaultTextureSizeLimit;

    Start();

    EXPECT_EQ(TqRenderBaseStartDepth(), nRenderDepth + 1);
    EXPECT_EQ(CTqPlotMain::initDepth(), nPlotDepth + 1);
    EXPECT_NE(CTqSetVarValidator::GetValidator(), nullptr);
    // The hub's own runner shows the engine's previews.
    EXPECT_NE(dynamic_cast<CTqPreviewDialogImp*>(CTqPlPreviewEngine::GetPreviewDialog()),
              nullptr);
    EXPECT_EQ(CTqGLTiledTexture::kTextureSizeLimit, 2048);
    EXPECT_EQ(TqSHXUtils::BigFontCodepage(QStringLiteral("GBCBIG.SHX")), 936);
    // No driver is listed, so the default engine draws.
    const auto* pServices = dynamic_cast<CTqHostAppServicesImpl*>(m_hub.GetHostAppServices());
    ASSERT_NE(pServices, nullptr);
    EXPECT_EQ(pServices->getRENDERENGINE(), 2);
    EXPECT_NE(m_hub.GetTqNetworkAccessManager(), nullptr);
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());

    m_hub.UninitializeDWGDirect();

    EXPECT_EQ(TqRenderBaseStartDepth(), nRenderDepth);
    EXPECT_EQ(CTqPlotMain::initDepth(), nPlotDepth);
    EXPECT_EQ(CTqSetVarValidator::GetValidator(), nullptr);
    EXPECT_EQ(m_hub.GetTqNetworkAccessManager(), nullptr);
}

TEST_F(KitStartStop, DefaultScaleListIsWrittenOnceAndTheUsersListIsKept)
{
    const QString path = m_hub.m_scaleListPath;
    ASSERT_FALSE(QFile::exists(path));

    Start();
    m_hub.UninitializeDWGDirect();

    CTqScaleList written;
    written.SetScales({});
    ASSERT_TRUE(written.LoadScaleList(path)) << written.LastError().toStdString();
    EXPECT_EQ(written.Scales(), CTqScaleList::DefaultScales());

    // The user's own list survives the next start untouched.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("the user's own list");
    file.close();
    Start();
    m_hub.UninitializeDWGDirect();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own list"));
}

TEST_F(KitStartStop, SolidSelectionOverruleFollowsDynamicUcsAndGoesAtStop)
{
    for (const bool bDynamicUcs : {true, false}) {
        SCOPED_TRACE(bDynamicUcs ? "dynamic UCS on" : "dynamic UCS off");
        CTqUtils::SetDynamicUcsEnabled(bDynamicUcs);
        Start();
        ASSERT_NE(OdDb3dSolid::desc(), nullptr);
        // Nothing else overrules solids, so the program's overrule is the only one.
        EXPECT_EQ(OdRxOverrule::overrulesOf(OdDb3dSolid::desc()).size(), bDynamicUcs ? 1u : 0u);

        const OdSmartPtr<SolidOverrulesAtKitStop> pWatch =
            OdRxObjectImpl<SolidOverrulesAtKitStop>::createObject();
        odrxDynamicLinker()->addReactor(pWatch.get());
        m_hub.UninitializeDWGDirect();
        ASSERT_TRUE(pWatch->m_bSeen);
        EXPECT_EQ(pWatch->m_nOverrules, 0u);
    }
}

// The start installs the program's database hook fresh: image frames drawn,
// no embedded frame counted yet.
TEST_F(KitStartStop, TheDatabaseHookStartsWithNoEmbeddedFrames)
{
    Start();
    CTqDbExtension* pHook = GetTqDbExtension();
    ASSERT_NE(pHook, nullptr);
    EXPECT_EQ(pHook->Ole2FrameCount(), 0);
    EXPECT_TRUE(pHook->IsDrawImageFrameEnabled());
}

// The start puts the program's explode in the kit's place for raster
// images; the stop takes it away again, and a second start brings it back.
TEST_F(KitStartStop, RasterImagesExplodeIntoTheirFramesWhileTheKitRuns)
{
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start();
        ASSERT_EQ(OdRxOverrule::overrulesOf(OdDbRasterImage::desc()).size(), 1u);
        const OdDbRasterImagePtr pImage = OdDbRasterImage::createObject();
        OdGePoint3dArray frame;
        for (const OdGePoint3d& point : {OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0),
                                         OdGePoint3d(2, 1, 0), OdGePoint3d(0, 0, 0)})
            frame.push_back(point);
        pImage->setVertices(frame);
        std::vector<OdRxObjectPtr> entities;
        EXPECT_EQ(pImage->explode(entities), eOk);
        EXPECT_EQ(entities.size(), 3u);
        m_hub.UninitializeDWGDirect();
    }
}

TEST_F(KitStartStop, NoFontFamilyShowsTheFontWarningAndTheStartGoesOn)
{
    CTqTTFDatabase::instance().SetFamilySource([] { return QStringList(); });
    CTqTestModalAnswers::AnswerButton(QMessageBox::Ok, QCoreApplication::applicationName(),
                                      QStringLiteral("fontconfig"));

    Start();

    ASSERT_EQ(CTqTestModalAnswers::Shown().size(), 1u);
    EXPECT_EQ(CTqTestModalAnswers::Shown()[0].text,
              QStringLiteral("Failed to load the \"fontconfig\" module.\n"
                             "The consequence is that some fonts are not available.\n"));
    EXPECT_FALSE(m_hub.IsApplicationExiting());
    EXPECT_TRUE(isLoaded(L"OdOleSsItemHandler"));
}

// The profiles come up with the kit: on a first start the shipped profile
// becomes current with its variables loaded, and the stop saves the start
// name, the variables and the system language into the profile files.
TEST_F(KitStartStop, TheProfilesComeUpWithTheKitAndAreSavedAtItsStop)
{
    const QString shipped = m_appDir.filePath(QStringLiteral("Default Files"));
    const auto write = [](const QString& path, const QByteArray& content) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    write(shipped + QStringLiteral("/version.xml"),
          "<settings><group name=\"product\">"
          "<setting name=\"version\" type=\"QString\" value=\"26.0.1\"/></group></settings>");
    write(shipped + QStringLiteral("/Profiles/Work/profile.xml"),
          "<settings><group name=\"profile\">"
          "<setting name=\"name\" type=\"QString\" value=\"Work\"/></group>"
          "<group name=\"variables\">"
          "<setting name=\"ZOOMFACTOR\" type=\"short\" value=\"77\"/></group></settings>");
    const QString binDir = m_appDir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(binDir));
    SetApplicationDirPath(binDir);
    // A product folder of its own keeps the run's configuration folder apart
    // from the other tests'.
    QFile resources(m_appDir.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
    ASSERT_TRUE(resources.open(QIODevice::WriteOnly | QIODevice::Truncate));
    resources.write("[Product]\nName=Plandrel\nFolderName=KitProfiles\n"
                    "[Files]\nResourceModule=\n[Switches]\nAutomation=no\n");
    resources.close();
    m_pResources = std::make_unique<CTqResourcesImpl>(m_appDir.path());
    SetTqResources(m_pResources.get());
    CTqUserVersions::Reset();

    Start();

    CTqProfileManager* pManager = TqAsProfileManager(m_hub.GetTqProfileManagerImpl());
    EXPECT_EQ(m_hub.GetTqProfileManager(), pManager);
    EXPECT_EQ(TqUserVersion(pManager), CTqString(QStringLiteral("26.0.1")));
    CTqProfile* pCurrent = TqLoadedProfile(pManager);
    ASSERT_NE(pCurrent, nullptr);
    EXPECT_EQ(pCurrent->GetName(), CTqString(QStringLiteral("Work")));
    EXPECT_EQ(TqCurrentSettings(), TqSettingsOf(pCurrent));
    EXPECT_EQ(m_hub.GetHostAppServicesImpl()->getZOOMFACTOR(), 77);
    const QString profiles =
        QDir(TqUserDataVersionFolder().toQString()).filePath(QStringLiteral("Profiles"));
    EXPECT_TRUE(QFileInfo::exists(profiles + QStringLiteral("/Work/profile_copy.xml")));
    m_hub.GetHostAppServicesImpl()->setZOOMFACTOR(42);

    m_hub.UninitializeDWGDirect();

    EXPECT_EQ(TqLoadedProfile(pManager), nullptr);
    const std::unique_ptr<CTqTypedSettings> pFixed =
        TqNewSettingsFile(profiles + QStringLiteral("/profile_fixed.xml"));
    TqReadSettings(*pFixed);
    EXPECT_EQ(pFixed->Read<QString>(CTqString(QStringLiteral("variables")),
                                  CTqString(QStringLiteral("CPROFILE"))),
              QStringLiteral("Work"));
    const std::unique_ptr<CTqTypedSettings> pWork =
        TqNewSettingsFile(profiles + QStringLiteral("/Work/profile.xml"));
    TqReadSettings(*pWork);
    EXPECT_EQ(pWork->Read<int>(CTqString(QStringLiteral("variables")),
                             CTqString(QStringLiteral("ZOOMFACTOR"))),
              42);
    EXPECT_EQ(pWork->Read<int>(CTqString(QStringLiteral("preferences_system")),
                             CTqString(QStringLiteral("SavedSystemLanguage"))),
              static_cast<int>(QLocale::system().language()));
    CTqUserVersions::Reset();
}

// Writes down, as each module loads or is about to unload, what of the
// program is in place at that moment: "<module>" followed by "context" (the
// application's execution context), "db" and "root" (the kit hooks) and
// "dwf" (the import service's DWF library), each where present.
class StateAtModuleEvents : public OdRxDLinkerReactor
{
public:
    void rxAppLoaded(OdRxModule* pModule) override { Record("load", pModule); }
    void rxAppWillBeUnloaded(OdRxModule* pModule) override { Record("unload", pModule); }

    QString At(const QString& event) const { return m_states.value(event); }

    const CTqIO* m_pIO = nullptr;

private:
    void Record(const char* event, OdRxModule* pModule)
    {
        QStringList state;
        if (CTqExecutionContext::GetActiveTqExecutionContext())
            state << QStringLiteral("context");
        if (GetTqDbExtension())
            state << QStringLiteral("db");
        if (GetTqRootExtension())
            state << QStringLiteral("root");
        if (m_pIO && TqIsDWFLoaded(m_pIO))
            state << QStringLiteral("dwf");
        m_states.insert(QStringLiteral("%1 %2").arg(QLatin1String(event),
                                                     pModule->moduleName().toQString()),
                        state.join(QLatin1Char(' ')));
    }

    QMap<QString, QString> m_states;
};

// Command input runs only once every module of the start has loaded; the
// stop lets go of the import service's libraries before the modules go and
// keeps the kit hooks until everything else is gone.
TEST_F(KitStartStop, StartAndStopKeepTheirOrderAroundTheModules)
{
    const OdSmartPtr<StateAtModuleEvents> pWatch =
        OdRxObjectImpl<StateAtModuleEvents>::createObject();
    pWatch->m_pIO = m_hub.GetTqIO();
    ASSERT_TRUE(TqIsProgramIO(pWatch->m_pIO));
    m_hub.m_pLinkerWatch = pWatch.get();

    Start();
    EXPECT_EQ(pWatch->At("load TQCommands"), "db root");
    EXPECT_EQ(pWatch->At("load TQDimCommands"), "db root");
    EXPECT_EQ(pWatch->At("load RxRasterServices"), "context db root");

    // A DWF read of the session opened the library.
    SetApplicationDirPath(QStringLiteral(TQ_TEST_BIN_DIR));
    ASSERT_TRUE(TqLoadDWF(m_hub.GetTqIO()));
    SetApplicationDirPath(m_appDir.path());

    m_hub.UninitializeDWGDirect();
    EXPECT_EQ(pWatch->At("unload OdOleSsItemHandler"), "context db root dwf");
    EXPECT_EQ(pWatch->At("unload DGNImport"), "db root");
    EXPECT_EQ(pWatch->At("unload ExtCommands"), "db root");
    EXPECT_EQ(GetTqDbExtension(), nullptr);
    EXPECT_EQ(GetTqRootExtension(), nullptr);
}

// A drawing and the drawing it refers to were moved together to a folder on
// no search path; the reference still names the folder they came from. The
// open finds it beside its host drawing and loads it with the host.
TEST_F(KitStartStop, AReferenceIsFoundBesideItsHostDrawing)
{
    TestFolder project;
    Start();
    CTqFakeOutputDevice output;
    m_hub.AddOutputDevice(&output);
    OdDbHostAppServices* pHost = m_hub.GetHostAppServices();
    const auto save = [](OdDbDatabase* pDb, const QString& path) {
        OdWrFileBufPtr pFile = OdWrFileBuf::createObject(OdString(path));
        pDb->writeFile(pFile.get(), OdDb::kDxf, OdDb::kDHL_CURRENT);
    };
    save(pHost->createDatabase(true, OdDb::kMetric).get(), project.filePath("walls.dxf"));
    {
        const OdDbDatabasePtr pDrawing = pHost->createDatabase(true, OdDb::kMetric);
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
        pBlock->setName(L"WALLS");
        pBlock->setFlags(OdDbBlockTableRecord::kExternalReference);
        pBlock->setPathName(OdString(project.filePath("moved-from/walls.dxf")));
        const OdDbObjectId blockId =
            OdDbSymbolTable::cast(pDrawing->getBlockTableId().openObject().get())
                ->add(pBlock.get());
        const OdDbBlockReferencePtr pInsert = OdDbBlockReference::createObject();
        pInsert->setBlockTableRecord(blockId);
        OdDbBlockTableRecord::cast(
            pDrawing->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pInsert.get());
        save(pDrawing.get(), project.filePath("host.dxf"));
    }

    CTqDocument* pDocument = m_hub.GetTqDocumentManager()->OpenDocument(
        CTqString(project.filePath("host.dxf")), nullptr, 0, OdString());
    ASSERT_NE(pDocument, nullptr) << output.m_lines.join('|').toStdString();
    OdDbDatabase* pDb = pDocument->baseDatabase();
    const OdDbBlockTableRecordPtr pWalls = OdDbBlockTableRecord::cast(
        OdDbSymbolTable::cast(pDb->getBlockTableId().openObject().get())
            ->getAt(L"WALLS")
            .openObject()
            .get());
    ASSERT_FALSE(pWalls.isNull());
    EXPECT_NE(pWalls->xrefDatabase(), nullptr);
    for (const QString& line : output.m_lines + output.m_writes)
        EXPECT_FALSE(line.contains(QLatin1String("walls"))) << line.toStdString();

    // The drawing knows its file, so the search of the hub looks beside the
    // active drawing too, for a name with no folder at all.
    const QString folder = QDir::toNativeSeparators(QDir(project.path()).canonicalPath());
    EXPECT_EQ(pDb->getSysVar(L"DWGPREFIX")->getString().toQString(), folder + QDir::separator());
    EXPECT_EQ(pDb->getSysVar(L"DWGNAME")->getString().toQString(), QStringLiteral("host.dxf"));
    ASSERT_EQ(m_hub.GetTqDocumentManager()->GetActiveDocument(), pDocument);
    EXPECT_EQ(QFileInfo(m_hub.FindFile(CTqString(L"walls.dxf"), false, nullptr, 0).toQString())
                  .canonicalFilePath(),
              QFileInfo(project.filePath("walls.dxf")).canonicalFilePath());

    m_hub.RemoveOutputDevice(&output);
    m_hub.GetTqDocumentManager()->Destroy();
    m_hub.UninitializeDWGDirect();
}

// A module whose start fails with a kit error, for the kit to catch.
class FailingModule : public OdRxModule
{
public:
    void initApp() override { throw OdError(eInvalidInput, L"broken on purpose"); }
    void uninitApp() override {}
};

// An error the kit catches and handles itself is not lost: the user reads it
// once on the command line. Before a profile names a private temporary
// folder no log is kept, even when DEBUGMODE asks for one.
TEST_F(KitStartStop, AnErrorTheKitSwallowsIsReportedOnceOnTheCommandLine)
{
    odrxRegisterBuiltInModule(L"FailingModule",
                              [] { return OdRxModulePtr(OdRxObjectImpl<FailingModule>::createObject()); });
    Start();
    CTqFakeOutputDevice output;
    m_hub.AddOutputDevice(&output);
    m_hub.GetHostAppServicesImpl()->setDEBUGMODE(CTqRootExtensionImpl::kDebugModeExceptionLog);
    EXPECT_TRUE(CTqRootExtensionImpl::LogFilePath().isEmpty());

    EXPECT_TRUE(odrxDynamicLinker()->loadModule(L"FailingModule", true).isNull());
    ASSERT_EQ(output.m_lines.size(), 1);
    EXPECT_TRUE(output.m_lines[0].contains(QLatin1String("broken on purpose")))
        << output.m_lines[0].toStdString();

    m_hub.RemoveOutputDevice(&output);
    m_hub.UninitializeDWGDirect();
    odrxUnregisterBuiltInModule(L"FailingModule");
}

TEST(SystemServicesConstruction, PrintConfigurationsFollowTheSettingsStorage)
{
    const int nPrevious = CTqPlotSettingsBase::defaultStorageType();
    for (const int storage : {CTqPlotSettingsBase::kFolderStorage, 0, 3}) {
        SCOPED_TRACE(storage);
        CTqPlotSettingsBase::SetDefaultStorageType(storage);
        CTqSystemServicesImpl hub{TqMakeSystemServicesParts()};
        EXPECT_EQ(CTqLayoutControl::IsFeaturePrintConfigurations(),
                  storage == CTqPlotSettingsBase::kFolderStorage);
    }
    CTqPlotSettingsBase::SetDefaultStorageType(nPrevious);
}

} // namespace
