#include "support/TqCommandWindowFixture.h"
#include "support/TqBodyCommand.h"
#include "support/TqDocumentParts.h"
#include "support/TqFakeDocumentManager.h"
#include "support/TqTestModalAnswers.h"

#include <app/TqApplication.h>

#include <commands/TqCommandDocument.h>
#include <commands/TqCommandLine.h>
#include <commands/TqCommandWindow.h>
#include <commands/TqSendCommand.h>
#include <mainwindow/TqDockWidgetImpl.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqStatusBarImpl.h>

#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainWindowHooks.h>
#include <kernel/TqModule.h>
#include <kernel/TqUtils.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QStatusTipEvent>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Writes down the types of the events its object receives (of the types
// it watches), with the document of a custom event, and keeps swallowed
// types from the object.
class CTqEventRecorder : public QObject
{
public:
    CTqEventRecorder(QObject* pWatched, std::vector<int> types, bool bSwallow)
        : m_pWatched(pWatched), m_types(std::move(types)), m_bSwallow(bSwallow)
    {
        pWatched->installEventFilter(this);
    }
    ~CTqEventRecorder() override { m_pWatched->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        const int type = static_cast<int>(pEvent->type());
        if (std::find(m_types.begin(), m_types.end(), type) == m_types.end())
            return false;
        const auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
        m_seen.push_back({type, pCustom ? pCustom->GetDocument() : nullptr});
        return m_bSwallow;
    }

    std::vector<std::pair<int, CTqDocument*>> m_seen;

private:
    QObject* m_pWatched;
    std::vector<int> m_types;
    bool m_bSwallow;
};

// A kernel reactor that writes down the window notifications it hears.
class CTqWindowReactor : public CTqEditorReactor
{
public:
    void beginModalState() override { m_log << "beginModalState"; }
    void endModalState() override { m_log << "endModalState"; }
    void windowStateChanged(int windowType, int states) override
    {
        m_log << QStringLiteral("windowStateChanged %1 %2").arg(windowType).arg(states);
    }
    void mainFrameMovedOrResized(OdUInt64 handle, bool bMoved) override
    {
        m_log << QStringLiteral("mainFrameMovedOrResized %1 %2")
                     .arg(handle == m_handle ? "window" : "other")
                     .arg(bMoved ? "moved" : "resized");
    }
    void appActivated() override { m_log << "appActivated"; }
    void appDeactivated() override { m_log << "appDeactivated"; }

    OdUInt64 m_handle = 0;
    QStringList m_log;
};

} // namespace

// The main window over one open drawing, registered as the hub's main
// frame. Commands the window sends can be caught: each run of a caught
// command writes its name and the answers it read into m_sent.
class TqMainWindowEventsTest : public TqCommandWindowFixture
{
protected:
    static constexpr const OdChar* kCaughtGroup = L"TQ_MAIN_WINDOW_CAUGHT";

    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_hub.m_pMainFrame = m_pMainWindow.get();
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kCaughtGroup);
        CTqUtils::SetDpiFactor(0.0);
        m_hub.m_pMainFrame = nullptr;
        TqCommandWindowFixture::TearDown();
    }

    // reads: one letter per answer the command asks for, s a text and i an
    // integer.
    void Catch(const OdString& global, const QString& reads = QString())
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        const QString name = global.mid(1).toQString();
        pCommand->Init(kCaughtGroup, global, [this, name, reads] {
            QStringList run{name};
            for (const QChar kind : reads) {
                if (kind == QLatin1Char('s')) {
                    CTqString text;
                    TqGetString(ACTIVE_DOCUMENT(), false, L"Text", CTqString(), &text);
                    run << text.toQString();
                } else {
                    int number = -1;
                    TqGetInt(ACTIVE_DOCUMENT(), L"Number", &number);
                    run << QString::number(number);
                }
            }
            m_sent << run.join(QLatin1Char(' '));
        });
        odedRegCmds()->addCommand(pCommand);
    }

    void Send(QEvent& event) { QCoreApplication::sendEvent(m_pMainWindow.get(), &event); }

    QStringList m_sent;
};

