#include "TqStartup.h"

#include "TqApplication.h"
#include "TqBatchJob.h"
#include "TqEnvironmentArgs.h"
#include "TqExtendedApiModule.h"
#include "TqEditorReactorImpl.h"
#include "TqGraphicsStartup.h"
#include "TqSingleApplication.h"
#include "TqVersion.h"
#include "api/TqApiNotify.h"
#include "commands/TqCommandWindow.h"
#include "commands/TqLISPModule.h"
#include "customization/TqUIImpl.h"
#include "documents/TqCustomImageTransformHelperImpl.h"
#include "docwindows/TqDocumentWindowManager.h"
#include "mainwindow/TqAppDataManager.h"
#include "mainwindow/TqMainWindowImpl.h"
#include "mainwindow/TqMFCUIImpl.h"
#include "services/TqCustomPropertiesWidgetManagerImpl.h"
#include "services/TqProgramIconHandler.h"
#include "services/TqSystemServicesImpl.h"
#include "settings/TqMigration.h"
#include "settings/TqSettingsImpl.h"
#include "settings/TqSystemFilesImpl.h"

#include <commandsbase/TqAutoUpdateManager.h>
#include <crashrpt/TqCrashManager.h>
#include <commandsbase/TqCustomImageTransformHelper.h>
#include <export/TqRenderThreadBase.h>
#include <kernel/TqAppDataProgress.h>
#include <kernel/TqAssert.h>
#include <kernel/TqAssistant.h>
#include <kernel/TqAutomationServer.h>
#include <kernel/TqCIP.h>
#include <kernel/TqCustomPropertiesWidgetManager.h>
#include <kernel/TqExecutionContext.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqFileLockManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIconHandler.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqIncrementalTimerManager.h>
#include <kernel/TqKVAPIManager.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqSettings.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>
#include <kernel/TqUtilsMacNative.h>
#include <kernel/TqUtilsResources.h>
#include <kit/OdError.h>
#include <macos/TqUIMenuMacNative.h>
#include <renderbase/TqGLContextAllocator.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QSet>
#include <QSplashScreen>
#include <QSurfaceFormat>
#include <QTextCodec>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// The properties palette's services for the commands library, from the
// main window's start to its end: custom widgets go to the registered
// window's palette. The image-transform helper is one for the program,
// made with the first window and kept.
void RegisterPropertyServices()
{
    static CTqCustomImageTransformHelperImpl s_imageTransformHelper;
    SetCustomImageTransformHelper(&s_imageTransformHelper);
    // The bridge keeps nothing and always reaches the registered window's
    // palette, so a second window keeps the one there is.
    if (!GetCustomPropertiesWidgetManager())
        SetCustomPropertiesWidgetManager(new CTqCustomPropertiesWidgetManagerImpl);
}

void UnregisterPropertyServices()
{
    delete GetCustomPropertiesWidgetManager();
    SetCustomPropertiesWidgetManager(nullptr);
}

constexpr std::size_t kArenaSize = 0x100000;
constexpr int kHandOverTimeoutMs = 5000;
constexpr int kDeepestWriteCheck = 10;
// The start could not write the user's configuration: the run did nothing.
constexpr int kConfigurationExitCode = 1;

// The main window's geometry in the current profile's settings.
const CTqString kWindowGroup(L"window");
const CTqString kGeometryKey(L"geometry");

TqStartupObserver& startupObserver()
{
    static TqStartupObserver s_observer;
    return s_observer;
}

TqWritableProbe& writableProbe()
{
    static TqWritableProbe s_probe;
    return s_probe;
}

bool isWritable(const QFileInfo& entry)
{
    const TqWritableProbe& probe = writableProbe();
    return probe ? probe(entry) : entry.isWritable();
}

void reach(const char* step)
{
    if (const TqStartupObserver& observer = startupObserver())
        observer(step);
}

