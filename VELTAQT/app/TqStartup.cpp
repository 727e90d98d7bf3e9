#include "TqStartup.h"

#include "TqApplication.h"
#include "TqEnvironmentArgs.h"
#include "TqVersion.h"

#include <kernel/TqExecutionContext.h>
#include <kernel/TqFileLockManager.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqResourcesImpl.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUtils.h>
#include <kernel/TqUtilsMacNative.h>
#include <kernel/TqUtilsResources.h>

#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t kArenaSize = 0x100000;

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

// A run that needs no screen gets none: without a display (neither X nor
// Wayland), and for a batch run with a script ("-b"), Qt's offscreen
// platform serves, so the start never stops for want of a screen. A
// platform named in QT_QPA_PLATFORM is kept.
void chooseHeadlessPlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    bool bHeadless =
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    for (int i = 1; i < argc && argv && !bHeadless; ++i)
        bHeadless = argv[i] && qstricmp(argv[i], "-b") == 0;
    if (bHeadless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

void tqQtMesssageHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg)
        throw std::runtime_error(text.toLocal8Bit().toStdString());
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

int TqRunApplication(int argc, char** argv)
{
    const QtMessageHandler previousHandler = qInstallMessageHandler(tqQtMesssageHandler);
    struct RestoreHandler
    {
        QtMessageHandler handler;
        ~RestoreHandler() { qInstallMessageHandler(handler); }
    } restoreHandler{previousHandler};

    // The arena lives as long as this run: every execution context allocates
    // from it.
    std::unique_ptr<char[]> arena(new char[kArenaSize]);
    CTqExecutionContext::CreateAllocator(arena.get(), kArenaSize);
    struct ReleaseArena
    {
        char* pBuffer;
        ~ReleaseArena() { CTqExecutionContext::ReleaseAllocator(pBuffer); }
    } releaseArena{arena.get()};

    CTqFileLockManager::Instance()->initialize();
    TqTestUtilsInitialize();

    auto pStartupScope =
        std::make_unique<CTqIncrementalTimerHelper>("main::startup");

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

    auto pResources = std::make_unique<CTqResourcesImpl>(resourcesFolder(effectiveArgc, argv));
    SetTqResources(pResources.get());
    struct UnregisterResources
    {
        ~UnregisterResources() { SetTqResources(nullptr); }
    } unregisterResources;

    const QString productName =
        CTqUtilsResources::resourceStringSimplified(pResources->GetProductName());
    const QString organizationDomain =
        CTqUtilsResources::resourceStringUrl4PList(pResources->GetOrganizationDomain());
    const QString organizationName =
        CTqUtilsResources::resourceStringSimplified(pResources->GetOrganizationName());
    QCoreApplication::setOrganizationName(organizationName);
    QCoreApplication::setOrganizationDomain(organizationDomain);
    QCoreApplication::setApplicationName(productName);

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");

    chooseHeadlessPlatform(effectiveArgc, effectiveArgv);
    auto pApplication = std::make_unique<CTqApplication>(effectiveArgc, effectiveArgv);
    const CTqStartupSwitches& switches = pApplication->GetStartupSwitches();

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    CTqTestUtils::SetApplicationName(QCoreApplication::applicationName());
    CTqTestUtils::SetApplicationFilePath(QCoreApplication::applicationFilePath());
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);

    if (switches.IsHidden())
        CTqUtilsMacNative::ShowHideThisProcess(false);

    doSmartHeapFix();

    SetApplicationDirPath(QCoreApplication::applicationDirPath());
    SetApplicationFilePath(QCoreApplication::applicationFilePath());

    // TODO(kit start-up): the LISP engine's module (CTqLISPModule, the
    // library beside the executable; optional) is made here, handed to the
    // system services' InitializeDWGDirect and loaded with the other
    // application modules once the kit runs.

    if (switches.ShowVersionInformation()) {
        std::puts("Version Information:");
        printfVersionInformation();
        std::fflush(stdout);
        CTqFileLockManager::Instance()->uninitialize();
        pApplication.reset();
        pStartupScope.reset();
        return 0;
    }

    // TODO(application): the steps from the single-instance hand-over on; this
    // build shuts down what was started.
    std::fputs("Plandrel: this build stops after the start-up switches; no main window yet.\n",
                stderr);
    CTqFileLockManager::Instance()->uninitialize();
    pApplication.reset();
    pStartupScope.reset();
    TqTestUtilsUninitialize();
    return 0;
}
