#include "support/TqTopLevelProfiles.h"
#include "support/TqCommandWindowFixture.h"
#include "support/TqTestModalAnswers.h"
#include "support/TqSettingsFile.h"

#include <commands/TqCommandDocument.h>
#include <commandsbase/TqAutocompleteContainer.h>
#include <commandsbase/TqAutocompleteHandler.h>
#include <commandsbase/TqPropertiesWindow.h>
#include <customization/TqMainWindowLayout.h>
#include <mainwindow/TqDockWidgetMac.h>
#include <mainwindow/TqDockWidgetWin.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqPaletteWidget.h>
#include <settings/TqTypedSettings.h>

#include <kernel/TqUtils.h>

#include <ui/TqUIBaseView.h>
#include <ui/TqUIDockWidget.h>

#include <QAction>
#include <QListWidget>
#include <QMouseEvent>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Counts the events of one type that an object receives.
class CTqEventCounter : public QObject
{
public:
    CTqEventCounter(QObject* pWatched, QEvent::Type type) : m_type(type)
    {
        pWatched->installEventFilter(this);
    }
    int m_nEvents = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == m_type)
            ++m_nEvents;
        return false;
    }

private:
    QEvent::Type m_type;
};

// A panel with a window title of its own (empty: none).
QWidget* NewPanel(const QString& title = {})
{
    auto* pPanel = new QWidget;
    pPanel->setWindowTitle(title);
    return pPanel;
}

DockWidgetData Docked(int area, bool bVisible)
{
    DockWidgetData data;
    data.dockpos = area;
    data.visible = bVisible;
    return data;
}

} // namespace

// The main window shown (palettes wait for it) and started, the stored
// layout with drawings registered and empty, the screen at scale 1.
class TqDockWidgetTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_hub.m_pMainFrame = m_pMainWindow.get();
        m_pMainWindow->resize(1000, 700);
        m_pMainWindow->show();
        m_pMainWindow->SetInitialized(true);
        m_pPreviousLayout = tqMainWindowLayout();
        SetTqMainWindowLayout(&m_layout);
        CTqUtils::SetDpiFactor(1.0);
    }

    void TearDown() override
    {
        CTqUtils::SetDpiFactor(0.0);
        SetTqMainWindowLayout(m_pPreviousLayout);
        m_hub.m_pMainFrame = nullptr;
        m_pMainWindow.reset();
        m_hub.m_pProfileManager = &m_profiles;
        TqCommandWindowFixture::TearDown();
    }

    // A new main window whose docks are palettes in it, or tool windows of
    // their own (the drawings' windows are then top-level); the mode is
    // fixed when the window is built.
    void UseMode(bool bTopLevel)
    {
        m_hub.m_pMainFrame = nullptr;
        m_pMainWindow.reset();
        m_hub.m_pProfileManager = bTopLevel ? static_cast<CTqProfileManager*>(&m_topLevel)
                                            : &m_profiles;
        m_pMainWindow = std::make_unique<CTqMainWindowImpl>();
        m_pWindow = m_pMainWindow->GetCommandWindow();
        m_hub.m_pMainFrame = m_pMainWindow.get();
        m_pMainWindow->resize(1000, 700);
        m_pMainWindow->show();
        m_pMainWindow->SetInitialized(true);
    }

    // A dock of the window's kind through the main frame, with the given
    // panel, area left (any area allowed) and no size limits.
    QWidget* Add(QWidget* pPanel, const CTqString& name, bool bVisible = true,
                 const CTqString& title = L"Title")
    {
        return m_pMainWindow->AddDockableWidget(pPanel, Qt::LeftDockWidgetArea, Qt::AllDockWidgetAreas,
                                                title, name, -1, -1, -1, -1, 200, 150, bVisible,
                                                false, false, CTqString());
    }

    // A palette made directly, docked at the right and shown.
    CTqDockWidgetWin* NewPalette(const CTqString& name, const QString& title,
                                 QWidget* pPanel = NewPanel())
    {
        auto* pPalette = new CTqDockWidgetWin(m_pMainWindow.get());
        pPalette->SetObjectName(name);
        pPalette->setWindowTitle(title);
        pPalette->SetInternalWidget(pPanel);
        m_pMainWindow->addDockWidget(Qt::RightDockWidgetArea, pPalette);
        pPalette->show();
        return pPalette;
    }

    // Whether the window becomes the application's active window. (A
    // floating palette counts as active while the main window is, so
    // QWidget::isActiveWindow cannot tell them apart.)
    static bool BecomesActive(QWidget* pWindow)
    {
        return QTest::qWaitFor([pWindow] { return QApplication::activeWindow() == pWindow; });
    }

    size_t OutputCount() const { return m_hub.m_output.size(); }

    CTqMainWindowLayout m_layout;
    CTqMainWindowLayout* m_pPreviousLayout = nullptr;
    CTqTopLevelProfiles m_topLevel{CTqString(m_folder.path())};
};