// Closing the window is the exit command's business: the close itself is
// refused, a running operation is asked to break, and one exit request for
// the active drawing is queued.
TEST_F(TqMainWindowEventsTest, CloseBecomesOneExitRequestForTheActiveDrawing)
{
    CTqEventRecorder posted(m_pMainWindow.get(), {1284}, true);
    QCloseEvent close;
    close.accept();
    Send(close);

    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(m_hub.m_bUserBreak);
    EXPECT_TRUE(posted.m_seen.empty()) << "posted, not sent";
    QCoreApplication::sendPostedEvents(m_pMainWindow.get(), 1284);
    ASSERT_EQ(posted.m_seen.size(), 1u);
    EXPECT_EQ(posted.m_seen[0].second, static_cast<CTqDocument*>(m_pDocument));
}

// The kernel's reactors hear of modal windows, window states, moves,
// resizes and the application's activation; a window let go by its modal
// window asks for the drawings that waited.
TEST_F(TqMainWindowEventsTest, EditorReactorsHearTheWindowsChanges)
{
    OdStaticRxObject<CTqWindowReactor> reactor;
    reactor.m_handle = m_pMainWindow->GetWindowHandle();
    odedEditor()->addReactor(&reactor);
    CTqEventRecorder posted(m_pMainWindow.get(), {1286}, true);

    QEvent blocked(QEvent::WindowBlocked);
    Send(blocked);
    EXPECT_TRUE(m_pMainWindow->IsBlocked());
    QEvent unblocked(QEvent::WindowUnblocked);
    Send(unblocked);
    EXPECT_FALSE(m_pMainWindow->IsBlocked());
    QCoreApplication::sendPostedEvents(m_pMainWindow.get(), 1286);
    EXPECT_EQ(posted.m_seen.size(), 1u) << "the queued drawings' turn";

    m_pMainWindow->setWindowState(Qt::WindowMaximized);
    QMoveEvent move(QPoint(10, 10), QPoint(0, 0));
    Send(move);
    QResizeEvent resize(QSize(900, 700), QSize(800, 600));
    Send(resize);
    m_pMainWindow->onApplicationStateChanged(Qt::ApplicationActive);
    m_pMainWindow->onApplicationStateChanged(Qt::ApplicationInactive);
    m_pMainWindow->onApplicationStateChanged(Qt::ApplicationHidden);
    odedEditor()->removeReactor(&reactor);

    const int maximized = static_cast<int>(Qt::WindowMaximized);
    EXPECT_EQ(reactor.m_log,
              QStringList({"beginModalState", "endModalState",
                           QStringLiteral("windowStateChanged 1 %1").arg(maximized),
                           "mainFrameMovedOrResized window moved",
                           "mainFrameMovedOrResized window resized", "appActivated",
                           "appDeactivated"}));
}

// The window keeps at least 640 by 480 screen points: a smaller size
// raises the minimum, a size above both limits gives the earlier minimum
// back, and a size right at a limit changes nothing.
TEST_F(TqMainWindowEventsTest, MinimumSizeFollowsTheScreensScale)
{
    struct Step
    {
        const char* why;
        QSize size;
        QSize minimum;   // afterwards
    };
    struct Case
    {
        double scale;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {1.0,
         {{"too narrow", {500, 700}, {640, 480}},
          {"at the width limit", {640, 700}, {640, 480}},
          {"above both", {800, 600}, {120, 90}},
          {"at the height limit", {800, 480}, {120, 90}},
          {"too low", {800, 479}, {640, 480}},
          {"above both again", {641, 481}, {120, 90}}}},
        {2.0,
         {{"scaled: 1000 is too narrow", {1000, 1000}, {1280, 960}},
          {"above the scaled limits", {1300, 1000}, {120, 90}}}},
    };
    for (const Case& row : cases) {
        CTqUtils::SetDpiFactor(row.scale);
        m_pMainWindow->setMinimumSize(120, 90);
        for (const Step& step : row.steps) {
            SCOPED_TRACE(step.why);
            QResizeEvent resize(step.size, QSize());
            Send(resize);
            EXPECT_EQ(m_pMainWindow->minimumSize(), step.minimum);
        }
    }
}