// The resources sit beside the executable. argv[0] names it unless the
// program was started through the search path, where only the running
// executable itself can tell.
QString resourcesFolder(int effectiveArgc, char** argv)
{
    if (effectiveArgc < 1 || !argv || !argv[0])
        return QStringLiteral(".");
    const QFileInfo named(QString::fromLocal8Bit(argv[0]));
    if (named.isFile())
        return named.absolutePath();
    const QFileInfo running(QStringLiteral("/proc/self/exe"));
    return running.exists() ? QFileInfo(running.canonicalFilePath()).absolutePath()
                            : named.absolutePath();
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A run without a screen: no display to open windows on, or Qt's offscreen
// platform asked for. Such a run is a job: it runs its script and ends.
bool isHeadlessRun()
{
    return !hasDisplay() || qgetenv("QT_QPA_PLATFORM") == "offscreen";
}

// Without a display Qt's offscreen platform serves, so the start never
// stops for want of a screen. A platform named in QT_QPA_PLATFORM is kept.
void chooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Whether someone can see and answer the program's windows: not on a
// platform that draws into memory only.
bool hasScreenForAPerson()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// The effective vector as text: Qt's decoding where it has one for a
// position, else the locale's. Read once: Qt decodes the whole list on
// every call of arguments().
QStringList argumentTexts(int argc, char** argv)
{
    QStringList texts = QCoreApplication::arguments().mid(0, argc);
    for (int i = texts.size(); i < argc; ++i)
        texts << QTextCodec::codecForLocale()->toUnicode(argv[i]);
    return texts;
}

// Hides the splash screen as soon as a dialog shows: the dialog must not
// open behind it.
class CTqSplashScreenEventFilter : public QObject
{
public:
    explicit CTqSplashScreenEventFilter(QSplashScreen* pSplash) : m_pSplash(pSplash) {}

    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (m_pSplash->isVisible() && pEvent->type() == QEvent::Show
            && QDialog::staticMetaObject.cast(pObject)) {
            m_pSplash->hide();
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    QSplashScreen* m_pSplash;
};

void doSplash(QSplashScreen& splash)
{
    splash.setPixmap(QPixmap(QStringLiteral(":/images/splash.png")));
    if (CTqTestUtils::IsGUIEnabled())
        splash.show();
    QCoreApplication::processEvents();
}

CTqPreferencesSystem* systemPreferences(CTqSystemServices* pServices)
{
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    return pProfile ? pProfile->GetPreferences()->System() : nullptr;
}

// The user data root, as the file locations know it.
QString userDataRoot()
{
    return CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                       CTqSystemFilesImpl::NoPathOptions)
        .toQString();
}

// "resetprofile": the shipped version's folder of the user's data goes, so
// the profiles start again from the shipped ones.
void resetProfileFolder()
{
    QFile versionFile(QDir::cleanPath(CTqUtils::applicationDirPath()
                                      + QStringLiteral("/../Default Files/version.xml")));
    QMap<QString, QVariant> values;
    if (versionFile.open(QIODevice::ReadOnly))
        CTqSettingsImpl::ReadXmlFile(versionFile, values);
    const QString version = values.value(QStringLiteral("Product/version")).toString();
    int major = 0, minor = 0, last = 0;
    const QString root = userDataRoot();
    if (!CTqMigration::splitVersion(version, major, minor, last) || root.isEmpty()
        || !QDir(root).exists())
        return;
    QDir versionFolder(root + QDir::separator() + version);
    if (versionFolder.exists())
        versionFolder.removeRecursively();
}

// The update check, unless the user's language is one the feed leaves out.
void startUpdateCheck(CTqSystemServicesImpl* pHub)
{
    CTqProfileManager* pProfiles = pHub->GetTqProfileManager();
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    if (!pProfile || !pProfile->GetPreferences()->System()->GetAppCastEnabled())
        return;
    QString excluded;
    if (CTqSettings* pSettings = pProfile->GetSettings()) {
        const OdResBufPtr pValue =
            pSettings->Read(CTqString(L"app_cast"), CTqString(L"EXCLUDED_LANGUAGE_CODES"),
                            static_cast<CTqSettings::ValueType>(4));
        if (!pValue.isNull())
            excluded = pValue->getString().toQString();
    }
    CTqHostAppServices* pHost = pHub->GetHostAppServices();
    int language = pHost ? pHost->getLANGUAGE() : 0;
    if (language == 0)
        language = CTqLanguageManager::Get() ? CTqLanguageManager::Get()->GetSystemLangId() : 0;
    if (TqIsLanguageExcluded(excluded, language))
        return;
    if (CTqAutoUpdateManager* pUpdates = GetTqAutoUpdateManager())
        pUpdates->StartAppCast(-1);
}

// Everything one run of the program makes and takes apart again, in the
// order it is made. A way out of the start runs the shut-down from the
// step that matches what exists.
class CTqRun
{
public:
    CTqRun() : arena(new char[kArenaSize]) {}
    // The early ways out skip the shut-down step that unregisters the
    // resources: they must not stay registered once they are gone.
    ~CTqRun()
    {
        if (pResources && GetTqResources() == pResources.get())
            SetTqResources(nullptr);
    }
    CTqRun(const CTqRun&) = delete;
    CTqRun& operator=(const CTqRun&) = delete;

    std::unique_ptr<char[]> arena;
    CTqExtendedApiModule extendedApi;
    CTqMFCUIImpl mfcui;
    CTqLISPModule lispModule;
    std::unique_ptr<CTqIncrementalTimerHelper> pStartupScope;
    std::unique_ptr<CTqResourcesImpl> pResources;
    // Made before the application and gone after it: the profiles load and
    // save the user interface's layout up to the last shut-down step.
    std::unique_ptr<CTqUIImpl> pUI;
    std::unique_ptr<CTqApplication> pApplication;
    std::unique_ptr<CTqBatchJob> pBatchJob;
    std::unique_ptr<QSplashScreen> pSplash;
    std::unique_ptr<CTqSplashScreenEventFilter> pSplashFilter;
    CTqMainWindowImpl* pMainWindow = nullptr;
    bool bCrashReporterInstalled = false;

    // Paths A, B and C: only the application object goes; the rest ends
    // with the process.
    int LeaveEarly(const char* path, int code)
    {
        pStartupScope.reset();
        reach(path);
        CTqFileLockManager::Instance()->uninitialize();
        S7();
        reach("S13");
        return code;
    }

    // From step first on to the last.
    int ShutDown(int first, int code)
    {
        pStartupScope.reset();   // a start given up ends where its shut-down begins
        {
            const CTqIncrementalTimerHelper scope("main::shut down");
            ShutDownSteps(first);
        }
        if (CTqIncrementalTimerManager::isEnabled()) {
            std::fputs(CTqIncrementalTimerManager::phaseTable().toLocal8Bit().constData(), stdout);
            std::fflush(stdout);
        }
        return code;
    }

private:
    void ShutDownSteps(int first)
    {
        if (first <= 1)
            S1();
        if (first <= 2)
            S2();
        if (first <= 3)
            S3();
        if (first <= 4)
            S4();
        S5();
        S6();
        S7();
        S8();
        S9();
        S10();
        S11();
        reach("S12");
        if (bCrashReporterInstalled)
            GetCrashManager()->uninstall();
        reach("S13");
    }

    const CTqStartupSwitches& Switches() const { return pApplication->GetStartupSwitches(); }

    void S1()
    {
        reach("S1");
        if (pMainWindow)
            pMainWindow->hide();
        CTqAssistant::Instance()->terminate();
    }
    void S2()
    {
        reach("S2");
        if (!Switches().IsHidden()) {
            if (CTqKVAPIManager* pAutomation = GetTqKVAPIManager())
                pAutomation->Stop();
        }
    }
    void S3()
    {
        reach("S3");
        pApplication->ArxDllUninitialized();
        extendedApi.Uninitialize();
        mfcui.Uninitialize();
    }
    void S4()
    {
        reach("S4");
        if (pMainWindow) {
            pApplication->MainWindowAboutToDestroy(pMainWindow);
            if (CTqMainWindowImpl::GetRegistered() == pMainWindow)
                UnregisterPropertyServices();
            delete pMainWindow;
            pMainWindow = nullptr;
        }
    }
    void S5()
    {
        reach("S5");
        UseCustomAssert(false);
        CTqRenderThreadBase::deallocateRenderThreads();
        pApplication->UninitializeDWGDirect();
        CTqGLContextAllocator::globalAllocator()->deallocateContexts();
    }
    void S6()
    {
        reach("S6");
        pSplashFilter.reset();
        pSplash.reset();
    }
    void S7()
    {
        reach("S7");
        CTqSettingsImpl::SetXmlWarningSource({});
        SetTqAppDataProgress(nullptr);
        SetTqExtensionNotifyReceiver(nullptr);
        if (pApplication)
            pApplication->SetBatchJob(nullptr);
        pBatchJob.reset();
        CTqCommandWindow::SetHistoryToStandardOutput(false);
        pApplication.reset();
    }
    void S8()
    {
        reach("S8");
        extendedApi.Unload();
        mfcui.Unload();
        lispModule.Unload();
    }
    void S9()
    {
        reach("S9");
        SetTqResources(nullptr);
        pResources.reset();
    }
    void S10()
    {
        reach("S10");
        TqTestUtilsUninitialize();
    }
    void S11()
    {
        reach("S11");
        CTqFileLockManager::Instance()->uninitialize();
    }
};

} // namespace