// Both document modes make docks of their own kind, and everything the main
// window answers about them follows the kind.
TEST_F(TqDockWidgetTest, EachModeMakesItsKindOfDock)
{
    for (const bool bTopLevel : {false, true}) {
        SCOPED_TRACE(bTopLevel ? "tool windows" : "palettes");
        UseMode(bTopLevel);
        const size_t before = m_pMainWindow->GetDockWidgetList().size();
        QWidget* pPanel = NewPanel();
        QWidget* pDockWidget = Add(pPanel, L"PropertyPanel");
        ASSERT_NE(pDockWidget, nullptr);

        CTqDockWidgetImpl* pDock = m_pMainWindow->GetDockWidget(pDockWidget);
        ASSERT_NE(pDock, nullptr);
        EXPECT_EQ(bTopLevel, qobject_cast<CTqDockWidgetMac*>(pDockWidget) != nullptr);
        EXPECT_EQ(pDock->GetObjectName(), CTqString(L"propertypanel"));
        EXPECT_EQ(pDockWidget->objectName(), QStringLiteral("PropertyPanel"));
        EXPECT_EQ(pDockWidget->property("index").toUInt(), before) << "creation order";
        EXPECT_EQ(m_pMainWindow->GetDockWidgetList().size(), before + 1);
        EXPECT_EQ(m_pMainWindow->GetDockWidgetByInternalWidget(pPanel), pDock);
        EXPECT_EQ(m_pMainWindow->GetDockWidget(pPanel), nullptr) << "a panel is no dock";
        EXPECT_FALSE(pDockWidget->isHidden());
        if (bTopLevel) {
            EXPECT_EQ(m_pMainWindow->DockWidgetArea(pDock), 0);
            EXPECT_TRUE(pDockWidget->isWindow());
            EXPECT_EQ(pDockWidget->windowType(), Qt::Tool);
            EXPECT_TRUE(pDockWidget->windowFlags() & Qt::CustomizeWindowHint);
        } else {
            EXPECT_EQ(m_pMainWindow->DockWidgetArea(pDock), Qt::LeftDockWidgetArea);
        }
    }
}

// Sizes as the panel asks them: a negative minimum is none, a negative
// maximum unbounded, -1 for the first size means the minimum; on a screen
// at scale 2 only a bounded maximum doubles.
TEST_F(TqDockWidgetTest, SizesFollowTheArgumentsAndTheScreenScale)
{
    struct Row
    {
        const char* why;
        double scale;
        int minW, minH, maxW, maxH, w, h;
        QSize min, max, size;
    };
    const int kMax = QWIDGETSIZE_MAX;
    const Row rows[] = {
        {"command window: -1 width is the minimum width", 1.0, 344, 38, -1, -1, -1, 120,
         {344, 38}, {kMax, kMax}, {344, 120}},
        {"negative minimums are none", 1.0, -5, -1, 500, 400, 200, 100, {0, 0}, {500, 400},
         {200, 100}},
        {"scale 2 doubles the maximum, not the minimum", 2.0, 300, 50, 300, 400, -1, -1,
         {300, 50}, {600, 800}, {300, 50}},
        {"scale 2 keeps an unbounded maximum unbounded", 2.0, 10, 10, -1, -1, 80, 90, {10, 10},
         {kMax, kMax}, {80, 90}},
    };
    int number = 0;
    for (const bool bTopLevel : {false, true}) {
        UseMode(bTopLevel);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.why) + (bTopLevel ? " (tool window)" : " (palette)"));
            CTqUtils::SetDpiFactor(row.scale);
            const CTqString name(QStringLiteral("Sized%1").arg(++number));
            QWidget* pDock = m_pMainWindow->AddDockableWidget(
                NewPanel(), Qt::BottomDockWidgetArea, Qt::AllDockWidgetAreas, L"Sized", name,
                row.minW, row.minH, row.maxW, row.maxH, row.w, row.h, false, false, false,
                CTqString());
            ASSERT_NE(pDock, nullptr);
            EXPECT_EQ(pDock->minimumSize(), row.min);
            EXPECT_EQ(pDock->maximumSize(), row.max);
            EXPECT_EQ(pDock->size(), row.size);
        }
    }
}

