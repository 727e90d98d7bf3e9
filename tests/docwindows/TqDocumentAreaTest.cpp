#include "support/TqBodyCommand.h"
#include "support/TqAreaFrame.h"
#include "support/TqBuiltInCommandsFixture.h"
#include "support/TqDocumentParts.h"
#include "support/TqSettingsFile.h"
#include "support/TestFolder.h"

#include <docwindows/TqDocumentTabBar.h>
#include <docwindows/TqDocumentWindow.h>
#include <docwindows/TqDocumentWindowManager.h>
#include <docwindows/TqDrawingTabCtrl.h>
#include <docwindows/TqWorkspaceImpl.h>

#include <commands/TqBuiltInCommands.h>
#include <commands/TqCommandDocument.h>
#include <commands/TqSendCommand.h>
#include <settings/TqTypedSettings.h>

#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>

#include <kit/OdEdCommandStack.h>
#include <kit/OdRxObjectImpl.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>

#include <memory>
#include <vector>

// Real documents with their windows, a main window of the test's own with
// a window manager in MDI mode (or top-level mode when a test makes one),
// and the switch and close commands caught: each run writes
// "SETACTIVEDOCUMENT _NU <number>" or "CLOSE" into m_sent.
class TqDocumentAreaTest : public TqBuiltInCommandsFixture
{
protected:
    static constexpr const OdChar* kCaughtGroup = L"TQ_DOCUMENT_AREA_CAUGHT";

    void SetUp() override
    {
        TqBuiltInCommandsFixture::SetUp();
        // The test's own commands stand for the program's switch and close.
        TqUnregisterBuiltInCommands();
        m_pDocument = Open();
        Catch(L"_SETACTIVEDOCUMENT", 2);
        Catch(L"_CLOSE", 0);
        m_pMain = std::make_unique<QMainWindow>();
        m_pWindows = new CTqDocumentWindowManager(m_pMain.get(), false);
        m_frame.m_pWindow = m_pMain.get();
        m_frame.m_pArea = Area();
        m_hub.m_pMainFrame = &m_frame;
    }

    void TearDown() override
    {
        m_hub.m_pMainFrame = nullptr;
        m_pMain.reset();
        odedRegCmds()->removeGroup(kCaughtGroup);
        TqBuiltInCommandsFixture::TearDown();
    }

    void Catch(const OdString& global, int answers)
    {
        OdSmartPtr<CTqBodyCommand> pCommand = OdRxObjectImpl<CTqBodyCommand>::createObject();
        const QString name = global.mid(1).toQString();
        pCommand->Init(kCaughtGroup, global, [this, name, answers] {
            QStringList run{name};
            for (int i = 0; i < answers; ++i) {
                CTqString text;
                TqGetString(ACTIVE_DOCUMENT(), false, L"Text", CTqString(), &text);
                run << text.toQString();
            }
            m_sent << run.join(QLatin1Char(' '));
        });
        odedRegCmds()->addCommand(pCommand);
    }

    static CTqDocumentWindow* WindowOf(CTqDocument* pDocument)
    {
        return qobject_cast<CTqDocumentWindow*>(
            CTqCommandDocument::Of(pDocument)->GetDocumentWindow());
    }
    static QString Activation(CTqDocument* pDocument)
    {
        return QStringLiteral("SETACTIVEDOCUMENT _NU %1").arg(pDocument->GetTqNumber());
    }
    CTqWorkspaceImpl* Area() const { return m_pWindows->GetWorkspace(); }

    // Three documents in the area, the first one active.
    std::vector<CTqDocument*> ThreeInTheArea()
    {
        std::vector<CTqDocument*> documents{m_pDocument, Open(false), Open(false)};
        for (CTqDocument* pDocument : documents)
            EXPECT_NE(m_pWindows->AddWindow(WindowOf(pDocument)), nullptr);
        return documents;
    }

