#include "TqApplication.h"

#include "TqATFBomb.h"
#include "TqBatchJob.h"
#include "TqEventFilter.h"
#include "TqExtendedApiModule.h"
#include "TqSystemServicesAssembly.h"
#include "commands/TqPostedExpressions.h"
#include "mainwindow/TqMacStyle.h"
#include "mainwindow/TqMainWindowImpl.h"
#include "services/TqSystemServicesImpl.h"
#include "settings/TqProfileManagerImpl.h"

#include <commandsbase/TqDimPaleteManager.h>
#include <commandsbase/TqDynamicInputDocumentManagerReactor.h>
#include <commandsbase/TqNewFileTemplate.h>
#include <crashrpt/TqCrashHandler.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqDocumentRequest.h>
#include <kernel/TqHelp.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMainWindowHooks.h>
#include <kernel/TqModule.h>
#include <kernel/TqProfileManager.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <exception>

namespace {

// A plain open of a drawing file, as a document request's mode.
constexpr int kOpenExistingDrawing = 32;
// Keeps a document alive until the GUI thread handles the event.
constexpr int kKeepDocumentAliveEvent = 1297;

bool s_bOutOfMemory = false;

// The kit's editor reactors that are the program's kind; others are not
// told of the main window.
template <typename Call>
void forEachEditorReactor(Call call)
{
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return;
    for (const OdEditorReactorPtr& pReactor : pEditor->reactors()) {
        if (auto* pProgramReactor = dynamic_cast<CTqEditorReactor*>(pReactor.get()))
            call(pProgramReactor);
    }
}

// A kit error out of an event handler must not go on into Qt's event
// dispatch, which cannot carry exceptions. A command waiting in a nested
// loop takes it, as if its own wait had raised it: a cancel still ends
// that command. With nothing waiting, the user hears of it and the
// session goes on.
void endWaitOrReport(std::exception_ptr pError, const QString& what)
{
    QCoreApplication* pApplication = QCoreApplication::instance();
    if (pApplication && QThread::currentThread() == pApplication->thread()
        && CTqApplication::GetTqEventFilter()->EndInnermostWaitWith(pError))
        return;
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(what));
    else
        qWarning("%s", qUtf8Printable(what));
}

} // namespace

CTqApplication::CTqApplication(int& argc, char** argv)
    : CTqSingleApplication(QStringLiteral("CAD Application"), argc, argv)
    , m_switches(argc, argv, QStringList())
    , m_pHub(std::make_unique<CTqSystemServicesImpl>(TqMakeSystemServicesParts()))
{
    // Numbers are read and written the same way whatever the user's locale;
    // characters use a Unicode locale so wide conversions never fail. glibc
    // has no "C.UTF-32": "C.UTF-8" is its Unicode C locale.
    std::setlocale(LC_NUMERIC, "POSIX");
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::fputs("Plandrel: the C.UTF-8 locale is missing; wide texts may not convert.\n",
                   stderr);
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
    QApplication::setStyle(new CTqMacStyle);
    CTqProfileManagerImpl::SetApplicationSwitches(&m_switches);
    TqSetStartupDrawings(&CTqApplication::OpenStartupDrawings);
}

CTqApplication::~CTqApplication()
{
    while (!GetPostedExpr().isNull()) {
    }
    TqSetStartupDrawings(nullptr);
    CTqProfileManagerImpl::SetApplicationSwitches(nullptr);
    m_pHub.reset();
}

// ---------------------------------------------------------------------------
// Kit and main window

void CTqApplication::InitializeDWGDirect(CTqExtendedApiModule* pExtendedApiModule,
                                         CTqMFCUIImpl* pMFCUIImpl, CTqLISPModule* pLISPModule)
{
    if (m_switches.IsATFBombed()) {
        m_pBomb = new CTqATFBomb;
        m_pBomb->start(QThread::InheritPriority);
    }
    m_pHub->InitializeDWGDirect(
        pExtendedApiModule ? pExtendedApiModule->GetTqExtendedApi() : nullptr, pMFCUIImpl,
        pLISPModule);
    GetTqEventFilter()->Install();
}

void CTqApplication::UninitializeDWGDirect()
{
    m_pHub->UninitializeDWGDirect();
}

void CTqApplication::MainWindowCreated(QMainWindow* pWindow)
{
    m_pHub->OnMainFrameCreated();
    forEachEditorReactor([pWindow](CTqEditorReactor* pReactor) { pReactor->mainFrameCreated(pWindow); });
    CTqDimPaleteManager::getInstance()->Initialize();
    CTqDynamicInputDocumentManagerReactor::Create();
    if (QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance()) {
        connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &CTqApplication::OnAboutToBlock, Qt::UniqueConnection);
        connect(pDispatcher, &QAbstractEventDispatcher::awake, this, &CTqApplication::OnAwake,
                Qt::UniqueConnection);
    }
}

