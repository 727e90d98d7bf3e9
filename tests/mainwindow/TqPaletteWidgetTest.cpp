#include "TqPaletteFixture.h"

#include <mainwindow/TqPaletteTitleBarWidget.h>

#include <QListView>
#include <QPushButton>
#include <QMenu>
#include <QSignalSpy>

class TqPaletteWidgetTest : public TqPaletteFixture
{
};

// Separating leaves the dock as wide as its strip and puts the content in
// the main window beside it, on the side away from the window's edge;
// joining puts it back. Each switch is announced.
TEST_F(TqPaletteWidgetTest, SeparatingPutsTheContentBesideTheStrip)
{
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        const bool bRight = area == Qt::RightDockWidgetArea;
        SCOPED_TRACE(bRight ? "right" : "left");
        CTqPaletteWidget* pPalette = NewPalette(area);
        QWidget* pContent = pPalette->GetInternalWidget();
        QSignalSpy spy(pPalette, &CTqPaletteWidget::autohideStateChanged);
        const int contentWidth = pContent->width();

        pPalette->setAutohideEnabled(true);
        QApplication::processEvents();
        EXPECT_TRUE(pPalette->isSeparated());
        EXPECT_EQ(pPalette->width(), 24);
        EXPECT_EQ(pContent->parentWidget(), m_pMainWindow.get());
        EXPECT_NE(pPalette->widget(), pContent);
        EXPECT_EQ(pContent->width(), contentWidth);
        EXPECT_EQ(pContent->height(), pPalette->height());
        EXPECT_EQ(pContent->y(), pPalette->y());
        EXPECT_EQ(pContent->x(), bRight ? pPalette->x() - pContent->width()
                                        : pPalette->x() + pPalette->width());
        EXPECT_EQ(pPalette->extraFeatures(), bRight ? 0x70 : 0x60);
        EXPECT_TRUE(pContent->isVisible());

        pPalette->setAutohideEnabled(false);
        QApplication::processEvents();
        EXPECT_FALSE(pPalette->isSeparated());
        EXPECT_EQ(pPalette->widget(), pContent);
        EXPECT_EQ(pPalette->extraFeatures(), bRight ? 0x10 : 0);
        EXPECT_GT(pPalette->width(), 24);
        ASSERT_EQ(spy.count(), 2);
        EXPECT_TRUE(spy.at(0).at(0).toBool());
        EXPECT_FALSE(spy.at(1).at(0).toBool());
        delete pPalette;
    }
}

// A short hover never opens a collapsed palette; a hover past the show
// delay opens it and its whole group; leaving closes both after the hide
// delay, while a hovered member keeps the group open.
TEST_F(TqPaletteWidgetTest, HoverOpensAndLeavingClosesTheGroup)
{
    CTqPaletteWidget* pFirst = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Layers"));
    CTqPaletteWidget* pSecond = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Blocks"));
    m_pMainWindow->tabifyDockWidget(pFirst, pSecond);
    QApplication::processEvents();
    pFirst->setAutohideEnabled(true);
    pSecond->setAutohideEnabled(true);
    pFirst->hideNowAutohiddenContent();
    pSecond->hideNowAutohiddenContent();
    ASSERT_TRUE(pFirst->isAutohidden());
    EXPECT_EQ(pFirst->GetInternalWidget()->width(), 0);

    Hover(pFirst, true);
    EXPECT_TRUE(pFirst->isEnterTimerActive());
    Hover(pFirst, false);
    EXPECT_FALSE(pFirst->isEnterTimerActive());
    QTest::qWait(2 * kShowDelay);
    EXPECT_TRUE(pFirst->isAutohidden()) << "left before the show delay";

    Hover(pFirst, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pFirst->isAutohidden(); }, 2000));
    EXPECT_FALSE(pSecond->isAutohidden()) << "the group opens together";
    EXPECT_GT(pFirst->GetInternalWidget()->width(), 0);

    // The other member is hovered: this one's hide delay closes nothing.
    Hover(pSecond, true);
    Hover(pFirst, false);
    QTest::qWait(3 * kHideDelay);
    EXPECT_FALSE(pFirst->isAutohidden());
    EXPECT_FALSE(pSecond->isAutohidden());

    Hover(pSecond, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pFirst->isAutohidden(); }, 2000));
    EXPECT_TRUE(pSecond->isAutohidden());
}