// A panel added under a dock's name goes to that dock, which keeps its
// place, size and order; the name counts its case.
TEST_F(TqDockWidgetTest, AddingUnderAnExistingNameReusesTheDock)
{
    for (const bool bTopLevel : {false, true}) {
        SCOPED_TRACE(bTopLevel ? "tool windows" : "palettes");
        UseMode(bTopLevel);
        QWidget* pFirst = NewPanel();
        QWidget* pDockWidget = Add(pFirst, L"Layers", true, L"Layers");
        ASSERT_NE(pDockWidget, nullptr);
        const QVariant index = pDockWidget->property("index");
        const QSize size = pDockWidget->size();
        const size_t count = m_pMainWindow->GetDockWidgetList().size();

        auto pSecond = std::make_unique<QWidget>();
        QWidget* pAgain = m_pMainWindow->AddDockableWidget(
            pSecond.get(), Qt::RightDockWidgetArea, Qt::RightDockWidgetArea, L"Layer States",
            L"Layers", 10, 10, 20, 20, 15, 15, false, false, false, CTqString());
        EXPECT_EQ(pAgain, pDockWidget);
        EXPECT_EQ(m_pMainWindow->GetDockWidgetList().size(), count);
        EXPECT_EQ(pDockWidget->windowTitle(), QStringLiteral("Layer States"));
        EXPECT_EQ(pDockWidget->property("index"), index);
        EXPECT_EQ(pDockWidget->size(), size);
        EXPECT_FALSE(pDockWidget->isHidden()) << "the visible argument is for new docks";
        CTqDockWidgetImpl* pDock = m_pMainWindow->GetDockWidget(pDockWidget);
        if (bTopLevel) {
            // The window shows the new panel; the old one is the adder's, not
            // deleted with the swap.
            EXPECT_EQ(pDock->GetInternalWidget(), pSecond.get());
            EXPECT_EQ(pFirst->parent(), nullptr);
            delete pFirst;
            pSecond.release();
        } else {
            EXPECT_EQ(pDock->GetInternalWidget(), pFirst);
            EXPECT_EQ(m_pMainWindow->DockWidgetArea(pDock), Qt::LeftDockWidgetArea);
            EXPECT_EQ(qobject_cast<QDockWidget*>(pDockWidget)->allowedAreas(),
                      Qt::RightDockWidgetArea);
        }

        QWidget* pOtherCase = Add(NewPanel(), L"layers");
        EXPECT_NE(pOtherCase, pDockWidget);
        EXPECT_EQ(m_pMainWindow->GetDockWidgetList().size(), count + 1);
    }
}

// Without a dock of that name, a null panel or a null view makes nothing.
TEST_F(TqDockWidgetTest, NothingToDockGivesNoDock)
{
    const size_t count = m_pMainWindow->GetDockWidgetList().size();
    EXPECT_EQ(Add(nullptr, L"Nothing"), nullptr);
    EXPECT_EQ(m_pMainWindow->AddDockableWidget(static_cast<CTqUIBaseView*>(nullptr), 1, 15,
                                               L"View", L"View", -1, -1, -1, -1, -1, -1, true,
                                               false, false, CTqString()),
              nullptr);
    CTqUIBaseView emptyView;
    std::unique_ptr<CTqUIDockWidget> pEmpty(m_pMainWindow->AddDockableWidget(
        &emptyView, 1, 15, L"View", L"View", -1, -1, -1, -1, -1, -1, true, false, false,
        CTqString()));
    ASSERT_NE(pEmpty, nullptr) << "the caller always gets its handle object";
    EXPECT_EQ(pEmpty->getHandle(), nullptr);
    EXPECT_EQ(m_pMainWindow->GetDockWidgetList().size(), count);
}

// A view's dock comes back as a handle object the add-on keeps, and taking
// it away through that object leaves the dock parentless and the panel free.
TEST_F(TqDockWidgetTest, ViewDockRoundTripsThroughItsHandle)
{
    for (const bool bTopLevel : {false, true}) {
        SCOPED_TRACE(bTopLevel ? "tool windows" : "palettes");
        UseMode(bTopLevel);
        auto pPanel = std::make_unique<QWidget>();
        CTqUIBaseView view;
        view.setHandle(pPanel.get());
        std::unique_ptr<CTqUIDockWidget> pUIDock(m_pMainWindow->AddDockableWidget(
            &view, Qt::RightDockWidgetArea, Qt::AllDockWidgetAreas, L"Viewer", L"Viewer", -1,
            -1, -1, -1, -1, -1, true, false, false, CTqString()));
        ASSERT_NE(pUIDock, nullptr);
        EXPECT_EQ(pUIDock->GetArea(), Qt::RightDockWidgetArea);
        auto* pDockWidget = qobject_cast<QWidget*>(pUIDock->getHandle());
        ASSERT_NE(pDockWidget, nullptr);
        CTqDockWidgetImpl* pDock = m_pMainWindow->GetDockWidget(pDockWidget);
        ASSERT_NE(pDock, nullptr);
        EXPECT_EQ(pDock->GetInternalWidget(), pPanel.get());

        EXPECT_FALSE(m_pMainWindow->RemoveDockableWidget(pPanel.get())) << "a panel is no dock";
        EXPECT_TRUE(m_pMainWindow->RemoveDockableWidget(pUIDock.get()));
        std::unique_ptr<QWidget> pRemoved(pDockWidget);   // the caller's now
        EXPECT_EQ(pDockWidget->parent(), nullptr);
        EXPECT_EQ(pDock->GetInternalWidget(), nullptr);
        EXPECT_EQ(pPanel->parent(), nullptr) << "the panel must not go with the dock";
        EXPECT_EQ(m_pMainWindow->GetDockWidgetByInternalWidget(pPanel.get()), nullptr);
        EXPECT_EQ(m_pMainWindow->DockWidgetArea(pDock), 0);
    }
}