QByteArray TqSavedMainWindowGeometry()
{
    CTqSettingsImpl* pSettings = GetSettingsImpl();
    return pSettings ? pSettings->Read<QByteArray>(kWindowGroup, kGeometryKey) : QByteArray();
}

void TqShowMainWindow(CTqMainWindowImpl* pWindow, const CTqStartupSwitches& switches)
{
    CTqDocumentWindowManager* pWindows = pWindow->GetDocumentWindowManager();
    // A hidden start shows no window until something asks for one: the
    // window is made and left unshown. Hiding the process, as another system
    // can, hides nothing here.
    if (!switches.IsHidden() && (!pWindows || !pWindows->IsTopLevelMode())) {
        if (CTqTestUtils::IsGUIEnabled()) {
            // TODO(user-interface manager): its layout applies the saved
            // geometry when a profile loads; until then the start does.
            const QByteArray geometry = TqSavedMainWindowGeometry();
            if (geometry.isEmpty()) {
                if (switches.IsMinimized())
                    pWindow->showMinimized();
                else
                    pWindow->showMaximized();
            } else {
                pWindow->restoreGeometry(geometry);
                if (switches.IsMinimized())
                    pWindow->showMinimized();
                else
                    pWindow->show();
            }
        } else {
            const QList<QScreen*> screens = QGuiApplication::screens();
            if (!screens.isEmpty()) {
                const QPoint corner = screens.back()->geometry().topLeft();
                pWindow->move(corner);
                pWindow->showMinimized();
                pWindow->move(corner);
            } else {
                pWindow->showMinimized();
            }
        }
    }
    // TODO(user-interface manager): the saved layout decides which docks
    // show; until there is one the command line does, as it must for the
    // program to be used at all.
    if (!switches.IsHidden())
        pWindow->ShowCommandWindow(true);
    if (!switches.IsHidden())
        CTqUIMenuMacNative::instance()->styleFullscreen(pWindow);
    pWindow->SetInitialized(true);
}