// Typing into the window goes on at the command line: text and the arrow
// keys, not a lone modifier or a key without text, and nothing reaches a
// disabled line.
TEST_F(TqMainWindowEventsTest, TypedKeysGoToTheCommandLine)
{
    struct Row
    {
        const char* why;
        Qt::Key key;
        QString text;
        bool bLineEnabled;
        bool bForwarded;
    };
    const Row rows[] = {
        {"an arrow", Qt::Key_Up, "", true, true},
        {"a lone modifier", Qt::Key_Shift, "", true, false},
        {"a function key", Qt::Key_F5, "", true, false},
        {"a disabled line", Qt::Key_B, "b", false, false},
        {"a letter", Qt::Key_A, "a", true, true},
    };
    // The line takes typing once it shows a prompt.
    m_pWindow->AddPrompt(L"", m_pDocument);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        CTqEventRecorder line(m_pLine, {QEvent::KeyPress}, false);
        m_pLine->setEnabled(row.bLineEnabled);
        QKeyEvent key(QEvent::KeyPress, row.key, Qt::NoModifier, row.text);
        Send(key);
        m_pLine->setEnabled(true);
        EXPECT_EQ(line.m_seen.size(), row.bForwarded ? 1u : 0u);
    }
    EXPECT_TRUE(LineText().endsWith(QStringLiteral(": a"))) << LineText().toStdString();
}

// Event 1296 closes the drawing it names; the program then exits at once
// when no drawing is left, or through the exit command, which asks about
// the others.
TEST_F(TqMainWindowEventsTest, CloseAndExitEndsTheProgramOnlyWithoutDrawings)
{
    CTqFakeDocumentManager none;
    m_hub.m_pDocumentManager = &none;
    CTqCustomEvent alone(1296, nullptr);
    Send(alone);
    m_hub.m_pDocumentManager = m_pManager.get();
    EXPECT_EQ(m_hub.m_exitCodes, std::vector<int>({0}));
    EXPECT_TRUE(m_hub.GetQueuedExprs().empty());

    m_hub.m_exitCodes.clear();
    CTqDocument* pOther = Open(false);
    ASSERT_EQ(m_pManager->GetDocumentCount(), 2);
    CTqCustomEvent closeOther(1296, pOther);
    Send(closeOther);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_TRUE(m_hub.m_exitCodes.empty());
    ASSERT_EQ(m_hub.GetQueuedExprs().size(), 1u);
    const OdResBufPtr& pExpr = m_hub.GetQueuedExprs()[0];
    EXPECT_EQ(pExpr->restype(), OdResBuf::kRtString);
    EXPECT_EQ(pExpr->getString(), OdString(L"_EXIT"));
    EXPECT_TRUE(pExpr->next().isNull());
}

// A drawing's window becoming active makes its drawing the active one
// through a command; nothing is sent for a window of no drawing, for the
// active drawing's own window, or while a command runs.
TEST_F(TqMainWindowEventsTest, ActivatingADrawingsWindowSwitchesOnlyWhenIdle)
{
    Catch(L"_SETACTIVEDOCUMENT", "ss");
    CTqDocument* pOther = Open(false);
    QWidget stranger;

    m_pMainWindow->OnActiveDocumentChanged(nullptr);
    m_pMainWindow->OnActiveDocumentChanged(&stranger);
    m_pMainWindow->OnActiveDocumentChanged(m_pDocument->GetDocumentWindow());
    EXPECT_TRUE(m_sent.isEmpty()) << m_sent.join('|').toStdString();

    OdSmartPtr<CTqBodyCommand> pBusy = OdRxObjectImpl<CTqBodyCommand>::createObject();
    pBusy->Init(kCaughtGroup, L"_BUSY", [&] {
        m_pMainWindow->OnActiveDocumentChanged(CTqCommandDocument::Of(pOther)->GetDocumentWindow());
    });
    odedRegCmds()->addCommand(pBusy);
    TqSendCommand(true, m_pDocument, nullptr, 5005, L"_BUSY", 5000);
    EXPECT_TRUE(m_sent.isEmpty()) << m_sent.join('|').toStdString();

    m_pMainWindow->OnActiveDocumentChanged(CTqCommandDocument::Of(pOther)->GetDocumentWindow());
    EXPECT_EQ(m_sent, QStringList({QStringLiteral("SETACTIVEDOCUMENT _NU %1")
                                       .arg(pOther->GetTqNumber())}));
}