// A menu of the content holds the palette open; closing a submenu does
// not let go, closing the menu starts the hide delay. A focused list view
// of the content holds it open the same way.
TEST_F(TqPaletteWidgetTest, PopupsOfTheContentHoldItOpen)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::RightDockWidgetArea);
    QWidget* pContent = pPalette->GetInternalWidget();
    pPalette->setAutohideEnabled(true);
    Hover(pPalette, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPalette->isHovered(); }));

    auto* pMenu = new QMenu(pContent);
    auto* pSubmenu = new QMenu(pMenu);
    pMenu->show();
    Hover(pPalette, false);
    EXPECT_FALSE(pPalette->isLeaveTimerActive()) << "held open by the menu";
    pSubmenu->show();
    pSubmenu->hide();
    EXPECT_FALSE(pPalette->isLeaveTimerActive()) << "a submenu does not let go";
    QTest::qWait(3 * kHideDelay);
    EXPECT_FALSE(pPalette->isAutohidden());
    pMenu->hide();
    EXPECT_TRUE(pPalette->isLeaveTimerActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPalette->isAutohidden(); }, 2000));

    Hover(pPalette, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pPalette->isAutohidden(); }, 2000));
    auto* pList = new QListView(pContent);
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(pList, &focusIn);
    Hover(pPalette, false);
    QTest::qWait(3 * kHideDelay);
    EXPECT_FALSE(pPalette->isAutohidden()) << "held open by the focused list";
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(pList, &focusOut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPalette->isAutohidden(); }, 2000));
}

// While the title bar's menu is up no hide delay starts.
TEST_F(TqPaletteWidgetTest, TheTitleBarsMenuBlocksHiding)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    pPalette->setAutohideEnabled(true);
    pPalette->setBlockAutohiding(true);
    pPalette->hideOnTimerAutohiddenContent();
    EXPECT_FALSE(pPalette->isLeaveTimerActive());
    pPalette->setBlockAutohiding(false);
    pPalette->hideOnTimerAutohiddenContent();
    EXPECT_TRUE(pPalette->isLeaveTimerActive());
}

// A floating palette whose strip is on the right collapses towards the
// right, so the strip stays put; its record keeps the open window.
TEST_F(TqPaletteWidgetTest, FloatingPaletteCollapsesTowardsItsStrip)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::RightDockWidgetArea);
    pPalette->setFloating(true);
    QApplication::processEvents();
    pPalette->setGeometry(300, 100, 250, 300);
    QApplication::processEvents();
    ASSERT_TRUE(pPalette->hasRightVerticalTitleBar());
    pPalette->setAutohideEnabled(true);
    EXPECT_FALSE(pPalette->isSeparated()) << "a floating palette collapses in place";
    const QRect open = pPalette->geometry();
    const int stripRight = open.right();

    pPalette->hideNowAutohiddenContent();
    QApplication::processEvents();
    EXPECT_TRUE(pPalette->isAutohidden());
    EXPECT_EQ(pPalette->geometry().right(), stripRight);
    EXPECT_LT(pPalette->width(), open.width());
    DockWidgetData data;
    pPalette->saveState(data);
    EXPECT_EQ(data.x, open.x());
    EXPECT_EQ(data.w, open.width());
    EXPECT_TRUE(data.isautohideenabled);

    pPalette->showNowAutohiddenContent();
    QApplication::processEvents();
    EXPECT_EQ(pPalette->geometry(), open);
}

// A minimum given while the palette's limits are held waits for the
// give-back, then applies.
TEST_F(TqPaletteWidgetTest, MinimumSetWhileHeldAppliesAtTheGiveBack)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    pPalette->setAutohideEnabled(true);
    const QSize held = pPalette->minimumSize();
    pPalette->setMinimumSize(30, 120);
    EXPECT_EQ(pPalette->minimumSize(), held);
    pPalette->setAutohideEnabled(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPalette->minimumSize() == QSize(30, 120); }));
}