// What the stored layout says of a dock wins over the visible argument, and
// its entry is found whatever the case of the name.
TEST_F(TqDockWidgetTest, StoredEntryDecidesPlaceAndVisibility)
{
    m_layout.setDockWidgetData(L"STOREDSHOWN", Docked(Qt::RightDockWidgetArea, true));
    m_layout.setDockWidgetData(L"storedhidden", Docked(Qt::RightDockWidgetArea, false));

    QWidget* pShown = Add(NewPanel(), L"StoredShown", false);
    QWidget* pHidden = Add(NewPanel(), L"StoredHidden", true);
    QWidget* pUnknown = Add(NewPanel(), L"Unknown", false);
    ASSERT_TRUE(pShown && pHidden && pUnknown);
    EXPECT_FALSE(pShown->isHidden());
    EXPECT_TRUE(pHidden->isHidden());
    EXPECT_TRUE(pUnknown->isHidden());
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(m_pMainWindow->GetDockWidget(pShown)),
              Qt::RightDockWidgetArea)
        << "added at the left, stored at the right";
}

// Applying the layout for one dock restores only that dock.
TEST_F(TqDockWidgetTest, ApplyingForOneDockLeavesTheOthers)
{
    QWidget* pFirst = Add(NewPanel(), L"First");
    QWidget* pSecond = Add(NewPanel(), L"Second");
    m_layout.setDockWidgetData(L"first", Docked(Qt::BottomDockWidgetArea, true));
    m_layout.setDockWidgetData(L"second", Docked(Qt::BottomDockWidgetArea, true));

    CTqDockWidgetImpl* pSecondDock = m_pMainWindow->GetDockWidget(pSecond);
    EXPECT_TRUE(m_layout.applyTo(m_pMainWindow.get(), CTqMainWindowLayout::kDocks, pSecondDock));
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(pSecondDock), Qt::BottomDockWidgetArea);
    EXPECT_EQ(m_pMainWindow->DockWidgetArea(m_pMainWindow->GetDockWidget(pFirst)),
              Qt::LeftDockWidgetArea);
}

// The layout knows the window's palettes through the kernel's dock: the
// capture without drawings takes only the palettes that stay shown then,
// and a single palette is recorded from its widget, not from its panel.
TEST_F(TqDockWidgetTest, TheLayoutCapturesPalettesThroughTheKernelsDock)
{
    QWidget* pKept = m_pMainWindow->AddDockableWidget(
        NewPanel(), Qt::LeftDockWidgetArea, Qt::AllDockWidgetAreas, L"Kept", L"KeptShown", -1, -1,
        -1, -1, 200, 150, true, false, true, CTqString());
    QWidget* pPanel = NewPanel();
    QWidget* pDrawingOnly = Add(pPanel, L"DrawingOnly");
    ASSERT_TRUE(pKept && pDrawingOnly);
    QApplication::processEvents();

    CTqMainWindowLayout withoutDrawings(CTqMainWindowLayout::kNoDocument);
    withoutDrawings.getFrom(m_pMainWindow.get(), CTqMainWindowLayout::kDocks,
                            CTqMainWindowLayout::kNoDocument);
    ASSERT_NE(withoutDrawings.dockWidgetData(L"KeptShown"), nullptr);
    EXPECT_TRUE(withoutDrawings.dockWidgetData(L"KeptShown")->visible);
    EXPECT_EQ(withoutDrawings.dockWidgetData(L"DrawingOnly"), nullptr);

    CTqMainWindowLayout single;
    single.saveDockWidgetState(pPanel);
    EXPECT_EQ(single.dockWidgetData(L"DrawingOnly"), nullptr) << "a panel is no palette";
    single.saveDockWidgetState(pDrawingOnly);
    ASSERT_NE(single.dockWidgetData(L"drawingonly"), nullptr);
    EXPECT_TRUE(single.dockWidgetData(L"drawingonly")->visible);
}