void CTqApplication::MainWindowAboutToDestroy(QMainWindow* pWindow)
{
    forEachEditorReactor(
        [pWindow](CTqEditorReactor* pReactor) { pReactor->mainFrameDestroyed(pWindow); });
    m_pHub->OnMainFrameAboutToDestroy();
    CTqDimPaleteManager::getInstance()->UnInitialize();
    CTqDynamicInputDocumentManagerReactor::Destroy();
    CTqHelp::terminateHelpProcess_win();
}

void CTqApplication::ArxDllInitialized()
{
    m_pHub->OnArxDllInitialized();
}

void CTqApplication::ArxDllUninitialized()
{
    m_pHub->OnArxDllUninitialized();
}

bool CTqApplication::nativeEventFilter(const QByteArray& /*eventType*/, void* /*pMessage*/,
                                       long* /*pResult*/)
{
    return false;
}

void CTqApplication::OnIdle()
{
    m_pHub->OnIdle();
}

void CTqApplication::OnAboutToBlock()
{
    OnIdle();
}

void CTqApplication::OnAwake()
{
}

// ---------------------------------------------------------------------------
// Event delivery

bool CTqApplication::notify(QObject* pReceiver, QEvent* pEvent)
{
    return Deliver(pReceiver, pEvent, [this](QObject* pTo, QEvent* pWhat) {
        return QApplication::notify(pTo, pWhat);
    });
}

bool CTqApplication::Deliver(QObject* pReceiver, QEvent* pEvent,
                             const std::function<bool(QObject*, QEvent*)>& deliver)
{
    QThread* pCurrent = QThread::currentThread();
    // An object of another thread gets nothing here: delivering on the
    // wrong thread would race with its own.
    if (pReceiver && pCurrent != pReceiver->thread())
        return false;

    // The active document cannot go while one of its events is handled; a
    // foreign thread hands its reference to the GUI thread instead, so that
    // the document never ends there.
    OdSmartPtr<CTqDocument> pKeepActive;
    CTqSystemServices* pServices = GetTqSystemServices();
    QCoreApplication* pApplication = QCoreApplication::instance();
    if (pServices && pApplication) {
        if (pCurrent == pApplication->thread()) {
            pKeepActive = ACTIVE_DOCUMENT();
        } else if (CTqMainFrame* pFrame = pServices->GetMainFrame()) {
            if (QWidget* pWindow = pFrame->GetQWidget()) {
                CTqDocument* pActive = ACTIVE_DOCUMENT();
                QCoreApplication::postEvent(
                    pWindow, new CTqCustomEvent(kKeepDocumentAliveEvent, pActive,
                                                new OdSmartPtr<CTqDocument>(pActive)));
            }
        }
    }

    try {
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // TODO(user-interface manager): its double-click state is reset
            // here.
            break;
        case QEvent::Close:
            if (pReceiver == pApplication && pServices)
                pServices->SendStringToExecute(CTqString(L"^C^C_EXIT"), nullptr);
            break;
        default:
            break;
        }
        return deliver(pReceiver, pEvent);
    } catch (const OdError& error) {
        // The context names the object the error is about, when there is one.
        QString what = error.description().toQString();
        if (!error.context().isEmpty())
            what += QStringLiteral(" (%1)").arg(error.context().toQString());
        endWaitOrReport(std::current_exception(),
                        QCoreApplication::translate("CTqApplication", "Error: %1").arg(what));
    } catch (const OdEdCancel&) {
        endWaitOrReport(std::current_exception(),
                        QCoreApplication::translate("CTqApplication", "*Cancel*"));
    } catch (const std::exception& error) {
        const CTqApplication* pProgram = GetApp();
        if (!pProgram || !pProgram->GetStartupSwitches().IsUseCrashpad())
            CTqCrashHandler::instance()->raiseSignal(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        const CTqApplication* pProgram = GetApp();
        if (!pProgram || !pProgram->GetStartupSwitches().IsUseCrashpad())
            CTqCrashHandler::instance()->raiseSignal();
    }
    return false;
}

// ---------------------------------------------------------------------------
// Watchdog

void CTqApplication::StopATFBomb()
{
    if (m_pBomb)
        m_pBomb->Stop();
    m_pBomb = nullptr;
}

void CTqApplication::SetIsOutOfMemory(bool bOutOfMemory)
{
    s_bOutOfMemory = bOutOfMemory;
}

bool CTqApplication::IsOutOfMemory()
{
    return s_bOutOfMemory;
}

// ---------------------------------------------------------------------------
// Main window registration and the posted expressions

CTqMainWindowImpl* CTqApplication::GetMainFrameImpl()
{
    return CTqMainWindowImpl::GetRegistered();
}