    // A key stroke as the keyboard gives it: press, then release.
    static void Stroke(QObject* pTarget, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(pTarget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(pTarget, &release);
    }

    CTqDocument* m_pDocument = nullptr;
    CTqAreaFrame m_frame;
    std::unique_ptr<QMainWindow> m_pMain;
    CTqDocumentWindowManager* m_pWindows = nullptr;   // the main window's child
    QStringList m_sent;
};

// New windows cascade from the top left by 30 pixels, two thirds of the
// area high, and start over once the next one would reach the bottom.
TEST_F(TqDocumentAreaTest, WindowsCascadeAndStartOverAtTheBottom)
{
    Area()->resize(1200, 900);
    std::vector<CTqDocument*> documents{m_pDocument};
    while (documents.size() < 11)
        documents.push_back(Open(false));
    const QPoint expected[] = {{0, 0},     {30, 30},   {60, 60},   {90, 90},
                               {120, 120}, {150, 150}, {180, 180}, {210, 210},
                               {240, 240}, {0, 0},     {30, 30}};
    for (size_t i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(i);
        QWidget* pSub = m_pWindows->AddWindow(WindowOf(documents[i]));
        ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(pSub));
        EXPECT_EQ(pSub->pos(), expected[i]);
        EXPECT_EQ(pSub->size(), QSize(930, 600));
        EXPECT_TRUE(pSub->testAttribute(Qt::WA_DeleteOnClose));
    }

    m_pWindows->Reset();
    m_pWindows->RemoveWindow(WindowOf(documents[10]));
    EXPECT_EQ(m_pWindows->AddWindow(WindowOf(documents[10]))->pos(), QPoint(0, 0));
}

// The next and previous document follow the document manager's order and
// wrap round both ways; a lone document is its own neighbour.
TEST_F(TqDocumentAreaTest, NextAndPreviousDocumentWrapRound)
{
    const auto alone = static_cast<unsigned short>(m_pDocument->GetTqNumber());
    EXPECT_EQ(m_pWindows->GetDocNumberToActivate(true), alone);
    EXPECT_EQ(m_pWindows->GetDocNumberToActivate(false), alone);

    CTqDocument* const documents[] = {m_pDocument, Open(false), Open(false)};
    for (int active = 0; active < 3; ++active) {
        SCOPED_TRACE(active);
        m_pManager->SetActiveDocument(documents[active]);
        EXPECT_EQ(m_pWindows->GetDocNumberToActivate(true),
                  documents[(active + 1) % 3]->GetTqNumber());
        EXPECT_EQ(m_pWindows->GetDocNumberToActivate(false),
                  documents[(active + 2) % 3]->GetTqNumber());
    }
}

namespace {

// A main window whose drawings are frames of their own.
struct CTqTopLevelWindows
{
    std::unique_ptr<QMainWindow> pMain = std::make_unique<QMainWindow>();
    CTqDocumentWindowManager* pWindows = new CTqDocumentWindowManager(pMain.get(), true);
};

} // namespace

// The last frame's geometry is kept for the next start: without one the
// first frame comes up maximised at the remembered place; closing the last
// frame remembers its geometry, which the settings carry over.
TEST_F(TqDocumentAreaTest, FramesRememberTheLastGeometryForTheNextStart)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    CTqTypedSettings* pWas = TqCurrentSettings();
    std::unique_ptr<CTqTypedSettings> pSettings =
        TqNewSettingsFile(folder.filePath(QStringLiteral("settings.xml")));
    pSettings->Write<int>(L"window", L"last_document_x", 12);
    TqSetCurrentSettings(pSettings.get());
    CTqDocumentWindow* pWindow = WindowOf(m_pDocument);
    {
        CTqTopLevelWindows first;
        first.pWindows->LoadSettings();
        EXPECT_EQ(first.pWindows->GetLastWidth(), -1) << "a missing key keeps the default";
        QWidget* pFrame = first.pWindows->AddWindow(pWindow);
        ASSERT_TRUE(first.pWindows->IsManagedWindow(pFrame));
        EXPECT_EQ(pWindow->parentWidget(), pFrame);
        EXPECT_TRUE(pFrame->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(pFrame->pos(), QPoint(12, 0));

        pFrame->setWindowState(Qt::WindowNoState);
        pFrame->move(40, 50);
        pFrame->resize(700, 500);
        first.pWindows->RemoveWindow(pWindow);
        EXPECT_EQ(pWindow->parentWidget(), nullptr);
        EXPECT_FALSE(first.pWindows->IsManagedWindow(pFrame));
        first.pWindows->SaveSettings();
    }
    std::unique_ptr<CTqTypedSettings> pNext = TqReloadedSettings(*pSettings);
    ASSERT_TRUE(pNext);
    EXPECT_EQ(pNext->Read<int>(L"window", L"last_document_width"), 700);
    EXPECT_EQ(pNext->Read<int>(L"window", L"last_document_height"), 500);
    EXPECT_EQ(pNext->Read<int>(L"window", L"last_document_x"), 40);
    EXPECT_EQ(pNext->Read<int>(L"window", L"last_document_y"), 50);

    TqSetCurrentSettings(pNext.get());
    {
        CTqTopLevelWindows second;
        second.pWindows->LoadSettings();
        QWidget* pFrame = second.pWindows->AddWindow(pWindow);
        ASSERT_NE(pFrame, nullptr);
        EXPECT_EQ(pFrame->size(), QSize(700, 500));
        EXPECT_EQ(pFrame->pos(), QPoint(40, 50));
        EXPECT_FALSE(pFrame->windowState() & Qt::WindowMaximized);
    }
    TqSetCurrentSettings(pWas);
}