// A palette's state comes back as it was captured: docked in its area and
// tab, or floating at its place.
TEST_F(TqDockWidgetTest, PaletteStateRoundTrips)
{
    CTqDockWidgetWin* pFirst = NewPalette(L"First", QStringLiteral("First"));
    CTqDockWidgetWin* pSecond = NewPalette(L"Second", QStringLiteral("Second"));
    m_pMainWindow->tabifyDockWidget(pFirst, pSecond);
    pSecond->raise();
    QApplication::processEvents();

    const DockWidgetData first = pFirst->SaveState();
    const DockWidgetData second = pSecond->SaveState();
    EXPECT_EQ(first.dockpos, Qt::RightDockWidgetArea);
    EXPECT_FALSE(first.floating);
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(first.docktabindex, 0);
    EXPECT_EQ(second.docktabindex, 1);
    EXPECT_FALSE(first.ontop);
    EXPECT_TRUE(second.ontop);

    DockWidgetData floating = Docked(Qt::LeftDockWidgetArea, true);
    floating.floating = true;
    floating.x = 40;
    floating.y = 50;
    floating.w = 260;
    floating.h = 310;
    pFirst->RestoreState(floating);
    // Before anything painted, the window has not settled: what was
    // restored is what a save gives back.
    const DockWidgetData early = pFirst->SaveState();
    EXPECT_EQ(early.x, 40);
    EXPECT_EQ(early.w, 260);
    EXPECT_TRUE(early.floating);

    pFirst->repaint();
    const DockWidgetData late = pFirst->SaveState();
    EXPECT_TRUE(late.floating);
    EXPECT_TRUE(late.visible);
    EXPECT_EQ(QSize(late.w, late.h), QSize(260, 310));
    EXPECT_EQ(late.docktabindex, -1);

    pFirst->RestoreState(first);
    EXPECT_FALSE(pFirst->isFloating());
    EXPECT_EQ(m_pMainWindow->dockWidgetArea(pFirst), Qt::RightDockWidgetArea);
    EXPECT_TRUE(m_pMainWindow->tabifiedDockWidgets(pSecond).contains(pFirst));
}

// A window nobody sees (a run without a screen) never paints: once the
// events of a restore were handled, its palettes save what they became
// since, not the record they were restored from.
TEST_F(TqDockWidgetTest, APaletteNobodySeesSavesWhatItBecameAfterARestore)
{
    m_pMainWindow->setUpdatesEnabled(false);
    CTqDockWidgetWin* pPalette = NewPalette(L"Unseen", QStringLiteral("Unseen"));
    pPalette->RestoreState(Docked(Qt::RightDockWidgetArea, true));
    QApplication::processEvents();

    // A job moves the palette to the bottom and closes it.
    m_pMainWindow->addDockWidget(Qt::BottomDockWidgetArea, pPalette);
    pPalette->hide();
    QApplication::processEvents();
    const DockWidgetData saved = pPalette->SaveState();
    EXPECT_EQ(saved.dockpos, Qt::BottomDockWidgetArea);
    EXPECT_FALSE(saved.visible);
}

// A dock marked to show at the next start shows whatever its entry says;
// a tool window shows only once the main window has started; a palette
// only once the main window shows.
TEST_F(TqDockWidgetTest, ShowingWaitsForTheMainWindowAndForcedDocksShow)
{
    CTqDockWidgetWin* pPalette = NewPalette(L"Forced", QStringLiteral("Forced"));
    pPalette->hide();
    pPalette->SetForceVisibleRestart(true);
    pPalette->RestoreState(Docked(Qt::RightDockWidgetArea, false));
    EXPECT_FALSE(pPalette->isHidden()) << "forced visible at restart";

    auto* pWindow = new CTqDockWidgetMac(m_pMainWindow.get());
    pWindow->setWindowFlags(Qt::Tool);
    pWindow->SetInternalWidget(NewPanel());
    QSignalSpy visibility(pWindow, &CTqDockWidgetMac::visibilityChanged);
    m_pMainWindow->SetInitialized(false);
    DockWidgetData stored = Docked(-1, true);
    stored.x = 30;
    stored.y = 40;
    stored.w = 200;
    stored.h = 100;
    pWindow->RestoreState(stored);
    EXPECT_TRUE(pWindow->isHidden()) << "shown before start-up ended";
    EXPECT_EQ(pWindow->size(), QSize(200, 100));
    m_pMainWindow->SetInitialized(true);
    pWindow->RestoreState(stored);
    EXPECT_TRUE(pWindow->isVisible());
    ASSERT_EQ(visibility.count(), 1);
    EXPECT_TRUE(visibility.at(0).at(0).toBool());
    EXPECT_TRUE(pWindow->GetToggleViewAction()->isChecked());
    const DockWidgetData saved = pWindow->SaveState();
    EXPECT_TRUE(saved.visible);
    EXPECT_EQ(QSize(saved.w, saved.h), QSize(200, 100));
    EXPECT_EQ(saved.dockpos, -1) << "a tool window has no area";

    pPalette->hide();
    m_pMainWindow->hide();
    pPalette->show();
    EXPECT_TRUE(pPalette->isHidden()) << "shown while the main window is hidden";
}