TqStartupObserver TqSetStartupObserver(TqStartupObserver observer)
{
    TqStartupObserver previous = std::move(startupObserver());
    startupObserver() = std::move(observer);
    return previous;
}

void tqQtMesssageHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        throw std::runtime_error(text.toLocal8Bit().toStdString());
}

QString GenerateCrashReportMail(const QString& addresses)
{
    return GenerateCrashReportMail(addresses, CTqLanguageManager::Get()->GetSystemLangId());
}

QString GenerateCrashReportMail(const QString& addresses, int language)
{
    const QStringList parts = addresses.split(QLatin1Char(';'));
    QString address;
    if (language >= 0 && language < parts.size())
        address = parts[language];
    if (address.isEmpty() && !parts.isEmpty())
        address = parts.first();
    return address;
}

bool TqInstallCrashReporter(CTqSystemServicesImpl* pHub, const QString& programPath)
{
    const CTqResources* pResources = GetTqResources();
    const QString programName = QFileInfo(programPath).baseName();
    const QString version = pHub ? pHub->GetVersion().toQString() : QString();
    const QString address =
        GenerateCrashReportMail(pResources ? pResources->GetCrashReportAddressList().toQString()
                                           : QString());
    const QString subject =
        pResources ? pResources->GetCrashReportSubject().toQString() : QString();
    const QString message =
        pResources ? pResources->GetCrashReportMessage().toQString() : QString();
    const QString proxySettings = pHub ? pHub->GetProxySettingsFile() : QString();
    const QString oemVersion = pHub ? pHub->GetOEMVersion().toQString() : QString();
    if (CTqTestUtils::IsCrashReportSilentMode() || (pHub && pHub->IsApplicationExiting()))
        return false;
    CTqCrashManager* pReporter = GetCrashManager();
    if (!pReporter)
        return false;

    static const int kOptions[CTqCrashManager::kOptionCount] = {3, 2, 1, 0, 0};
    CTqHostAppServices* pHost = pHub ? pHub->GetHostAppServices() : nullptr;
    // TODO(customization files): the user interface's own language folder.
    const QString messages = QDir::toNativeSeparators(
        CTqUtils::applicationDirPath() + QDir::separator() + QStringLiteral("../Resources/messages")
        + CTqSystemFilesImpl::GetLanguage(pHost ? pHost->getLANGUAGE() : 0).toQString());
    CTqProfileManager* pProfiles = pHub ? pHub->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    const QString temporary =
        QDir::toNativeSeparators(pFiles ? pFiles->GetTempPath().toQString() : QString());
    const CTqCIP* pCollector = GetTqCIP();
    const QString usageData = pCollector ? pCollector->GetCrashReportText() : QString();
    return pReporter->install(programName, version, &CTqApplication::CrashCallback, address,
                              subject, message, kOptions, 0, QString(), messages, temporary,
                              proxySettings, usageData, oemVersion,
                              QCoreApplication::organizationName());
}

