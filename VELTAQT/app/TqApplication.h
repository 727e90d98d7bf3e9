#pragma once

#include "TqStartupSwitches.h"

#include <kit/OdResBuf.h>

#include <QApplication>
#include <QStringList>

class QTranslator;

#include <vector>

class CTqEventFilter;
class CTqMainFrame;
class CTqMainWindowImpl;

// The program's one Qt application object: it carries the start-up switches
// parsed from the argument vector it was built with.
class CTqApplication : public QApplication
{
    Q_OBJECT
public:
    CTqApplication(int& argc, char** argv);
    ~CTqApplication() override;

    const CTqStartupSwitches& GetStartupSwitches() const { return m_switches; }
    bool IsActiveX() const { return false; }   // never runs as an embedded control
    bool IsAutomation() const { return m_switches.IsAutomation(); }

    // The main window, null before it is built and after it is gone. There is
    // one per process, so it is kept apart from the application object (in
    // the kernel's GetTqMainWindow) and a headless test can register one
    // without building the application.
    static CTqMainWindowImpl* GetMainFrameImpl();
    static void SetMainFrameImpl(CTqMainWindowImpl* pMainWindow);
    // The same window as the kernel's main frame.
    static CTqMainFrame* GetMainFrame();

    // Opens the drawings named at start-up.
    // TODO(application): the start-up opening; until then each call's list
    // is kept, in order (GetStartupRequests).
    static void Startup(const QStringList& drawingFiles);
    static std::vector<QStringList>& GetStartupRequests();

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

private:
    CTqStartupSwitches m_switches;
};

// The program's application object, or null when the running application
// object is not the program's (a test's plain one).
CTqApplication* GetApp();
