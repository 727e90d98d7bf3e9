#include "support/TqCommandWindowFixture.h"
#include "support/TqBodyCommand.h"
#include "support/TqDocumentParts.h"

#include <commands/TqCommandDocument.h>
#include <commands/TqCommandLine.h>
#include <commands/TqSendCommand.h>
#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqSheetTabWidget.h>
#include <mainwindow/TqMainWindowImpl.h>

#include <renderbase/TqDisplayContext.h>
#include <renderbase/TqDisplayContextView.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerManager.h>
#include <kernel/TqPreferencesDisplay.h>
#include <kernel/TqPreferencesUser.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdGsView.h>
#include <kit/OdResBuf.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdStaticRxObject.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QFileInfo>
#include <QScrollBar>
#include <QTabBar>

#include <cmath>

namespace {

// Writes down the key presses its object receives.
class CTqKeyRecorder : public QObject
{
public:
    explicit CTqKeyRecorder(QObject* pWatched) : m_pWatched(pWatched)
    {
        pWatched->installEventFilter(this);
    }
    ~CTqKeyRecorder() override { m_pWatched->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress)
            m_keys << static_cast<QKeyEvent*>(pEvent)->key();
        return false;
    }

    QList<int> m_keys;

private:
    QObject* m_pWatched;
};

// A kit reactor that writes down what it hears of document windows.
class CTqFrameReactor : public OdEditorReactor
{
public:
    void windowStateChanged(int windowType, int states) override
    {
        m_log << QStringLiteral("state %1 %2").arg(windowType).arg(states);
    }
    void docFrameMovedOrResized(OdUInt64 handle, bool bMoved) override
    {
        m_log << QStringLiteral("%1 %2")
                     .arg(handle == m_handle ? "window" : "other")
                     .arg(bMoved ? "moved" : "resized");
    }

    OdUInt64 m_handle = 0;
    QStringList m_log;
};

} // namespace

// The main window over one open drawing, registered as the hub's main
// frame, with the drawing's window. Commands the window sends can be
// caught: each run of a caught command writes its name and the texts it
// read into m_sent.
class TqDocumentWindowFrameTest : public TqCommandWindowFixture
{
protected:
    static constexpr const OdChar* kCaughtGroup = L"TQ_DOCUMENT_WINDOW_CAUGHT";

    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_hub.m_pMainFrame = m_pMainWindow.get();
    }

    void TearDown() override
    {
        odedRegCmds()->removeGroup(kCaughtGroup);
        CTqIncrementalTimerManager::enable(false);
        m_hub.m_pMainFrame = nullptr;
        TqCommandWindowFixture::TearDown();
    }

    static CTqDocumentWindow* WindowOf(CTqDocument* pDocument)
    {
        CTqCommandDocument* pCommands = CTqCommandDocument::Of(pDocument);
        return pCommands ? qobject_cast<CTqDocumentWindow*>(pCommands->GetDocumentWindow())
                         : nullptr;
    }

    // texts: how many texts the command reads after its name.
    void Catch(const OdString& global, int texts = 0)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        const QString name = global.mid(1).toQString();
        pCommand->Init(kCaughtGroup, global, [this, name, texts] {
            QStringList run{name};
            for (int i = 0; i < texts; ++i) {
                CTqString text;
                TqGetString(ACTIVE_DOCUMENT(), false, L"Text", CTqString(), &text);
                run << text.toQString();
            }
            m_sent << run.join(QLatin1Char(' '));
        });
        odedRegCmds()->addCommand(pCommand);
    }

    CTqPreferencesDisplay* Display() { return m_profiles.m_aliasProfile.m_preferences.Display(); }
    CTqPreferencesUser* User() { return m_profiles.m_aliasProfile.m_preferences.User(); }

    QStringList m_sent;
};

// The window is titled from the drawing's file as the user wants the path
// shown, and its frame takes the same title with the modified mark of the
// active drawing; the stored file is the existing file's canonical path.
TEST_F(TqDocumentWindowFrameTest, TheFrameTakesTheTitleAndTheModifiedMark)
{
    CTqDocumentWindow* pWindow = WindowOf(m_pDocument);
    ASSERT_NE(pWindow, nullptr);
    QMainWindow frame;
    frame.setCentralWidget(pWindow);
    // The document keeps its window: the frame must not take it along.
    const auto release = qScopeGuard([pWindow] { pWindow->setParent(nullptr); });
    auto* pDb = dynamic_cast<CTqDatabase*>(m_pDocument->baseDatabase());
    ASSERT_NE(pDb, nullptr);

    User()->SetUseFullPath(20);
    pDb->setDBMOD(1);
    pWindow->setCurrentFile(QStringLiteral("/a/bb/ccc/dddd/file.dwg"), true);
    EXPECT_EQ(pWindow->windowTitle(), QStringLiteral("/a/bb/ccc/.../file.dwg[*]- Read Only"));
    EXPECT_EQ(frame.windowTitle(), pWindow->windowTitle());
    EXPECT_TRUE(frame.isWindowModified());
    EXPECT_FALSE(pWindow->isWindowModified());
    EXPECT_EQ(pWindow->currentFile(), QStringLiteral("file.dwg")) << "no such file: its name";

    User()->SetUseFullPath(0);
    pDb->setDBMOD(0);
    const QString existing = QCoreApplication::applicationFilePath();
    pWindow->setCurrentFile(existing, false);
    EXPECT_EQ(frame.windowTitle(), QFileInfo(existing).fileName() + QStringLiteral("[*]"));
    EXPECT_FALSE(frame.isWindowModified());
    EXPECT_EQ(pWindow->currentFile(), QFileInfo(existing).canonicalFilePath());
    EXPECT_EQ(pWindow->userFriendlyCurrentFile(), QFileInfo(existing).fileName());
}

