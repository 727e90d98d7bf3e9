#include "TqPaletteFixture.h"

#include "support/TqScopedTestCustomization.h"

#include <commandsbase/TqDlgCloudStorage.h>
#include <commandsbase/TqDlgDesignResources.h>
#include <commandsbase/TqDlgLightList.h>
#include <kernel/TqUtils.h>

#include <mainwindow/DockWidgetResizeHandler.h>
#include <mainwindow/TqPaletteTitleBarWidget.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>

#include <functional>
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
    QAction* pAction = AddApplicationShortcut();
    QSignalSpy fired(pAction, &QAction::triggered);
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

// The separated content wears its frame on the side away from the window's
// edge: the top line runs from the strip's side to the grip, and the grip's
// inner edge is a line of the frame colour.
TEST_F(TqPaletteFrameReviewTest, SeparatedContentIsFramedTowardsItsGrip)
{
    const QColor frame(137, 140, 149);   // the light theme's frame colour
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        const bool bRight = area == Qt::RightDockWidgetArea;
        SCOPED_TRACE(bRight ? "right" : "left");
        CTqPaletteWidget* pPalette = NewPalette(area);
        pPalette->setAutohideEnabled(true);
        QApplication::processEvents();
        QWidget* pContent = pPalette->GetInternalWidget();
        const QImage shot = pContent->grab().toImage();
        const int w = shot.width();
        const int h = shot.height();
        const int extent = pContent->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent,
                                                          nullptr, m_pMainWindow.get());
        ASSERT_GT(w, 2 * extent + 20);
        const int stripSide = bRight ? w - 6 : 5;
        const int gripEdge = bRight ? extent - 1 : w - extent;
        EXPECT_EQ(shot.pixelColor(stripSide, 0), frame) << "top line";
        EXPECT_EQ(shot.pixelColor(stripSide, h - 1), frame) << "bottom line";
        EXPECT_EQ(shot.pixelColor(gripEdge, h / 2), frame) << "grip's inner edge";
        EXPECT_NE(shot.pixelColor(bRight ? 1 : w - 2, h / 2), frame) << "outside the grip edge";
        delete pPalette;
    }
}

namespace {

QImage ShownIcon(CTqPaletteWidget* pPalette)
{
    return pPalette->verticalTitleBar()->iconLabel()->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

// Panels without a command of their own show a stored picture (in both
// themes) or one of the kernel's built-in icons; the commenting palette is
// told by its name before its panel's class is looked at.
TEST_F(TqPaletteFrameReviewTest, PanelsWithoutACommandShowTheirOwnPicture)
{
    TqScopedTestCustomization customization;
    CTqUIGroup* pMain = customization.AddGroup(L"MAIN");
    QPixmap black(32, 32);
    black.fill(Qt::black);
    customization.AddDefinition(pMain, L"ID_DESIGNRESOURCES_TOGGLE", QIcon(black));
    const QImage cloudStorage =
        CTqUtils::GetIcon(CTqUtils::kIconCloudStorage, true, false).pixmap(16, 16).toImage();
    const QImage cloudCommenting =
        CTqUtils::GetIcon(CTqUtils::kIconCloudCommenting, true, false).pixmap(16, 16).toImage();
    ASSERT_FALSE(cloudStorage.isNull());
    ASSERT_NE(cloudStorage, cloudCommenting);

    const struct {
        const char* what;
        int theme;
        QString name;
        std::function<QWidget*()> make;
        QImage expected;   // null: any picture will do
    } cases[] = {
        {"lights, light theme", 0, QStringLiteral("Lights"), [] { return new CTqDlgLightList; },
         QImage()},
        {"lights, dark theme", 2, QStringLiteral("Lights"), [] { return new CTqDlgLightList; },
         QImage()},
        {"cloud storage", 0, QStringLiteral("Cloud"), [] { return new CTqDlgCloudStorage; },
         cloudStorage},
        {"commenting by name", 0, QStringLiteral("CloudCommenting"),
         [] { return new CTqDlgDesignResources; }, cloudCommenting},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        m_hub.SetRibbonTheme(testCase.theme);
        auto* pPalette = new CTqPaletteWidget(m_pMainWindow.get());
        pPalette->setObjectName(testCase.name);
        pPalette->SetInternalWidget(testCase.make());
        m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pPalette);
        pPalette->show();
        QApplication::processEvents();
        ASSERT_TRUE(pPalette->hasVerticalTitleBar());
        const QImage shown = ShownIcon(pPalette);
        ASSERT_FALSE(shown.isNull()) << "no picture";
        if (!testCase.expected.isNull())
            EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                      testCase.expected.convertToFormat(QImage::Format_ARGB32));
        EXPECT_FALSE(pPalette->GetDockIcon().isNull()) << "the strip's picture is the dock icon";
        delete pPalette;
    }
}