// On a frame, Ctrl+Tab and Ctrl+Shift+Tab activate the next and previous
// drawing and Ctrl+F4 closes the active one, each once per stroke (on the
// press).
TEST_F(TqDocumentAreaTest, FrameKeysSwitchAndCloseOncePerStroke)
{
    CTqDocument* pSecond = Open(false);
    CTqDocument* pThird = Open(false);
    CTqTopLevelWindows frames;
    QWidget* pFrame = frames.pWindows->AddWindow(WindowOf(m_pDocument));
    frames.pWindows->AddWindow(WindowOf(pSecond));
    frames.pWindows->AddWindow(WindowOf(pThird));
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const struct
    {
        const char* why;
        int key;
        Qt::KeyboardModifiers modifiers;
        QStringList sent;
    } rows[] = {
        {"Ctrl+F4 closes", Qt::Key_F4, ctrl, {"CLOSE"}},
        {"F4 alone does not", Qt::Key_F4, Qt::NoModifier, {}},
        {"Ctrl+Tab: the next drawing", Qt::Key_Tab, ctrl, {Activation(pSecond)}},
        {"Ctrl+Shift+Tab: the previous, wrapping round", Qt::Key_Backtab,
         ctrl | Qt::ShiftModifier, {Activation(pThird)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        m_sent.clear();
        Stroke(pFrame, row.key, row.modifiers);
        EXPECT_EQ(m_sent, row.sent);
    }
}

// With the strip shown, one Ctrl+W (press and release) closes one drawing
// and one Ctrl+Tab moves one drawing on: the release, which finds the next
// drawing active, does not act again.
TEST_F(TqDocumentAreaTest, OneStrokeInTheAreaActsOnce)
{
    // The drawings are there first: the strip's bar gives each a tab.
    const std::vector<CTqDocument*> documents = ThreeInTheArea();
    m_pHost->setFILETABSTATE(1);
    ASSERT_NE(Area()->GetDrawingTabCtrl(), nullptr);
    ASSERT_EQ(Area()->GetDrawingTabCtrl()->GetTabBar()->count(), 3);
    QWidget* pTarget = WindowOf(m_pDocument);
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

    Stroke(pTarget, Qt::Key_W, ctrl);
    EXPECT_EQ(m_sent, QStringList({"CLOSE"}));
    m_sent.clear();
    Stroke(pTarget, Qt::Key_Tab, ctrl);
    EXPECT_EQ(m_sent, QStringList({Activation(documents[1])}));
    m_sent.clear();
    Stroke(pTarget, Qt::Key_Backtab, ctrl | Qt::ShiftModifier);
    EXPECT_EQ(m_sent, QStringList({Activation(documents[2])}));

    // A release alone (its press went elsewhere) still moves on, by the strip.
    m_sent.clear();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, ctrl);
    QCoreApplication::sendEvent(pTarget, &release);
    EXPECT_EQ(m_sent, QStringList({Activation(documents[1])}));

    // The switch follows the tabs as the user ordered them, not the order
    // the drawings were opened in: with the second and third tabs swapped,
    // the next after the first drawing is the third, the one before it the
    // second.
    CTqDocumentTabBar* pBar = Area()->GetDrawingTabCtrl()->GetTabBar();
    pBar->moveTab(1, 2);
    pBar->setCurrentIndex(pBar->GetTabIndexByDocumentNumber(m_pDocument->GetTqNumber()));
    m_sent.clear();
    Stroke(pTarget, Qt::Key_Tab, ctrl);
    EXPECT_EQ(m_sent, QStringList({Activation(documents[2])}));
    m_sent.clear();
    Stroke(pTarget, Qt::Key_Backtab, ctrl | Qt::ShiftModifier);
    EXPECT_EQ(m_sent, QStringList({Activation(documents[1])}));
}

// A press on an inactive drawing's (disabled) sub-window enables it and
// asks for its drawing; on an enabled one it does nothing of the kind.
TEST_F(TqDocumentAreaTest, PressOnADisabledSubWindowActivatesItsDrawing)
{
    const std::vector<CTqDocument*> documents = ThreeInTheArea();
    auto* pSub = qobject_cast<QMdiSubWindow*>(WindowOf(documents[1])->parentWidget());
    ASSERT_NE(pSub, nullptr);
    const auto press = [pSub] {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pSub, &event);
    };
    press();
    EXPECT_TRUE(m_sent.isEmpty());

    pSub->setEnabled(false);
    press();
    EXPECT_TRUE(pSub->isEnabled());
    EXPECT_EQ(m_sent, QStringList({Activation(documents[1])}));
}