// No-document mode turns auto-hide off, joins, opens and disables the pin;
// leaving it enables the pin again.
TEST_F(TqPaletteWidgetTest, NoDocumentModeJoinsAndDisablesThePin)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    QSignalSpy spy(pPalette, &CTqPaletteWidget::autohideStateChanged);
    pPalette->setAutohideEnabled(true);
    pPalette->hideNowAutohiddenContent();
    pPalette->setNoDocMode(true);
    EXPECT_FALSE(pPalette->getAutohideEnabled());
    EXPECT_FALSE(pPalette->isSeparated());
    EXPECT_FALSE(pPalette->isAutohidden());
    EXPECT_FALSE(pPalette->verticalTitleBar()->autohideButton()->isEnabled());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    pPalette->setNoDocMode(false);
    EXPECT_TRUE(pPalette->verticalTitleBar()->autohideButton()->isEnabled());
}

// Without a content widget, or docked at the top, auto-hide changes
// nothing but the flag.
TEST_F(TqPaletteWidgetTest, AutohideNeedsContentAndTheStrip)
{
    auto* pBare = new CTqPaletteWidget(m_pMainWindow.get());
    m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pBare);
    pBare->show();
    QApplication::processEvents();
    pBare->setAutohideEnabled(true);
    pBare->hideNowAutohiddenContent();
    EXPECT_FALSE(pBare->isSeparated());
    EXPECT_FALSE(pBare->isAutohidden());

    CTqPaletteWidget* pTop = NewPalette(Qt::TopDockWidgetArea);
    pTop->setAutohideEnabled(true);
    pTop->hideNowAutohiddenContent();
    EXPECT_FALSE(pTop->isSeparated());
    EXPECT_FALSE(pTop->isAutohidden());
    EXPECT_EQ(pTop->widget(), pTop->GetInternalWidget());
}

namespace {

// A content that asks for some width, so a dock laid out around it has one.
QWidget* SizedContent()
{
    auto* pContent = new QWidget;
    pContent->setMinimumSize(120, 100);
    return pContent;
}

} // namespace

// The first palette ever docked keeps its width and remembers it for both
// sides; the next palette docked alone at the right takes it.
TEST_F(TqPaletteWidgetTest, ALonePaletteTakesTheSidesRememberedWidth)
{
    auto* pFirst = new CTqPaletteWidget(m_pMainWindow.get());
    pFirst->SetInternalWidget(SizedContent());
    m_pMainWindow->addDockWidget(Qt::RightDockWidgetArea, pFirst);
    pFirst->show();
    QApplication::processEvents();
    EXPECT_GE(CTqPaletteWidget::sm_iWidthOnLeft, 1) << "stored as the left width";
    m_pMainWindow->resizeDocks({pFirst}, {310}, Qt::Horizontal);
    QApplication::processEvents();
    ASSERT_EQ(pFirst->width(), 310);
    EXPECT_EQ(CTqPaletteWidget::sm_iWidthOnRight, 310) << "a resize is remembered";
    pFirst->hide();
    QApplication::processEvents();

    auto* pSecond = new CTqPaletteWidget(m_pMainWindow.get());
    pSecond->SetInternalWidget(SizedContent());
    m_pMainWindow->addDockWidget(Qt::RightDockWidgetArea, pSecond);
    pSecond->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(pSecond->width(), 310);
}

// A palette docked into an auto-hidden, collapsed group hides with it at
// once and joins its tabs; the group's palette hears that it has a group.
TEST_F(TqPaletteWidgetTest, JoiningAnAutohiddenGroupCollapsesAtOnce)
{
    CTqPaletteWidget* pGroup = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Layers"));
    pGroup->setAutohideEnabled(true);
    pGroup->hideNowAutohiddenContent();
    ASSERT_TRUE(pGroup->isAutohidden());
    QSignalSpy groupSpy(pGroup, &CTqPaletteWidget::tabified);

    auto* pNew = new CTqPaletteWidget(m_pMainWindow.get());
    pNew->SetInternalWidget(SizedContent());
    QSignalSpy newSpy(pNew, &CTqPaletteWidget::tabified);
    m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pNew);
    pNew->show();
    QApplication::processEvents();

    EXPECT_TRUE(pNew->getAutohideEnabled());
    EXPECT_TRUE(pNew->isSeparated());
    EXPECT_TRUE(pNew->isAutohidden());
    EXPECT_TRUE(m_pMainWindow->tabifiedDockWidgets(pNew).contains(pGroup));
    ASSERT_EQ(newSpy.count(), 1);
    EXPECT_TRUE(newSpy.at(0).at(0).toBool());
    ASSERT_EQ(groupSpy.count(), 1);
    EXPECT_TRUE(groupSpy.at(0).at(0).toBool());
}