// The view leaves room for the bottom bar while either bar is wanted and
// fills the window when neither is; without scroll bars the bottom bar
// takes the whole width, with them it leaves the corner free.
TEST_F(TqDocumentWindowFrameTest, TheViewFillsTheWindowWithoutBarsOrTabs)
{
    CTqDocumentWindow* pWindow = WindowOf(m_pDocument);
    ASSERT_NE(pWindow, nullptr);
    pWindow->resize(500, 400);
    QWidget* pView = pWindow->GetOverallWindow();
    QWidget* pBottom = pWindow->GetHorizontalScroller()->parentWidget();
    const int h = pWindow->GetTabBar()->tabBar()->height();
    struct Row
    {
        bool bScrollBars;
        bool bTabs;
        QRect view;
        QRect bottom;
    };
    const Row rows[] = {
        {true, true, {0, 0, 500, 400 - h}, {0, 400 - h, 500 - h, h}},
        {false, true, {0, 0, 500, 400 - h}, {0, 400 - h, 500, h}},
        {true, false, {0, 0, 500, 400 - h}, {0, 400 - h, 500 - h, h}},
        // The bottom bar is left where the last arrangement put it.
        {false, false, {0, 0, 500, 400}, {0, 400 - h, 500 - h, h}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("scroll bars %1, tabs %2").arg(row.bScrollBars).arg(row.bTabs)
                         .toStdString());
        Display()->SetDisplayScrollBars(row.bScrollBars);
        Display()->SetDisplayLayoutTabs(row.bTabs);
        pWindow->ArrangeWindows();
        EXPECT_EQ(pView->geometry(), row.view);
        EXPECT_EQ(pBottom->geometry(), row.bottom);
    }
    Display()->SetDisplayScrollBars(true);
    Display()->SetDisplayLayoutTabs(true);
}

// The bars pan the drawing's view: the middle centres the target on the
// extents, the ends move it by half of what the field has beyond the
// extents; after an end the next change brings the bar back to the middle
// and leaves the view where it is.
TEST_F(TqDocumentWindowFrameTest, TheBarsPanAcrossTheExtents)
{
    CTqDocumentWindow* pWindow = WindowOf(m_pDocument);
    OdGsView* pView = m_pDocument->GetActiveTqView();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_NE(pView, nullptr);
    OdDbDatabase* pDb = static_cast<const CTqDocument*>(m_pDocument)->baseDatabase();
    OdResBufPtr pLow = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pLow->setPoint3d(OdGePoint3d(10, 20, 0));
    OdResBufPtr pHigh = OdResBuf::newRb(OdResBuf::kRtPoint3d);
    pHigh->setPoint3d(OdGePoint3d(30, 60, 0));
    pDb->setHeaderValue(L"EXTMIN", pLow.get());
    pDb->setHeaderValue(L"EXTMAX", pHigh.get());
    pView->setView(OdGePoint3d(0, 0, 0), 200.0);
    const double fw = pView->fieldWidth();
    const double fh = pView->fieldHeight();
    const double dx = std::fabs(fw - 20.0) / 2.0;
    const double dy = std::fabs(fh - 40.0) / 2.0;
    QScrollBar* pHorizontal = pWindow->GetHorizontalScroller();
    QScrollBar* pVertical = pWindow->GetVerticalScroller();

    pHorizontal->setValue(1000);
    EXPECT_NEAR(pView->target().x, 20.0 + dx, 1e-9);
    pHorizontal->setValue(500);
    EXPECT_NEAR(pView->target().x, 20.0, 1e-9);
    pVertical->setValue(1000);
    EXPECT_NEAR(pView->target().y, 40.0 - dy, 1e-9) << "down the bar is down the drawing";
    pVertical->setValue(500);
    EXPECT_NEAR(pView->target().y, 40.0, 1e-9);
    EXPECT_NEAR(pView->target().x, 20.0, 1e-9);
    EXPECT_NEAR(pView->fieldHeight(), fh, 1e-9);

    pHorizontal->setValue(0);
    EXPECT_NEAR(pView->target().x, 20.0 - dx, 1e-9);
    pHorizontal->setValue(700);
    EXPECT_EQ(pHorizontal->value(), 500);
    EXPECT_NEAR(pView->target().x, 20.0 - dx, 1e-9) << "the snap back moves nothing";
    pHorizontal->setValue(1000);
    EXPECT_NEAR(pView->target().x, 20.0 + dx, 1e-9) << "panning goes on after the snap";
}