void printfVersionInformation()
{
    std::printf("Product version: %s\n", QString(TQ_PRODUCT_VERSION_TEXT).toLocal8Bit().constData());
    std::printf("File version: %s\n", QString(TQ_FILE_VERSION_TEXT).toLocal8Bit().constData());
    std::printf("Date: %s\n", QString(TQ_BUILD_DATE_TEXT).toLocal8Bit().constData());
}

void doSmartHeapFix()
{
}

QString WriteProtected(QDir folder, int depth)
{
    if (depth == kDeepestWriteCheck)
        return QString();
    folder.setFilter(QDir::Dirs | QDir::Files | QDir::Drives);
    const QString base = folder.path();
    for (const QString& name : folder.entryList()) {
        const QString path = base + QDir::separator() + name;
        const QFileInfo info(path);
        if (!isWritable(info))
            return path;
        if (name != QLatin1String(".") && name != QLatin1String("..") && info.isDir()) {
            const QString found = WriteProtected(QDir(path), depth + 1);
            if (!found.isEmpty())
                return found;
        }
    }
    return QString();
}

TqWritableProbe TqSetWritableProbe(TqWritableProbe probe)
{
    TqWritableProbe previous = std::move(writableProbe());
    writableProbe() = std::move(probe);
    return previous;
}

bool checkConfigPathIsAccessable(QString& path)
{
    const QString root = userDataRoot();
    QStringList candidates;
    if (!root.isEmpty()) {
        const int cut = root.lastIndexOf(QDir::separator());
        if (cut > 0)
            candidates << root.left(cut);
        candidates << root;
    }
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.exists() && (!info.isDir() || !info.isWritable())) {
            path = info.absoluteFilePath();
            return false;
        }
    }
    if (root.isEmpty() || !QFileInfo::exists(root))
        return true;
    const QString found = WriteProtected(QDir(root), 0);
    if (found.isEmpty())
        return true;
    path = found;
    return false;
}

QStringList TqHandOverArguments(int argc, char** argv, const std::vector<CTqString>& drawings)
{
    QSet<QString> named;
    for (const CTqString& name : drawings)
        named.insert(name.toQString());
    QStringList arguments = argumentTexts(argc, argv);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& text = arguments.at(i);
        if (named.contains(text) && QFileInfo(text).isRelative())
            arguments[i] = QDir::cleanPath(QFileInfo(text).absoluteFilePath());
    }
    return arguments;
}

bool TqIsLanguageExcluded(const QString& excludedLanguages, int languageId)
{
    if (excludedLanguages.isEmpty())
        return false;
    return excludedLanguages.split(QLatin1Char(',')).contains(QString::number(languageId));
}

