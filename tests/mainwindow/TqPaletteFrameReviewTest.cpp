#include "TqPaletteFixture.h"

#include <mainwindow/DockWidgetResizeHandler.h>
#include <mainwindow/TqPaletteTitleBarWidget.h>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

namespace {

void SendMouse(QWidget* pWidget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

QAction* Entry(const QMenu& menu, const QString& text)
{
    for (QAction* pAction : menu.actions()) {
        if (pAction->text() == text)
            return pAction;
    }
    return nullptr;
}

} // namespace

class TqPaletteFrameReviewTest : public TqPaletteFixture
{
};

// At the right the free edge is the content's left one: dragging it
// outwards widens the content, which stays against the strip.
TEST_F(TqPaletteFrameReviewTest, DraggingTheLeftEdgeOfARightPaletteWidensIt)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::RightDockWidgetArea);
    pPalette->setAutohideEnabled(true);
    QApplication::processEvents();
    QWidget* pContent = pPalette->GetInternalWidget();
    ASSERT_TRUE(pPalette->resizeHandler()->isDockedRight());
    const int w = pContent->width();
    const int y = pContent->height() / 2;

    SendMouse(pContent, QEvent::MouseMove, QPoint(1, y), Qt::NoButton, Qt::NoButton);
    SendMouse(pContent, QEvent::MouseButtonPress, QPoint(1, y), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(pPalette->resizeHandler()->isPressed());
    EXPECT_EQ(pPalette->resizeHandler()->mode(), DockWidgetResizeHandler::LeftEdge);
    SendMouse(pContent, QEvent::MouseMove, QPoint(-29, y), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(pContent->width(), w + 30);
    EXPECT_EQ(pContent->x() + pContent->width(), pPalette->x()) << "still against the strip";
    SendMouse(pContent, QEvent::MouseButtonRelease, QPoint(-29, y), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(pPalette->resizeHandler()->isPressed());

    // A move with the button already up ends the drag without resizing.
    const int widened = pContent->width();
    SendMouse(pContent, QEvent::MouseButtonPress, QPoint(1, y), Qt::LeftButton, Qt::LeftButton);
    SendMouse(pContent, QEvent::MouseMove, QPoint(-49, y), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(pPalette->resizeHandler()->isPressed());
    EXPECT_EQ(pContent->width(), widened);
}

// A shortcut during an edge drag does not fire, also when the focus is on
// a control inside the content.
TEST_F(TqPaletteFrameReviewTest, ShortcutWithTheFocusInsideTheContentWaitsForTheDrag)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    pPalette->setAutohideEnabled(true);
    QWidget* pContent = pPalette->GetInternalWidget();
    auto* pControl = new QWidget(pContent);
    pControl->setGeometry(20, 20, 50, 20);
    pControl->setFocusPolicy(Qt::StrongFocus);
    pControl->show();
    auto* pAction = new QAction(m_pMainWindow.get());
    pAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_K));
    pAction->setShortcutContext(Qt::ApplicationShortcut);
    m_pMainWindow->addAction(pAction);
    QSignalSpy fired(pAction, &QAction::triggered);
    m_pMainWindow->activateWindow();
    pControl->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pControl; }));

    const int w = pContent->width();
    const int y = pContent->height() / 2;
    SendMouse(pContent, QEvent::MouseMove, QPoint(w - 2, y), Qt::NoButton, Qt::NoButton);
    SendMouse(pContent, QEvent::MouseButtonPress, QPoint(w - 2, y), Qt::LeftButton,
              Qt::LeftButton);
    ASSERT_TRUE(pPalette->resizeHandler()->isPressed());
    QTest::keyClick(pControl, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired.count(), 0) << "no shortcut during the drag";
    SendMouse(pContent, QEvent::MouseButtonRelease, QPoint(w - 2, y), Qt::LeftButton,
              Qt::NoButton);
    QTest::keyClick(pControl, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired.count(), 1);
}

// The pin menu's docking entries dock a floating palette at that side, and
// "Close" closes it.
TEST_F(TqPaletteFrameReviewTest, PinMenuDocksAndCloses)
{
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        const bool bRight = area == Qt::RightDockWidgetArea;
        SCOPED_TRACE(bRight ? "dock right" : "dock left");
        CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
        pPalette->setFloating(true);
        QApplication::processEvents();
        ASSERT_TRUE(pPalette->hasVerticalTitleBar());
        std::unique_ptr<QMenu> pMenu(pPalette->verticalTitleBar()->createAutohideMenu());
        QAction* pDock =
            Entry(*pMenu, bRight ? QStringLiteral("Dock Right") : QStringLiteral("Dock Left"));
        ASSERT_NE(pDock, nullptr);
        pDock->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(pPalette->isFloating());
        EXPECT_EQ(m_pMainWindow->dockWidgetArea(pPalette), area);
        EXPECT_EQ(pPalette->hasRightVerticalTitleBar(), bRight);

        pMenu.reset(pPalette->verticalTitleBar()->createAutohideMenu());
        QAction* pClose = Entry(*pMenu, QStringLiteral("Close"));
        ASSERT_NE(pClose, nullptr);
        pClose->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(pPalette->isVisible());
        delete pPalette;
    }
}