void CTqApplication::SetMainFrameImpl(CTqMainWindowImpl* pMainWindow)
{
    CTqMainWindowImpl::Register(pMainWindow);
}

void CTqApplication::AppendPostedExpr(const OdResBufPtr& pChain)
{
    CTqPostedExpressions::Append(pChain);
}

OdResBufPtr CTqApplication::GetPostedExpr()
{
    return CTqPostedExpressions::Take();
}

size_t CTqApplication::GetPostedExprCount()
{
    return CTqPostedExpressions::Count();
}

CTqMainFrame* CTqApplication::GetMainFrame()
{
    return GetMainFrameImpl();
}

// ---------------------------------------------------------------------------
// Start-up drawings

void CTqApplication::Startup(const QStringList& drawingFiles)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager)
        return;
    CTqApplication* pProgram = GetApp();
    CTqBatchJob* pJob = pProgram ? pProgram->GetBatchJob() : nullptr;
    if (pJob && !pJob->TakeScript(pProgram->GetStartupSwitches()))
        return;

    bool bOpened = false;
    QStringList failed;
    for (const QString& name : drawingFiles) {
        if (name.isEmpty())
            continue;
        // The found path is what opens: the name as typed may be relative
        // to a folder the search looked in, not to the working folder.
        const CTqString found = pServices->FindFile(CTqString(name), false, nullptr, 0);
        if (found.isEmpty()) {
            pServices->MessageBox(
                CTqString(QCoreApplication::translate("CTqStartupSwitches", "Cannot find drawing %1.")
                              .arg(name)),
                CTqString(QCoreApplication::translate("CTqStartupSwitches", "Error")), 0);
            failed << name;
            continue;
        }
        CTqDocumentRequest request;
        request.mode = kOpenExistingDrawing;
        if (pManager->OpenDocument(found, nullptr, reinterpret_cast<unsigned long>(&request),
                                   OdString()))
            bOpened = true;
        else
            failed << name;
    }
    // A job does not run its script in a blank drawing in place of one it
    // was given.
    const bool bJobFails = pJob && pJob->IsHeadless() && !failed.isEmpty();
    if (!bJobFails && !TakeOpenFileOnStartUp() && !bOpened)
        NewStartupDrawing(pServices, pManager);
    if (pJob)
        pJob->Start(failed);
}

void CTqApplication::OpenStartupDrawings()
{
    const CTqIncrementalTimerHelper timing("main::start's drawings");
    QStringList drawings;
    if (const CTqApplication* pProgram = GetApp()) {
        for (const CTqString& name : pProgram->GetStartupSwitches().GetDrawingFiles())
            drawings << name.toQString();
    }
    Startup(drawings);
}

void CTqApplication::NewStartupDrawing(CTqSystemServices* pServices,
                                       CTqDocumentManager* pManager)
{
    QString folder;
    QString file;
    const CTqApplication* pProgram = GetApp();
    const QString templateName =
        pProgram ? pProgram->GetStartupSwitches().GetTemplate().toQString() : QString();
    if (!templateName.isEmpty()) {
        const QFileInfo info(templateName);
        file = info.fileName();
        folder = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();
    } else {
        CTqProfileManager* pProfiles = pServices->GetTqProfileManager();
        GetLastNewFileTemplatePath(pProfiles ? pProfiles->ProfileGetCurrent() : nullptr, &folder,
                                   &file);
    }
    CTqHostAppServices* pHost = pServices->GetHostAppServices();
    const bool bAutoNew = pHost && pHost->getAUTONEW();
    const CTqString templatePath = bAutoNew && !file.isEmpty() ? CTqString(folder + file)
                                                               : CTqString();
    pManager->NewDocument(templatePath, 0, OdString(), CTqString());
}

// ---------------------------------------------------------------------------
// Translators and the event filter

namespace {

std::vector<QTranslator*>& installedTranslators()
{
    static std::vector<QTranslator*> s_translators;
    return s_translators;
}

} // namespace

void CTqApplication::SetTranslators(const std::vector<QTranslator*>& translators)
{
    std::vector<QTranslator*>& installed = installedTranslators();
    for (QTranslator* pTranslator : installed) {
        QCoreApplication::removeTranslator(pTranslator);
        delete pTranslator;
    }
    installed = translators;
    for (QTranslator* pTranslator : installed)
        QCoreApplication::installTranslator(pTranslator);
}

const std::vector<QTranslator*>& CTqApplication::GetTranslators()
{
    return installedTranslators();
}

CTqEventFilter* CTqApplication::GetTqEventFilter()
{
    static CTqEventFilter s_filter;
    return &s_filter;
}

CTqApplication* GetApp()
{
    return qobject_cast<CTqApplication*>(QCoreApplication::instance());
}