// A sub-window restored from minimised comes back in the state it had.
TEST_F(TqDocumentAreaTest, SubWindowComesBackFromMinimisedAsItWas)
{
    m_pMain->resize(1000, 800);
    m_pMain->show();
    auto* pSub = qobject_cast<QMdiSubWindow*>(m_pWindows->AddWindow(WindowOf(m_pDocument)));
    ASSERT_NE(pSub, nullptr);
    pSub->show();
    const struct
    {
        const char* why;
        bool bMaximized;
    } rows[] = {{"maximised", true}, {"normal", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.bMaximized)
            pSub->showMaximized();
        else
            pSub->showNormal();
        pSub->showMinimized();
        ASSERT_TRUE(pSub->isMinimized());
        pSub->setWindowState(Qt::WindowNoState);
        EXPECT_EQ(pSub->isMaximized(), row.bMaximized);
        EXPECT_FALSE(pSub->isMinimized());
    }
}

// FILETABSTATE 1 makes the strip and gives it the top margin; 0 removes
// both. An area narrower than the strip's minimum width loses it, and it
// comes back only when a later resize makes room.
TEST_F(TqDocumentAreaTest, StripFollowsFileTabStateAndTheRoomThereIs)
{
    m_pMain->resize(1000, 800);
    m_pMain->show();
    m_pHost->setFILETABSTATE(1);
    QPointer<CTqDrawingTabCtrl> pStrip = Area()->GetDrawingTabCtrl();
    ASSERT_NE(pStrip, nullptr);
    EXPECT_TRUE(pStrip->isVisible());
    EXPECT_EQ(Area()->GetViewportMargins(), QMargins(0, pStrip->height(), 0, 0));
    m_pHost->setFILETABSTATE(0);
    EXPECT_EQ(Area()->GetDrawingTabCtrl(), nullptr);
    EXPECT_EQ(Area()->GetViewportMargins(), QMargins());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pStrip.isNull()) << "a hidden strip is never kept";

    m_pHost->setFILETABSTATE(1);
    ASSERT_NE(Area()->GetDrawingTabCtrl(), nullptr);
    const int width = Area()->width();
    EXPECT_EQ(Area()->GetDrawingTabCtrl()->width(), width) << "the strip spans the area";
    const int minimum = Area()->GetDrawingTabCtrl()->minimumWidth();
    ASSERT_GT(minimum, 0);
    Area()->resize(minimum - 1, Area()->height());
    EXPECT_EQ(Area()->GetDrawingTabCtrl(), nullptr);
    EXPECT_EQ(Area()->GetViewportMargins(), QMargins());
    Area()->resize(minimum, Area()->height());
    EXPECT_EQ(Area()->GetDrawingTabCtrl(), nullptr) << "no wider than the strip was";
    Area()->resize(width, Area()->height());
    ASSERT_NE(Area()->GetDrawingTabCtrl(), nullptr);
    EXPECT_EQ(Area()->GetDrawingTabCtrl()->width(), width);
    EXPECT_EQ(Area()->GetViewportMargins().top(), Area()->GetDrawingTabCtrl()->height());
}

// The documents own their windows: removing one, and the main window going
// with its area and frames, leave every document its window.
TEST_F(TqDocumentAreaTest, DocumentsKeepTheirWindowsWhenTheWindowsGo)
{
    CTqDocument* pSecond = Open(false);
    CTqDocument* pThird = Open(false);
    auto frames = std::make_unique<CTqTopLevelWindows>();
    QPointer<QWidget> pSub = m_pWindows->AddWindow(WindowOf(m_pDocument));
    m_pWindows->AddWindow(WindowOf(pSecond));
    frames->pWindows->AddWindow(WindowOf(pThird));

    m_pWindows->RemoveWindow(WindowOf(m_pDocument));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pSub.isNull()) << "the sub-window goes";

    m_pMain.reset();
    frames.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (CTqDocument* pDocument : {m_pDocument, pSecond, pThird}) {
        CTqDocumentWindow* pWindow = WindowOf(pDocument);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_EQ(pWindow->parentWidget(), nullptr);
    }
}
