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