// Arrows and page keys go to the command line, other keys stay with the
// window; Ctrl+Alt+T shows the timers' counters only while timing is on.
TEST_F(TqDocumentWindowFrameTest, NavigationKeysReachTheCommandLine)
{
    CTqDocumentWindow* pWindow = WindowOf(m_pDocument);
    ASSERT_NE(pWindow, nullptr);
    CTqKeyRecorder line(m_pLine);
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageUp,
                    Qt::Key_PageDown, Qt::Key_A, Qt::Key_F5}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(pWindow, &press);
    }
    EXPECT_EQ(line.m_keys, QList<int>({Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown}));

    Catch(L"_STATISTICS", 2);
    QKeyEvent timers(QEvent::KeyPress, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    CTqIncrementalTimerManager::enable(false);
    QCoreApplication::sendEvent(pWindow, &timers);
    EXPECT_TRUE(m_sent.isEmpty()) << m_sent.join('|').toStdString();
    CTqIncrementalTimerManager::enable(true);
    QCoreApplication::sendEvent(pWindow, &timers);
    EXPECT_EQ(m_sent, QStringList({QStringLiteral("STATISTICS _COUNTERS _SHOW")}));
}

// The close box of the active drawing's window asks for the drawing's
// close and keeps the window; another drawing's only activates it.
TEST_F(TqDocumentWindowFrameTest, TheCloseBoxClosesOnlyTheActiveDrawing)
{
    Catch(L"_CLOSE");
    Catch(L"_SETACTIVEDOCUMENT", 2);
    CTqDocument* pOther = Open(false);
    ASSERT_EQ(ACTIVE_DOCUMENT(), m_pDocument);

    QPointer<CTqDocumentWindow> pActive(WindowOf(m_pDocument));
    ASSERT_FALSE(pActive.isNull());
    EXPECT_FALSE(pActive->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pActive.isNull()) << "the window stays until its drawing goes";
    EXPECT_EQ(m_sent, QStringList({QStringLiteral("CLOSE")}));

    m_sent.clear();
    QPointer<CTqDocumentWindow> pInactive(WindowOf(pOther));
    ASSERT_FALSE(pInactive.isNull());
    EXPECT_FALSE(pInactive->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pInactive.isNull());
    EXPECT_EQ(m_sent, QStringList({QStringLiteral("SETACTIVEDOCUMENT _NU %1")
                                       .arg(pOther->GetTqNumber())}));
}

// State changes, moves and resizes of the window reach the kit editor's
// reactors, naming the window.
TEST_F(TqDocumentWindowFrameTest, StateMovesAndResizesReachTheEditorReactors)
{
    CTqDocumentWindow* pWindow = WindowOf(m_pDocument);
    ASSERT_NE(pWindow, nullptr);
    OdStaticRxObject<CTqFrameReactor> reactor;
    reactor.m_handle = static_cast<OdUInt64>(pWindow->winId());
    odedEditor()->addReactor(&reactor);

    pWindow->setWindowState(Qt::WindowMinimized);
    QMoveEvent move(QPoint(5, 5), QPoint(0, 0));
    QCoreApplication::sendEvent(pWindow, &move);
    QResizeEvent resize(QSize(300, 200), QSize(100, 100));
    QCoreApplication::sendEvent(pWindow, &resize);
    odedEditor()->removeReactor(&reactor);

    // The sub-window around it passes its own steps on as well; the new
    // state is among what the reactors hear, before the move and resize.
    ASSERT_GE(reactor.m_log.size(), 3);
    EXPECT_TRUE(reactor.m_log.mid(0, reactor.m_log.size() - 2)
                    .contains(QStringLiteral("state 0 %1").arg(Qt::WindowMinimized)))
        << reactor.m_log.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(reactor.m_log.mid(reactor.m_log.size() - 2),
              QStringList({QStringLiteral("window moved"), QStringLiteral("window resized")}));
}

// RENDERENGINE picks the display mode; only the engines that sleep with
// the system (2 and 5) hear the main window's wake-up, until the window
// goes.
TEST_F(TqDocumentWindowFrameTest, TheRenderEngineChoosesTheModeAndTheWakeUp)
{
    struct Row
    {
        short engine;
        int mode;
        bool bWakes;
    };
    const Row rows[] = {{0, 1, false}, {1, 1, false}, {2, 3, true},
                        {3, 257, false}, {4, 1, false}, {5, 3, true}};
    const short before = m_pHost->getRENDERENGINE();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.engine);
        m_pHost->setRENDERENGINE(row.engine);
        auto pWindow = std::make_unique<CTqDocumentWindow>(nullptr);
        EXPECT_EQ(pWindow->GetDisplayContext()->GetMode(), row.mode);
        auto* pView = qobject_cast<CTqDisplayContextView*>(pWindow->GetOverallWindow());
        ASSERT_NE(pView, nullptr);
        emit m_pMainWindow->resumeOS();
        EXPECT_EQ(pView->GetWakeupCount(), row.bWakes ? 1 : 0);
    }
    m_pHost->setRENDERENGINE(before);
}