// Hidden and shown again within one pass of the event loop, a palette has
// not left its group; hidden for good, it and the one palette left behind
// hear so.
TEST_F(TqPaletteWidgetTest, OnlyHidingForGoodLeavesTheGroup)
{
    CTqPaletteWidget* pFirst = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Layers"));
    CTqPaletteWidget* pSecond = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Blocks"));
    ASSERT_TRUE(m_pMainWindow->tabifiedDockWidgets(pSecond).contains(pFirst))
        << "docking into a held side joins the group";
    QSignalSpy firstSpy(pFirst, &CTqPaletteWidget::tabified);
    QSignalSpy secondSpy(pSecond, &CTqPaletteWidget::tabified);

    pSecond->hide();
    pSecond->show();
    QApplication::processEvents();
    EXPECT_EQ(firstSpy.count(), 0);
    EXPECT_EQ(secondSpy.count(), 0);

    pSecond->hide();
    QApplication::processEvents();
    ASSERT_EQ(secondSpy.count(), 1);
    EXPECT_FALSE(secondSpy.at(0).at(0).toBool());
    ASSERT_EQ(firstSpy.count(), 1) << "the one palette left";
    EXPECT_FALSE(firstSpy.at(0).at(0).toBool());
}

// A stored area the palette may not use, or none, falls back to the area
// it is in; a stored auto-hide palette comes back closed, and saving before
// anything painted gives the record back unchanged.
TEST_F(TqPaletteWidgetTest, RestoringTakesAreaAndAutohideFromTheRecord)
{
    const struct
    {
        const char* why;
        int dockpos;
        Qt::DockWidgetArea expected;
    } rows[] = {
        {"allowed", Qt::RightDockWidgetArea, Qt::RightDockWidgetArea},
        {"not allowed", Qt::BottomDockWidgetArea, Qt::LeftDockWidgetArea},
        {"negative", -1, Qt::LeftDockWidgetArea},
        {"none while areas are allowed", 0, Qt::LeftDockWidgetArea},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
        pPalette->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        DockWidgetData data;
        data.dockpos = row.dockpos;
        data.visible = true;
        data.w = 260;
        data.h = 400;
        data.widW = 236;
        data.isautohideenabled = true;
        CTqPaletteWidget::sm_bInsideRestoreState = true;
        pPalette->restoreState(data, true);
        CTqPaletteWidget::sm_bInsideRestoreState = false;
        EXPECT_EQ(m_pMainWindow->dockWidgetArea(pPalette), row.expected);
        EXPECT_TRUE(pPalette->hasVerticalTitleBar());
        EXPECT_EQ(pPalette->hasRightVerticalTitleBar(), row.expected == Qt::RightDockWidgetArea);
        EXPECT_TRUE(pPalette->isSeparated());
        EXPECT_TRUE(pPalette->isAutohidden());
        EXPECT_EQ(pPalette->GetInternalWidget()->width(), 0);

        DockWidgetData saved;
        pPalette->saveState(saved);
        EXPECT_EQ(saved.dockpos, row.dockpos) << "the record as restored";
        CTqPaletteWidget::sm_bPaintedAfterRestore = true;
        DockWidgetData now;
        pPalette->saveState(now);
        EXPECT_EQ(now.widW, 236);
        EXPECT_EQ(now.w, 24 + 236);
        EXPECT_TRUE(now.isautohideenabled);

        pPalette->showNowAutohiddenContent();
        EXPECT_EQ(pPalette->GetInternalWidget()->width(), 236);
        delete pPalette;
    }
}