// Closing the command window asks first, unless LISP closes it; a cancel
// keeps it open and says nothing, otherwise the command line hears which
// palette closed, by the panel's title or else the dock's.
TEST_F(TqDockWidgetTest, ClosingAPaletteAsksForTheCommandWindowAndSaysSo)
{
    const QString kQuestion = QStringLiteral(
        "Closing the command window means you will no longer see command line feedback. \n"
        "Once closed, pressing Ctrl+9 will display the command window again.\n"
        "Do you want to proceed?");
    CTqDockWidgetWin* pCommand = NewPalette(L"CommandWindow", QStringLiteral("Command"));

    size_t before = OutputCount();
    CTqTestModalAnswers::AnswerButton(QMessageBox::Cancel, QStringLiteral("Close Command Window"));
    EXPECT_FALSE(pCommand->close());
    EXPECT_TRUE(pCommand->isVisible());
    EXPECT_EQ(OutputCount(), before) << "nothing written after a cancel";
    ASSERT_FALSE(CTqTestModalAnswers::Shown().empty());
    EXPECT_EQ(CTqTestModalAnswers::Shown().back().text, kQuestion);

    QAction* pToggle = pCommand->GetToggleViewAction();
    CTqTestModalAnswers::AnswerButton(QMessageBox::Cancel, QStringLiteral("Close Command Window"));
    pToggle->trigger();
    EXPECT_TRUE(pCommand->isVisible());
    EXPECT_TRUE(pToggle->isChecked()) << "the menu must not show a refused close as done";
    EXPECT_EQ(OutputCount(), before);

    CTqCommandDocument::Of(m_pDocument)->SetLISPActive(true);
    EXPECT_TRUE(pCommand->close()) << "no question while LISP runs";
    CTqCommandDocument::Of(m_pDocument)->SetLISPActive(false);
    ASSERT_EQ(OutputCount(), before + 1);
    EXPECT_EQ(m_hub.m_output.back().text, QStringLiteral("\"Command\" palette closed "));
    EXPECT_EQ(m_hub.m_output.back().pDocument, m_pDocument);

    struct Row
    {
        const char* panelTitle;
        const char* expected;
    };
    const Row rows[] = {
        {"Layer Panel", "\"Layer Panel\" palette closed "},
        {"", "\"Layers\" palette closed "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.panelTitle);
        CTqDockWidgetWin* pPalette = NewPalette(L"Layers", QStringLiteral("Layers"),
                                                NewPanel(QString::fromUtf8(row.panelTitle)));
        before = OutputCount();
        EXPECT_TRUE(pPalette->close());
        ASSERT_EQ(OutputCount(), before + 1);
        EXPECT_EQ(m_hub.m_output.back().text, QString::fromUtf8(row.expected));
        EXPECT_TRUE(pPalette->close()) << "closing a hidden palette again";
        EXPECT_EQ(OutputCount(), before + 1) << "says nothing the second time";
    }
}

// A key typed in a floating palette reaches the main window, which becomes
// the active window first, except from the layer manager, which edits in
// place.
TEST_F(TqDockWidgetTest, KeysInAFloatingPaletteGoToTheMainWindow)
{
    CTqEventCounter keys(m_pMainWindow.get(), QEvent::KeyPress);
    for (const bool bLayerManager : {false, true}) {
        SCOPED_TRACE(bLayerManager ? "layer manager" : "other palette");
        CTqDockWidgetWin* pPalette =
            NewPalette(bLayerManager ? L"LayerManager" : L"Blocks", QStringLiteral("Floating"));
        pPalette->setFloating(true);
        pPalette->activateWindow();
        ASSERT_TRUE(BecomesActive(pPalette));
        const int before = keys.m_nEvents;

        // The palette's own key handling; Qt's shortcut override before it
        // would activate the drawing's window, which lives in the main one.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F24, Qt::NoModifier);
        static_cast<CTqDockWidgetImpl*>(pPalette)->onKeyPressEvent(&press);
        EXPECT_EQ(keys.m_nEvents, before + 1);
        if (bLayerManager) {
            QApplication::processEvents();
            EXPECT_NE(QApplication::activeWindow(), m_pMainWindow.get());
        } else {
            EXPECT_TRUE(BecomesActive(m_pMainWindow.get()));
        }

        pPalette->setFloating(false);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_F24, Qt::NoModifier);
        QApplication::sendEvent(pPalette, &again);
        EXPECT_EQ(keys.m_nEvents, before + 2) << "Qt hands a docked palette's keys up, once";
    }
}

// A shortcut typed in a floating palette acts on the drawing: its view
// becomes the active window and the main window decides the shortcut.
TEST_F(TqDockWidgetTest, ShortcutsInAFloatingPaletteActOnTheDrawing)
{
    QWidget* pView = CTqCommandDocument::Of(m_pDocument)->GetOverallWindow();
    ASSERT_NE(pView, nullptr);
    CTqEventCounter overrides(m_pMainWindow.get(), QEvent::ShortcutOverride);
    pView->window()->show();
    CTqDockWidgetWin* pPalette = NewPalette(L"Blocks", QStringLiteral("Blocks"));
    pPalette->setFloating(true);
    pPalette->activateWindow();
    ASSERT_TRUE(BecomesActive(pPalette));

    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F24, Qt::NoModifier);
    QApplication::sendEvent(pPalette, &override);
    EXPECT_EQ(overrides.m_nEvents, 1);
    EXPECT_TRUE(BecomesActive(pView->window()));
}