int TqRunApplication(int argc, char** argv)
{
    const QtMessageHandler previousHandler = qInstallMessageHandler(tqQtMesssageHandler);
    struct RestoreHandler
    {
        QtMessageHandler handler;
        ~RestoreHandler() { qInstallMessageHandler(handler); }
    } restoreHandler{previousHandler};

    CTqRun run;
    CTqExecutionContext::CreateAllocator(run.arena.get(), kArenaSize);
    struct ReleaseArena
    {
        char* pBuffer;
        ~ReleaseArena() { CTqExecutionContext::ReleaseAllocator(pBuffer); }
    } releaseArena{run.arena.get()};
    SetTqIconHandler(&TqProgramIconHandler());
    struct ClearIconHandler
    {
        ~ClearIconHandler() { SetTqIconHandler(nullptr); }
    } clearIconHandler;
    CTqFileLockManager::Instance()->initialize();
    TqTestUtilsInitialize();

    run.pStartupScope = std::make_unique<CTqIncrementalTimerHelper>(
        "main::startup", CTqIncrementalTimerHelper::Flags::kEvenWhileOff);

    int effectiveArgc = argc;
    char** effectiveArgv = argv;
    bool bArgsInEnvironment = false;
    const CTqString environmentArgs = CTqUtilsBase::getenv("VeltaArgs", &bArgsInEnvironment);
    if (bArgsInEnvironment) {
        // Even an empty value replaces the command line: the variable's
        // existence decides.
        const char* programName = argc > 0 && argv && argv[0] ? argv[0] : "";
        TqEnvironmentArgs::getArgumentsByEnv(environmentArgs.ansi_str(), programName,
                                             effectiveArgc, effectiveArgv);
    }

    run.pResources = std::make_unique<CTqResourcesImpl>(resourcesFolder(effectiveArgc, argv));
    SetTqResources(run.pResources.get());

    const QString productName =
        CTqUtilsResources::resourceStringSimplified(run.pResources->GetProductName());
    const QString organizationDomain =
        CTqUtilsResources::resourceStringUrl4PList(run.pResources->GetOrganizationDomain());
    const QString organizationName =
        CTqUtilsResources::resourceStringSimplified(run.pResources->GetOrganizationName());
    QCoreApplication::setOrganizationName(organizationName);
    QCoreApplication::setOrganizationDomain(organizationDomain);
    QCoreApplication::setApplicationName(productName);

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");

    const bool bHeadless = isHeadlessRun();
    chooseHeadlessPlatform();
    {
        const CTqIncrementalTimerHelper scope("main::application object",
                                              CTqIncrementalTimerHelper::Flags::kEvenWhileOff);
        run.pApplication = std::make_unique<CTqApplication>(effectiveArgc, effectiveArgv);
    }
    CTqApplication* pApplication = run.pApplication.get();
    const CTqStartupSwitches& switches = pApplication->GetStartupSwitches();
    if (bHeadless || switches.IsScriptAsked()) {
        run.pBatchJob = std::make_unique<CTqBatchJob>(bHeadless, switches.IsScriptAsked());
        pApplication->SetBatchJob(run.pBatchJob.get());
    }
    // No window shows the command line: its history goes to standard output.
    if (bHeadless)
        CTqCommandWindow::SetHistoryToStandardOutput(true);
    CTqSystemServicesImpl* pHub = pApplication->GetTqSystemServicesImpl();
    // An automation server's toolbars offer no file commands of their own:
    // the controlling program opens, saves and prints.
    SetTqAutomationServer(switches.IsAutomation());
    // The user-interface manager and its two window layouts exist before the
    // first profile loads; it unregisters itself when it goes.
    // TODO(customization): the hub's own member once the hub owns one.
    run.pUI = std::make_unique<CTqUIImpl>();
    SetTqUIImpl(run.pUI.get());
    // Every settings file the program writes warns against editing it by
    // hand, in the customisation's words.
    CTqSettingsImpl::SetXmlWarningSource(&CTqUIImpl::GetXMLWarning);
    // Building the user's default file locations reports its steps here.
    SetTqAppDataProgress(CTqAppDataManager::get());
    SetTqExtensionNotifyReceiver(&TqApiTakeNotification);

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    CTqTestUtils::SetApplicationName(QCoreApplication::applicationName());
    CTqTestUtils::SetApplicationFilePath(QCoreApplication::applicationFilePath());
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    // Without a screen nobody answers a box: the boxes answer themselves,
    // and nothing waits for input.
    if (!hasScreenForAPerson()) {
        CTqTestUtils::SetGUIEnabled(false);
        CTqTestUtils::SetUnattended(true);
    }

    if (switches.IsHidden())
        CTqUtilsMacNative::ShowHideThisProcess(false);

    doSmartHeapFix();

    SetApplicationDirPath(QCoreApplication::applicationDirPath());
    SetApplicationFilePath(QCoreApplication::applicationFilePath());

    if (switches.ShowVersionInformation()) {
        std::puts("Version Information:");
        printfVersionInformation();
        std::fflush(stdout);
        return run.LeaveEarly("path A", 0);
    }

    // A start with a script of its own runs it itself: handed over, the
    // script would be lost and its drawings changed in someone else's window.
    if (!switches.IsScriptAsked() && !switches.GetDrawingFile().isEmpty()) {
        // The running instance has another working folder: drawings named
        // relative to this one are handed over as absolute paths.
        const QStringList arguments =
            TqHandOverArguments(effectiveArgc, effectiveArgv, switches.GetDrawingFiles());
        if (pApplication->sendMessage(CTqSingleApplication::BuildMessage(arguments),
                                      kHandOverTimeoutMs))
            return run.LeaveEarly("path B", 0);
    }

    if (switches.IsPerformanceMonitor())
        CTqIncrementalTimerManager::enable(true);

    if (switches.IsMigration()) {
        const QString root = userDataRoot();
        if (!root.isEmpty()) {
            QFile marker(root + QDir::separator() + QStringLiteral(".migration"));
            if (!marker.exists() && marker.open(QIODevice::WriteOnly))
                marker.close();
        }
    }

    if (switches.IsResetProfile())
        resetProfileFolder();

    // A run without a screen takes no drawings handed over: they would open
    // where nobody sees them, in a job that is about something else.
    if (!bHeadless) {
        CTqIncrementalTimerHelper scope("main::application.initialize");
        pApplication->initialize(false);
    }

    QString unwritable;
    if (!checkConfigPathIsAccessable(unwritable)) {
        CTqMessageBox::critical(
            nullptr, QCoreApplication::translate("main", "Configuration path error"),
            QCoreApplication::translate("main", "Make following folder write enabled:\n")
                + unwritable,
            QMessageBox::Abort, QMessageBox::NoButton);
        return run.LeaveEarly("path C", kConfigurationExitCode);
    }

    SetIgnoreAll(switches.IsIgnoreAllAsserts());
    {
        CTqIncrementalTimerHelper scope("main::registerResource");
        QResource::registerResource(CTqUtils::applicationDirPath() + QDir::separator()
                                    + QStringLiteral("resource.rcc"));
    }

    CTqEditorReactorImpl::LoadTranslators(0);

    run.pSplash = std::make_unique<QSplashScreen>(QPixmap(), Qt::WindowFlags());
    if (bHeadless)
        run.pSplash->setUpdatesEnabled(false);
    run.pSplashFilter = std::make_unique<CTqSplashScreenEventFilter>(run.pSplash.get());
    pApplication->installEventFilter(run.pSplashFilter.get());
    // A hidden start shows no window, the splash neither.
    if (!switches.IsAutomation() && !switches.IsNoLogo() && !switches.IsHidden()) {
        CTqIncrementalTimerHelper scope("main::doSplash");
        doSplash(*run.pSplash);
    }
    if (!switches.IsAutomation()) {
        {
            CTqIncrementalTimerHelper scope("main::splash.showMessage");
            run.pSplash->showMessage(QString(), Qt::AlignLeft | Qt::AlignBottom, Qt::black);
        }
        // TODO(dialogs): the application-data progress paints on the splash.
    }

    {
        CTqIncrementalTimerHelper scope("main::InitializeDWGDirect");
        pApplication->InitializeDWGDirect(&run.extendedApi, &run.mfcui, &run.lispModule);
    }
    UseCustomAssert(true);
    {
        CTqIncrementalTimerHelper scope("main::tqMFCUIImpl, tqExtendedApiImpl");
        CTqPreferencesSystem* pPreferences = systemPreferences(pHub);
        if (pPreferences && pPreferences->GetLoadMFCUI())
            run.mfcui.Load();
        run.extendedApi.Load();
        // The LISP engine is optional: without its library no drawing
        // evaluates LISP, and the start goes on.
        run.lispModule.Load();
    }
    run.bCrashReporterInstalled = TqInstallCrashReporter(
        pHub, QString::fromLocal8Bit(effectiveArgv && effectiveArgc > 0 ? effectiveArgv[0] : ""));

    if (pHub->IsApplicationExiting()) {
        reach("path D");
        return run.ShutDown(5, pHub->GetExitCode());
    }

    CTqHostAppServices* pHost = pHub->GetHostAppServices();
    if (pHost) {
        const int options =
            TqChooseGLProfile(pHost->getDISPLAYOPTIONS(), switches.GetGLProfileName().toQString());
        if (options != pHost->getDISPLAYOPTIONS())
            pHost->setDISPLAYOPTIONS(options);
        QSurfaceFormat::setDefaultFormat(TqDefaultSurfaceFormat(options));
    }

    {
        CTqIncrementalTimerHelper scope("main::pMainWindow");
        run.pMainWindow = new CTqMainWindowImpl(nullptr, Qt::WindowFlags());
        RegisterPropertyServices();
        if (switches.IsHidden()) {
            run.pMainWindow->hide();
            run.pMainWindow->hideApplicationWindows(true);
            CTqUIMenuMacNative::instance()->hideApp(run.pMainWindow);
        } else {
            pApplication->MainWindowCreated(run.pMainWindow);
            QObject::connect(pApplication, &CTqSingleApplication::messageReceived,
                             run.pMainWindow, &CTqMainWindowImpl::handleMessage);
            pApplication->setActivationWindow(run.pMainWindow);
            QObject::connect(run.pMainWindow, &CTqMainWindowImpl::needToShow, pApplication,
                             &CTqSingleApplication::activateWindow);
        }
    }
    {
        CTqIncrementalTimerHelper scope("main::CTqDriverBlacklist");
        TqGraphicsDriverContext context;
        context.pHost = pHost;
        context.pPreferences = systemPreferences(pHub);
        context.bIgnoreBlacklist = switches.IsIgnoreBlacklist();
        context.bAutomation = switches.IsAutomation();
        context.driverHelpUrl = run.pResources->GetDriverHelpUrl().toQString();
        TqCheckGraphicsDriver(context);
    }
    {
        CTqIncrementalTimerHelper scope("main::tqMFCUIImpl.Initialize");
        run.mfcui.Initialize();
        run.extendedApi.Initialize();
        pApplication->ArxDllInitialized();
    }

    if (!switches.IsHidden()) {
        if (CTqKVAPIManager* pAutomation = GetTqKVAPIManager()) {
            pAutomation->Start();
            const QStringList arguments = argumentTexts(effectiveArgc, effectiveArgv);
            for (int i = 1; i < arguments.size(); ++i) {
                if (arguments.at(i).compare(QLatin1String("-activex"), Qt::CaseInsensitive)
                    == 0) {
                    pAutomation->SetControlMode();
                    break;
                }
            }
        }
    }

    if (!pApplication->IsActiveX()) {
        CTqIncrementalTimerHelper scope("main::pMainWindow->show");
        if (!switches.GetWorkspace().isEmpty() && pHost) {
            try {
                pHost->setWSCURRENT(switches.GetWorkspace());
            } catch (const OdError&) {
                // An unknown workspace leaves the current one.
            }
        }
        // Nobody can see a run without a screen: its window is shown as
        // ever (its state, its layout, its events), but never painted.
        if (bHeadless)
            run.pMainWindow->setUpdatesEnabled(false);
        TqShowMainWindow(run.pMainWindow, switches);
        // The splash goes when the main window is on screen; a hidden one,
        // or one nobody can see, never is, and the splash would wait for it.
        if (!switches.IsAutomation())
            run.pSplash->finish(switches.IsHidden() || bHeadless ? nullptr : run.pMainWindow);
    }

    if (!CTqIncrementalTimerManager::isEnabled()) {
        CTqPreferencesSystem* pPreferences = systemPreferences(pHub);
        if (pPreferences && pPreferences->GetUsePerformanceMonitor())
            CTqIncrementalTimerManager::enable(true);
    }

    QObject::connect(pApplication, &QGuiApplication::lastWindowClosed, pApplication,
                     &QCoreApplication::quit);

    if (pHub->IsApplicationExiting()) {
        reach("path E");
        return run.ShutDown(2, pHub->GetExitCode());
    }

    if (CTqMainFrame* pFrame = pHub->GetMainFrame()) {
        if (QWidget* pWindow = pFrame->GetQWidget())
            QCoreApplication::postEvent(pWindow, new QEvent(static_cast<QEvent::Type>(1279)));
    }

    startUpdateCheck(pHub);
    CTqGLContextAllocator::globalAllocator()->reserve(1024, 1024, ~0u);

    // The start ends where the loop begins: the loop and the shut-down have
    // phases of their own.
    run.pStartupScope.reset();
    reach("loop");
    int code = 0;
    {
        const CTqIncrementalTimerHelper scope("main::event loop");
        code = QApplication::exec();
    }
    reach("path F");
    return run.ShutDown(1, run.pBatchJob ? run.pBatchJob->ExitCode(code) : code);
}
