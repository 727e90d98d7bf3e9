#include "support/TqCommandWindowFixture.h"

#include <mainwindow/TqDockWidgetWin.h>
#include <mainwindow/TqMainWindowImpl.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// A palette dragged by its title bar the way the pointer drags it: the
// press, the moves and the release go to the dock, which carries out the
// drag itself.
class TqDockWidgetDragTest : public TqCommandWindowFixture
{
protected:
    void SetUp() override
    {
        TqCommandWindowFixture::SetUp();
        m_pMainWindow->resize(1000, 700);
        m_pMainWindow->show();
        m_pMainWindow->SetInitialized(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMainWindow.get()));
    }

    CTqDockWidgetWin* AddAtTheBottom()
    {
        QWidget* pDock = m_pMainWindow->AddDockableWidget(
            new QWidget, Qt::BottomDockWidgetArea, Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea,
            L"Notes", L"Notes", -1, -1, -1, -1, 300, 120, true, false, false, CTqString());
        QApplication::processEvents();
        return qobject_cast<CTqDockWidgetWin*>(pDock);
    }

    static void Send(QWidget* pDock, QEvent::Type type, const QPoint& global,
                     Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pDock->mapFromGlobal(global), global, Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(pDock, &event);
        QApplication::processEvents();
    }

    // Presses on the title bar, moves in steps to `to` (in the main
    // window) and lets go there.
    void Drag(QWidget* pDock, const QPoint& to)
    {
        const QPoint from = pDock->mapToGlobal(QPoint(pDock->width() / 2, 6));
        const QPoint target = m_pMainWindow->mapToGlobal(to);
        // The press and the release go through the test's pointer, so that
        // the application knows the button is down meanwhile.
        QTest::mousePress(pDock, Qt::LeftButton, Qt::NoModifier, pDock->mapFromGlobal(from));
        for (int step = 1; step <= 10; ++step)
            Send(pDock, QEvent::MouseMove, from + (target - from) * step / 10, Qt::LeftButton);
        QTest::mouseRelease(pDock, Qt::LeftButton, Qt::NoModifier, pDock->mapFromGlobal(target));
        QApplication::processEvents();
    }
};

// Letting go over another side the palette may dock at docks it there;
// letting go over the drawings leaves it floating for good.
TEST_F(TqDockWidgetDragTest, APaletteLetGoOverASideDocksThereAndOverTheDrawingsFloats)
{
    CTqDockWidgetWin* pPalette = AddAtTheBottom();
    ASSERT_TRUE(pPalette);
    ASSERT_EQ(m_pMainWindow->dockWidgetArea(pPalette), Qt::BottomDockWidgetArea);

    Drag(pPalette, QPoint(500, 40));
    EXPECT_FALSE(pPalette->isFloating());
    EXPECT_EQ(m_pMainWindow->dockWidgetArea(pPalette), Qt::TopDockWidgetArea);

    Drag(pPalette, QPoint(500, 350));
    EXPECT_TRUE(pPalette->isFloating());
    QTest::qWait(1);
    EXPECT_TRUE(pPalette->isFloating()) << "it stays floating once the drag has finished";
    EXPECT_TRUE(pPalette->isVisible());
}