// The toolbar menu's entries become commands; the two locks switch one bit
// of LOCKUI each, and only when a menu action asked.
TEST_F(TqMainWindowEventsTest, ToolbarMenuEntriesSendTheirCommands)
{
    Catch(L"_LOCKINTERFACE", "i");
    Catch(L"_TOOLBARS");
    Catch(L"_CUSTOMIZE");
    m_pHost->setLOCKUI(5);
    CTqMainWindowImpl* pWindow = m_pMainWindow.get();
    using Slot = void (CTqMainWindowImpl::*)();
    struct Row
    {
        const char* why;
        Slot slot;
        bool bFromAction;
        QStringList sent;
    };
    const Row rows[] = {
        {"floating lock from the menu", &CTqMainWindowImpl::OnLockFloatingToolbar, true,
         {"LOCKINTERFACE 1"}},
        {"docked lock from the menu", &CTqMainWindowImpl::OnLockDockingToolbar, true,
         {"LOCKINTERFACE 4"}},
        {"floating lock called directly", &CTqMainWindowImpl::OnLockFloatingToolbar, false, {}},
        {"docked lock called directly", &CTqMainWindowImpl::OnLockDockingToolbar, false, {}},
        {"toolbars", &CTqMainWindowImpl::OnToolbarConfig, true, {"TOOLBARS"}},
        {"customize", &CTqMainWindowImpl::OnCustomize, true, {"CUSTOMIZE"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        m_sent.clear();
        if (row.bFromAction) {
            QAction action;
            QObject::connect(&action, &QAction::triggered, pWindow, row.slot);
            action.trigger();
        } else {
            (pWindow->*row.slot)();
        }
        EXPECT_EQ(m_sent, row.sent);
        EXPECT_EQ(m_pHost->getLOCKUI(), 5) << "the command sets it, not the window";
    }
}

// The style switch flips COLORTHEME between its two looks and says that
// the change waits for the next start.
TEST_F(TqMainWindowEventsTest, StyleSwitchFlipsTheColourTheme)
{
    const QString program = m_pHost->program().toQString();
    for (const auto& [before, after] : {std::pair<short, short>{0, 1}, {1, 0}}) {
        SCOPED_TRACE(before);
        m_pHost->setCOLORTHEME(before);
        CTqTestModalAnswers::AnswerButton(QMessageBox::Close, program,
                                          "will be updated after the program is restarted");
        m_pMainWindow->OnSwitchUserInterfaceStyle();
        EXPECT_EQ(m_pHost->getCOLORTHEME(), after);
    }
}

// A status tip lands in the status bar; a context menu asked for outside
// the window shows nothing and counts as handled.
TEST_F(TqMainWindowEventsTest, StatusTipsAndStrayContextMenus)
{
    QStatusTipEvent tip(QStringLiteral("Draws a line"));
    Send(tip);
    EXPECT_EQ(m_pMainWindow->GetStatusBarImpl()->currentMessage(), QStringLiteral("Draws a line"));

    const QPoint outside = m_pMainWindow->mapFromGlobal(
        m_pMainWindow->frameGeometry().bottomRight() + QPoint(50, 50));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, outside);
    EXPECT_TRUE(QCoreApplication::sendEvent(m_pMainWindow.get(), &menu));
    EXPECT_TRUE(menu.isAccepted());
}

// Hiding the application's windows takes the floating command text window
// with it; showing gives back only what the hide took.
TEST_F(TqMainWindowEventsTest, HiddenWindowsComeBackOnlyIfTheHideTookThem)
{
    m_pMainWindow->ShowTextWindow(true);
    CTqCommandWindow* pSecond = m_pWindow->GetSecondCommandWindow();
    ASSERT_NE(pSecond, nullptr);
    ASSERT_TRUE(pSecond->isVisible());

    m_pMainWindow->hideApplicationWindows(true);
    EXPECT_FALSE(pSecond->isVisible());
    m_pMainWindow->hideApplicationWindows(true);
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_TRUE(pSecond->isVisible()) << "a second hide keeps the first one's record";

    pSecond->hide();
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_FALSE(pSecond->isVisible()) << "the user's own hide stays";
    m_pMainWindow->hideApplicationWindows(true);
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_FALSE(pSecond->isVisible());
}

// Palettes docked in the main window go with it anyway and stay as they
// are; a floating one on top hides with the application and comes back.
TEST_F(TqMainWindowEventsTest, OnlyFloatingPalettesHideWithTheApplication)
{
    CTqDockWidgetImpl* pWrapper = m_pMainWindow->GetDockWidgetByInternalWidget(m_pWindow);
    ASSERT_NE(pWrapper, nullptr);
    auto* pDock = qobject_cast<QDockWidget*>(pWrapper->GetQWidget());
    ASSERT_NE(pDock, nullptr) << "a palette in the main window";
    m_pMainWindow->show();
    pDock->setFloating(false);
    pDock->show();
    m_pMainWindow->hideApplicationWindows(true);
    EXPECT_TRUE(pDock->isVisible());
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_TRUE(pDock->isVisible());

    pDock->setFloating(true);
    pDock->show();
    const bool bOnTop = pWrapper->IsOnTop();
    m_pMainWindow->hideApplicationWindows(true);
    EXPECT_EQ(pDock->isVisible(), !bOnTop);
    m_pMainWindow->hideApplicationWindows(false);
    EXPECT_TRUE(pDock->isVisible());
}

// The document events reach the service each names: the start-up
// drawings, a close, the release of a reference kept for another thread.
// Without a properties palette its events change nothing.
TEST_F(TqMainWindowEventsTest, DocumentEventsReachTheirServices)
{
    // A test's application names no drawing: the start asks for a new one.
    // The window only runs what the application registered; with nothing
    // registered the start opens nothing.
    struct CreateWatch : CTqDocumentManagerReactor
    {
        int nStarted = 0;
        void DocumentCreateStarted(CTqDocument*) override { ++nStarted; }
    };
    OdStaticRxObject<CreateWatch> watch;
    CTqDocumentManager* pManager = GetTqSystemServices()->GetTqDocumentManager();
    ASSERT_NE(pManager, nullptr);
    pManager->AddReactor(&watch);
    QEvent startup(static_cast<QEvent::Type>(1279));
    ASSERT_EQ(TqGetStartupDrawings(), nullptr);
    Send(startup);
    EXPECT_EQ(watch.nStarted, 0);
    TqSetStartupDrawings(&CTqApplication::OpenStartupDrawings);
    Send(startup);
    TqSetStartupDrawings(nullptr);
    pManager->RemoveReactor(&watch);
    EXPECT_EQ(watch.nStarted, 1);

    CTqDocument* pOther = Open(false);
    const OdUInt32 refs = pOther->numRefs();
    CTqCustomEvent release(1297, pOther, new OdSmartPtr<CTqDocument>(pOther));
    EXPECT_EQ(pOther->numRefs(), refs + 1);
    Send(release);
    EXPECT_EQ(pOther->numRefs(), refs);

    for (const int type : {1268, 1285, 1287, 1288}) {
        CTqCustomEvent event(type, nullptr);
        Send(event);
    }
    CTqCustomEvent close(1283, pOther);
    Send(close);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_pManager->GetDocumentCount(), 1);
    EXPECT_EQ(m_pManager->GetActiveDocument(), static_cast<CTqDocument*>(m_pDocument));
}

// Text from an input method goes to the command line like typing.
TEST_F(TqMainWindowEventsTest, InputMethodTextGoesToTheCommandLine)
{
    m_pWindow->AddPrompt(L"", m_pDocument);
    CTqEventRecorder line(m_pLine, {QEvent::InputMethod}, false);
    m_pMainWindow->setAttribute(Qt::WA_InputMethodEnabled, true);
    QInputMethodEvent input;
    input.setCommitString(QStringLiteral("z"));
    Send(input);
    EXPECT_EQ(line.m_seen.size(), 1u);
    EXPECT_TRUE(m_pMainWindow->testAttribute(Qt::WA_InputMethodEnabled));

    m_pLine->setEnabled(false);
    QInputMethodEvent dropped;
    dropped.setCommitString(QStringLiteral("y"));
    Send(dropped);
    m_pLine->setEnabled(true);
    EXPECT_EQ(line.m_seen.size(), 1u);
}
