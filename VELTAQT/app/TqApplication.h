#pragma once

#include <kit/TqExport.h>

#include "TqATFBomb.h"
#include "TqSingleApplication.h"
#include "mainwindow/TqStartupSwitches.h"

#include <kit/OdResBuf.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CTqBatchJob;
class CTqDocumentManager;
class CTqSystemServices;
class CTqEventFilter;
class CTqExtendedApiModule;
class CTqLISPModule;
class CTqMainFrame;
class CTqMainWindowImpl;
class CTqMFCUIImpl;
class CTqSystemServicesImpl;
class QMainWindow;
class QTranslator;

// The program's one Qt application object, the single instance of the
// channel "CAD Application" for its user. It owns the services hub and
// carries the start-up switches parsed from the argument vector it was
// built with; it guards the delivery of every event (notify), runs the
// idle work, tells the kit and the hub of the main window, and opens the
// drawings named at start-up.
class TQ_EXPORT CTqApplication : public CTqSingleApplication, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    CTqApplication(int& argc, char** argv);
    ~CTqApplication() override;

    const CTqStartupSwitches& GetStartupSwitches() const { return m_switches; }
    CTqStartupSwitches& GetStartupSwitches() { return m_switches; }
    CTqSystemServicesImpl* GetTqSystemServicesImpl() const { return m_pHub.get(); }
    bool IsActiveX() const { return false; }   // never runs as an embedded control
    bool IsAutomation() const { return m_switches.IsAutomation(); }
    // The start's job without a person, when there is one; not owned.
    CTqBatchJob* GetBatchJob() const { return m_pBatchJob; }
    void SetBatchJob(CTqBatchJob* pJob) { m_pBatchJob = pJob; }

    // Kit start-up (with the watchdog when the switch asks for it) and the
    // event filter; kit shut-down.
    virtual void InitializeDWGDirect(CTqExtendedApiModule* pExtendedApiModule,
                                     CTqMFCUIImpl* pMFCUIImpl, CTqLISPModule* pLISPModule);
    virtual void UninitializeDWGDirect();
    // The hub hears of a new main window before the kit's editor reactors,
    // and of its end after them.
    virtual void MainWindowCreated(QMainWindow* pWindow);
    virtual void MainWindowAboutToDestroy(QMainWindow* pWindow);
    virtual void ArxDllInitialized();
    virtual void ArxDllUninitialized();
    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, long* pResult) override;
    virtual void OnIdle();

    // Every event goes through here: it keeps the active document alive
    // while the event is handled, turns a close of the application into the
    // exit command, and keeps any error from ending the session: a kit
    // error ends the innermost waiting command or is written to the command
    // line; another error makes a crash report. Either way the event counts
    // as not handled.
    bool notify(QObject* pReceiver, QEvent* pEvent) override;
    // The work of notify around the delivery itself (deliver), apart so that
    // a test under a plain application object drives it too.
    static bool Deliver(QObject* pReceiver, QEvent* pEvent,
                        const std::function<bool(QObject*, QEvent*)>& deliver);

    // Disarms the start-up watchdog; nothing when none is armed.
    void StopATFBomb();
    CTqATFBomb* GetATFBomb() const { return m_pBomb; }

    static void SetIsOutOfMemory(bool bOutOfMemory);
    static bool IsOutOfMemory();
    // The crash reporter calls it as the process crashes (pContext is not
    // used): after an allocation failure it gives memory back first; it
    // writes a file per open drawing, "variables.txt" and the test
    // harness's "crash.xml", adds the first two to the report, and, unless
    // memory ran out or the crash is off the GUI thread, offers recovery
    // copies of the drawings. Always true.
    static bool CrashCallback(void* pContext);

    // The main window, null before it is built and after it is gone. There is
    // one per process, so it is kept apart from the application object (the
    // main window's class keeps it, in the kernel's GetTqMainWindow) and a
    // headless test can register one without building the application.
    static CTqMainWindowImpl* GetMainFrameImpl();
    static void SetMainFrameImpl(CTqMainWindowImpl* pMainWindow);
    // The same window as the kernel's main frame.
    static CTqMainFrame* GetMainFrame();

    // Opens the drawings named at start-up, skipping empty names; each one
    // that cannot be found is reported and the others still open. A new
    // drawing is made only when none opened and no request to open a file
    // came from the desktop meanwhile. A headless job starts its script
    // afterwards, and makes no new drawing when a named one failed.
    static void Startup(const QStringList& drawingFiles);
    // Startup with the drawings of this program's command line (none under
    // another application object); the main window runs it through the
    // kernel (TqGetStartupDrawings) while this object is registered there.
    static void OpenStartupDrawings();

    // The posted expressions: command chains that run once the program is
    // idle, oldest first. Appending to an empty queue posts one event to
    // the main window, whose turn runs the oldest (the application's event
    // filter takes it); before there is a main window the event waits for
    // it to register. GetPostedExpr removes and returns the oldest; null
    // when none waits.
    static void AppendPostedExpr(const OdResBufPtr& pChain);
    static OdResBufPtr GetPostedExpr();
    static size_t GetPostedExprCount();

    // The installed user-interface translators, owned from here on. Each
    // call removes and deletes the translators installed before and
    // installs the new ones in order; an empty list leaves none.
    static void SetTranslators(const std::vector<QTranslator*>& translators);
    static const std::vector<QTranslator*>& GetTranslators();

    // The application event filter. One per process, like the main window,
    // so nested input loops work under a test's plain application object.
    static CTqEventFilter* GetTqEventFilter();

private slots:
    void OnAboutToBlock();
    void OnAwake();

private:
    // The drawing a start that opened none begins with: from the template
    // switch, else the profile's last template when AUTONEW is on.
    static void NewStartupDrawing(CTqSystemServices* pServices, CTqDocumentManager* pManager);

    CTqStartupSwitches m_switches;
    std::unique_ptr<CTqSystemServicesImpl> m_pHub;
    QPointer<CTqATFBomb> m_pBomb;
    CTqBatchJob* m_pBatchJob = nullptr;
};

// The program's application object, or null when the running application
// object is not the program's (a test's plain one).
CTqApplication* GetApp();