// The command line's list would be left behind where a palette was: it is
// put away when a palette moves or hides, and when the frame of the
// floating command window is clicked, not that of another palette.
// Showing the properties palette refreshes it.
TEST_F(TqDockWidgetTest, PalettesPutAwayTheCommandLinesListAndRefreshTheProperties)
{
    CTqAutocompleteHandler::create();
    CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance();
    pHandler->createAutocompleteContainer(m_pMainWindow.get());
    QListWidget* pList = pHandler->getAutocompleteContainer()->listWidget();
    ASSERT_NE(pList, nullptr);
    CTqDockWidgetWin* pLayers = NewPalette(L"Layers", QStringLiteral("Layers"));
    CTqDockWidgetWin* pCommand = NewPalette(L"CommandWindow", QStringLiteral("Command"));
    pCommand->setFloating(true);
    pLayers->setFloating(true);
    QApplication::processEvents();
    QSignalSpy moves(pLayers, &CTqDockWidgetWin::positionChanged);

    const auto frameClick = [](QWidget* pPalette) {
        QMouseEvent press(QEvent::NonClientAreaMouseButtonPress, QPoint(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pPalette, &press);
    };
    const struct
    {
        const char* what;
        std::function<void()> act;
        bool bHidden;
    } rows[] = {
        {"a palette moves", [&] { pLayers->move(pLayers->pos() + QPoint(7, 9)); }, true},
        {"another palette's frame is clicked", [&] { frameClick(pLayers); }, false},
        {"the command window's frame is clicked", [&] { frameClick(pCommand); }, true},
        {"a palette hides", [&] { pLayers->hide(); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        pList->show();
        ASSERT_TRUE(pList->isVisible());
        row.act();
        EXPECT_EQ(pList->isHidden(), row.bHidden);
    }
    ASSERT_GE(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(1).toPoint() - moves.at(0).at(0).toPoint(), QPoint(7, 9));

    CTqPropertiesWindow* pProperties = m_pMainWindow->GetPropertiesWindow();
    ASSERT_NE(pProperties, nullptr);
    CTqDockWidgetWin* pPropertyDock = NewPalette(L"PropertyWindow", QStringLiteral("Properties"));
    pPropertyDock->hide();
    const int before = pProperties->GetUpdateCount();
    pPropertyDock->show();
    EXPECT_EQ(pProperties->GetUpdateCount(), before + 1);
}

// A tool window's menu entry reads the window as the menu opens: its title
// and whether it is shown; choosing the entry shows and closes it.
TEST_F(TqDockWidgetTest, AToolWindowsMenuEntryFollowsAndTogglesTheWindow)
{
    auto* pWindow = new CTqDockWidgetMac(m_pMainWindow.get());
    pWindow->setWindowFlags(Qt::Tool);
    pWindow->SetInternalWidget(NewPanel());
    pWindow->setWindowTitle(QStringLiteral("Blocks"));
    QSignalSpy visibility(pWindow, &CTqDockWidgetMac::visibilityChanged);

    QAction* pToggle = pWindow->GetToggleViewAction();
    EXPECT_EQ(pToggle->text(), QStringLiteral("Blocks"));
    EXPECT_FALSE(pToggle->isChecked());
    pToggle->trigger();
    EXPECT_TRUE(pWindow->isVisible());
    pWindow->setWindowTitle(QStringLiteral("Block Library"));
    EXPECT_EQ(pWindow->GetToggleViewAction()->text(), QStringLiteral("Block Library"));
    EXPECT_TRUE(pToggle->isChecked());
    pToggle->trigger();
    EXPECT_TRUE(pWindow->isHidden());
    ASSERT_EQ(visibility.count(), 2);
    EXPECT_FALSE(visibility.at(1).at(0).toBool());
}

// A floating palette with a title bar of its own stays over the main window
// as a dialog does, rather than as a tool window.
TEST_F(TqDockWidgetTest, AFloatingPaletteWithItsOwnTitleBarStaysOnTop)
{
    CTqDockWidgetWin* pPalette = NewPalette(L"Blocks", QStringLiteral("Blocks"));
    QApplication::processEvents();
    ASSERT_NE(pPalette->titleBarWidget(), nullptr);
    pPalette->setFloating(true);
    EXPECT_EQ(pPalette->windowType(), Qt::Dialog);
    EXPECT_TRUE(pPalette->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(pPalette->isVisible()) << "new window flags must not leave it hidden";
}

// Qt floats a palette as soon as it is dragged out of its dock; releasing
// the button floats it for good and brings it forward, once.
TEST_F(TqDockWidgetTest, ReleasingAfterDraggingOutFloatsAndActivatesOnce)
{
    QWidget* pPanel = NewPanel();
    CTqDockWidgetWin* pPalette = NewPalette(L"Blocks", QStringLiteral("Blocks"), pPanel);
    QApplication::processEvents();
    QTest::mousePress(pPanel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    pPalette->setFloating(true);
    // The platform activates the new floating window on its own; the main
    // window is made the active one after that.
    BecomesActive(pPalette);
    m_pMainWindow->activateWindow();
    ASSERT_TRUE(BecomesActive(m_pMainWindow.get()));

    QTest::mouseRelease(pPalette, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(pPalette->isFloating());
    EXPECT_TRUE(BecomesActive(pPalette));

    m_pMainWindow->activateWindow();
    ASSERT_TRUE(BecomesActive(m_pMainWindow.get()));
    QTest::mouseRelease(pPalette, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), m_pMainWindow.get()) << "a second release";
}

// A restart in process: two palettes tabbed at the left and one
// auto-hidden at the right, captured by the layout store and written to the
// profile's file, come back in a new main window from that file with the
// same groups, current tab, auto-hide states and widths.
TEST_F(TqDockWidgetTest, PalettesComeBackFromTheStoredLayoutInANewWindow)
{
    const auto addPalettes = [this] {
        std::vector<CTqDockWidgetWin*> palettes;
        for (const auto& [name, area] : {std::pair<const OdChar*, int>{L"Layers", 1},
                                         {L"Blocks", 1},
                                         {L"Properties", 2}}) {
            QWidget* pDock = m_pMainWindow->AddDockableWidget(
                NewPanel(), area, Qt::AllDockWidgetAreas, name, name, -1, -1, -1, -1, 200, 150,
                true, false, false, CTqString());
            palettes.push_back(qobject_cast<CTqDockWidgetWin*>(pDock));
        }
        QApplication::processEvents();
        return palettes;
    };
    const std::vector<CTqDockWidgetWin*> before = addPalettes();
    ASSERT_EQ(before.size(), 3u);
    CTqDockWidgetWin* pLayers = before[0];
    CTqDockWidgetWin* pBlocks = before[1];
    CTqDockWidgetWin* pProperties = before[2];
    ASSERT_TRUE(pLayers && pBlocks && pProperties);
    if (!m_pMainWindow->tabifiedDockWidgets(pLayers).contains(pBlocks))
        m_pMainWindow->tabifyDockWidget(pLayers, pBlocks);
    m_pMainWindow->resizeDocks({pLayers}, {280}, Qt::Horizontal);
    m_pMainWindow->resizeDocks({pProperties}, {230}, Qt::Horizontal);
    // The second tab is the current one, so that the first is not simply
    // what a new group shows.
    pBlocks->raise();
    QApplication::processEvents();
    pProperties->setAutohideEnabled(true);
    pProperties->hideNowAutohiddenContent();
    QApplication::processEvents();
    const int leftWidth = pBlocks->width();
    // Collapsed, the content keeps its width only in the record.
    const int contentWidth = pProperties->SaveState().widW;
    EXPECT_GT(contentWidth, 100);
    ASSERT_TRUE(pProperties->isAutohidden());
    ASSERT_EQ(pProperties->width(), 24);

    CTqMainWindowLayout captured;
    captured.getFrom(m_pMainWindow.get(), CTqMainWindowLayout::kDocks,
                     CTqMainWindowLayout::kWithDocuments);
    std::unique_ptr<CTqTypedSettings> pSettings =
        TqNewSettingsFile(m_folder.filePath(QStringLiteral("profile.xml")));
    captured.save(pSettings.get(), CTqMainWindowLayout::kDocks);
    std::unique_ptr<CTqTypedSettings> pRestarted = TqReloadedSettings(*pSettings);
    ASSERT_TRUE(pRestarted);

    CTqPaletteWidget::resetRememberedWidths();
    UseMode(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMainWindow.get()));
    const std::vector<CTqDockWidgetWin*> after = addPalettes();
    ASSERT_TRUE(after[0] && after[1] && after[2]);
    CTqMainWindowLayout loaded;
    loaded.load(pRestarted.get(), CTqMainWindowLayout::kDocks, CTqString());
    ASSERT_NE(loaded.dockWidgetData(L"properties"), nullptr);
    EXPECT_TRUE(loaded.applyTo(m_pMainWindow.get(), CTqMainWindowLayout::kDocks));
    QApplication::processEvents();

    EXPECT_EQ(m_pMainWindow->dockWidgetArea(after[0]), Qt::LeftDockWidgetArea);
    EXPECT_EQ(m_pMainWindow->dockWidgetArea(after[1]), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(m_pMainWindow->tabifiedDockWidgets(after[0]).contains(after[1]));
    EXPECT_FALSE(after[1]->visibleRegion().isEmpty()) << "the current tab";
    EXPECT_TRUE(after[0]->visibleRegion().isEmpty());
    EXPECT_EQ(after[1]->width(), leftWidth);
    EXPECT_FALSE(after[0]->getAutohideEnabled());
    EXPECT_FALSE(after[1]->getAutohideEnabled());

    EXPECT_EQ(m_pMainWindow->dockWidgetArea(after[2]), Qt::RightDockWidgetArea);
    EXPECT_TRUE(after[2]->getAutohideEnabled());
    EXPECT_TRUE(after[2]->isAutohidden());
    EXPECT_EQ(after[2]->width(), 24);
    after[2]->showNowAutohiddenContent();
    EXPECT_EQ(after[2]->GetInternalWidget()->width(), contentWidth);
}