// Without a drawing the window shows fewer palettes, so the tab groups
// differ from the layout's; a palette still where the layout put it saves
// the layout's tab and front place, one moved elsewhere saves what it is.
TEST_F(TqPaletteWidgetTest, WithoutADrawingThePaletteKeepsItsStoredTab)
{
    const struct
    {
        const char* why;
        bool bMove;
        int docktabindex;
        bool bOnTop;
        int dockpos;
    } rows[] = {
        {"still where the layout put it", false, 1, true, Qt::LeftDockWidgetArea},
        {"moved to the other side", true, -1, true, Qt::RightDockWidgetArea},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        CTqPaletteWidget* pOther = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Other"));
        CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
        DockWidgetData data;
        data.dockpos = Qt::LeftDockWidgetArea;
        data.visible = true;
        data.ontop = true;
        data.docktabindex = 1;
        data.w = 260;
        data.h = 400;
        CTqPaletteWidget::sm_bInsideRestoreState = true;
        pPalette->restoreState(data, true);
        CTqPaletteWidget::sm_bInsideRestoreState = false;
        ASSERT_TRUE(m_pMainWindow->tabifiedDockWidgets(pOther).contains(pPalette));

        pPalette->setNoDocMode(true);
        pOther->hide();
        if (row.bMove)
            m_pMainWindow->addDockWidget(Qt::RightDockWidgetArea, pPalette);
        QApplication::processEvents();
        CTqPaletteWidget::sm_bPaintedAfterRestore = true;
        DockWidgetData saved;
        pPalette->saveState(saved);
        EXPECT_EQ(saved.dockpos, row.dockpos);
        EXPECT_EQ(saved.docktabindex, row.docktabindex);
        EXPECT_EQ(saved.ontop, row.bOnTop);
        EXPECT_TRUE(saved.visible);
        delete pPalette;
        delete pOther;
    }
}

// A palette floated from the top keeps the platform's title bar unless it
// may dock at a side, when it gets the strip and keeps its height.
TEST_F(TqPaletteWidgetTest, FloatingFromTheTopGetsTheStripOnlyWhenSidesAreAllowed)
{
    for (const bool bSides : {false, true}) {
        SCOPED_TRACE(bSides ? "sides allowed" : "top and bottom only");
        CTqPaletteWidget* pPalette = NewPalette(Qt::TopDockWidgetArea);
        pPalette->setAllowedAreas(bSides ? Qt::AllDockWidgetAreas
                                         : Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        ASSERT_NE(pPalette->horizontalTitleBar(), nullptr);
        m_pMainWindow->resizeDocks({pPalette}, {260}, Qt::Vertical);
        QApplication::processEvents();
        pPalette->setFloating(true);
        const int height = pPalette->height();
        QApplication::processEvents();
        EXPECT_EQ(pPalette->hasVerticalTitleBar(), bSides);
        if (bSides) {
            EXPECT_EQ(pPalette->titleBarWidget(), pPalette->verticalTitleBar());
            EXPECT_EQ(pPalette->height(), height);
        } else {
            EXPECT_EQ(pPalette->titleBarWidget(), nullptr);
        }
        delete pPalette;
    }
}

namespace {

// Palettes of the given names in a main window, restored from the records
// one after the other, as the main window's stored layout applies them.
void RestoreAll(QMainWindow& window, const QStringList& names,
                const QList<DockWidgetData>& records, QList<CTqPaletteWidget*>& palettes)
{
    for (int i = 0; i < names.size(); ++i) {
        auto* pPalette = new CTqPaletteWidget(&window);
        pPalette->setObjectName(names[i]);
        pPalette->setWindowTitle(names[i]);
        pPalette->SetInternalWidget(SizedContent());
        CTqPaletteWidget::sm_bInsideRestoreState = true;
        pPalette->restoreState(records[i], true);
        pPalette->setVisible(true);
        CTqPaletteWidget::sm_bInsideRestoreState = false;
        palettes << pPalette;
    }
    QApplication::processEvents();
}

} // namespace

// Two palettes tabbed at the left and one auto-hidden at the right come
// back in a new main window with the same groups, current tab, auto-hide
// states and widths.
TEST_F(TqPaletteWidgetTest, ALayoutComesBackInANewWindow)
{
    const QStringList names = {QStringLiteral("Layers"), QStringLiteral("Blocks"),
                               QStringLiteral("Properties")};
    CTqPaletteWidget* pLayers = NewPalette(Qt::LeftDockWidgetArea, names[0]);
    CTqPaletteWidget* pBlocks = NewPalette(Qt::LeftDockWidgetArea, names[1]);
    m_pMainWindow->resizeDocks({pLayers}, {280}, Qt::Horizontal);
    CTqPaletteWidget* pProperties = NewPalette(Qt::RightDockWidgetArea, names[2]);
    m_pMainWindow->resizeDocks({pProperties}, {230}, Qt::Horizontal);
    QApplication::processEvents();
    pProperties->setAutohideEnabled(true);
    pProperties->hideNowAutohiddenContent();
    pLayers->raise();
    QApplication::processEvents();
    const int leftWidth = pLayers->width();
    ASSERT_TRUE(m_pMainWindow->tabifiedDockWidgets(pLayers).contains(pBlocks));

    QList<DockWidgetData> records;
    for (CTqPaletteWidget* pPalette : {pLayers, pBlocks, pProperties}) {
        DockWidgetData data;
        pPalette->saveState(data);
        records << data;
    }
    EXPECT_TRUE(records[0].ontop);
    EXPECT_FALSE(records[1].ontop);
    EXPECT_TRUE(records[2].isautohideenabled);
    const int contentWidth = records[2].widW;
    EXPECT_GT(contentWidth, 100);

    CTqPaletteWidget::resetRememberedWidths();
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QList<CTqPaletteWidget*> restored;
    RestoreAll(window, names, records, restored);

    EXPECT_EQ(window.dockWidgetArea(restored[0]), Qt::LeftDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(restored[1]), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.tabifiedDockWidgets(restored[0]).contains(restored[1]));
    EXPECT_FALSE(restored[0]->visibleRegion().isEmpty()) << "the current tab";
    EXPECT_TRUE(restored[1]->visibleRegion().isEmpty());
    EXPECT_EQ(restored[0]->width(), leftWidth);
    EXPECT_FALSE(restored[0]->getAutohideEnabled());

    EXPECT_EQ(window.dockWidgetArea(restored[2]), Qt::RightDockWidgetArea);
    EXPECT_TRUE(restored[2]->getAutohideEnabled());
    EXPECT_TRUE(restored[2]->isAutohidden());
    EXPECT_EQ(restored[2]->width(), 24);
    restored[2]->showNowAutohiddenContent();
    EXPECT_EQ(restored[2]->GetInternalWidget()->width(), contentWidth);
}

// A tab group keeps one size: resizing the shown palette sizes the others
// and is remembered as its side's width; a separated palette's content is
// kept within the palette's held limits.
TEST_F(TqPaletteWidgetTest, AGroupKeepsOneSize)
{
    CTqPaletteWidget* pFirst = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Layers"));
    CTqPaletteWidget* pSecond = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Blocks"));
    ASSERT_TRUE(m_pMainWindow->tabifiedDockWidgets(pFirst).contains(pSecond));
    pFirst->raise();
    QApplication::processEvents();
    m_pMainWindow->resizeDocks({pFirst}, {330}, Qt::Horizontal);
    QApplication::processEvents();
    EXPECT_EQ(pFirst->width(), 330);
    EXPECT_EQ(CTqPaletteWidget::sm_iWidthOnLeft, 330);
    EXPECT_EQ(pSecond->size(), pFirst->size());

    pFirst->setAutohideEnabled(true);
    ASSERT_TRUE(pFirst->isSeparated());
    QWidget* pContent = pFirst->GetInternalWidget();
    QSize size(500, pContent->height());
    pFirst->setMaximumSize(24 + 400, QWIDGETSIZE_MAX);
    pFirst->adjustNewSize(pContent, size, true);
    EXPECT_EQ(size.width(), 400) << "clamped to the held maximum";
    EXPECT_EQ(pContent->width(), 400);
}
