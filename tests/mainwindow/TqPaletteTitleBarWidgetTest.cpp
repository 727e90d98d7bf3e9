#include "TqPaletteFixture.h"

#include "support/TqScopedTestCustomization.h"

#include <commandsbase/TqDlgDesignResources.h>
#include <commandsbase/TqDlgDrawingRecovery.h>
#include <commandsbase/TqDlgLayerManagerPalette.h>
#include <commandsbase/TqDlgParameters.h>
#include <commandsbase/TqDlgXRef.h>
#include <commandsbase/TqPropertiesWindow.h>

#include <mainwindow/DockWidgetResizeHandler.h>
#include <mainwindow/TqPaletteTitleBarWidget.h>
#include <mainwindow/TqVerticalLabel.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace {

// The entries of a menu, separators left out.
QStringList Entries(const QMenu& menu)
{
    QStringList texts;
    for (QAction* pAction : menu.actions()) {
        if (!pAction->isSeparator())
            texts << pAction->text();
    }
    return texts;
}

QAction* Entry(const QMenu& menu, const QString& text)
{
    for (QAction* pAction : menu.actions()) {
        if (pAction->text() == text)
            return pAction;
    }
    return nullptr;
}

void MoveMouse(QWidget* pWidget, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, pos, pWidget->mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

void PressMouse(QWidget* pWidget, const QPoint& pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, pWidget->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

class TqPaletteTitleBarWidgetTest : public TqPaletteFixture
{
};

// A side dock wears the vertical strip (features 15), a top dock the
// horizontal bar (features 7); both show the palette's title and follow
// its changes, and the strip shows the dock icon.
TEST_F(TqPaletteTitleBarWidgetTest, TitleBarsFollowTheArea)
{
    CTqPaletteWidget* pLeft = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Layers"));
    ASSERT_TRUE(pLeft->hasVerticalTitleBar());
    CTqPaletteTitleBarWidget* pStrip = pLeft->verticalTitleBar();
    EXPECT_EQ(pLeft->titleBarWidget(), pStrip);
    EXPECT_EQ(int(pLeft->features()), 15);
    EXPECT_EQ(pLeft->getTitleBarWidth(), 24);
    EXPECT_EQ(pStrip->titleLabel()->text(), QStringLiteral("Layers"));
    pLeft->setWindowTitle(QStringLiteral("Layer States"));
    EXPECT_EQ(pStrip->titleLabel()->text(), QStringLiteral("Layer States"));
    EXPECT_FALSE(pLeft->hasRightVerticalTitleBar());

    EXPECT_TRUE(pLeft->GetDockIcon().isNull()) << "no icon given, none shown";
    QPixmap red(16, 16);
    red.fill(Qt::red);
    pLeft->SetDockIcon(QIcon(red));
    EXPECT_FALSE(pLeft->GetDockIcon().isNull());
    ASSERT_FALSE(pStrip->iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(pStrip->iconLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(8, 8),
              QColor(Qt::red));

    CTqPaletteWidget* pRight = NewPalette(Qt::RightDockWidgetArea, QStringLiteral("Properties"));
    EXPECT_TRUE(pRight->hasRightVerticalTitleBar());
    EXPECT_EQ(pRight->extraFeatures() & 0x10, 0x10);

    CTqPaletteWidget* pTop = NewPalette(Qt::TopDockWidgetArea, QStringLiteral("Ribbon"));
    EXPECT_FALSE(pTop->hasVerticalTitleBar());
    ASSERT_NE(pTop->horizontalTitleBar(), nullptr);
    EXPECT_EQ(pTop->titleBarWidget(), pTop->horizontalTitleBar());
    EXPECT_EQ(pTop->horizontalTitleBar()->objectName(),
              QStringLiteral("CTqHorizontalTitlebarWidget"));
    EXPECT_EQ(int(pTop->features()), 7);
    EXPECT_EQ(pTop->getTitleBarWidth(), 0);
    pTop->setWindowTitle(QStringLiteral("Ribbon 2"));
    EXPECT_EQ(pTop->horizontalTitleBar()->findChild<QLabel*>()->text(), QStringLiteral("Ribbon 2"));

    // Moving the top palette to the side swaps the bar for the strip.
    m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pTop);
    QApplication::processEvents();
    EXPECT_TRUE(pTop->hasVerticalTitleBar());
    EXPECT_EQ(pTop->horizontalTitleBar(), nullptr);
    EXPECT_EQ(pTop->verticalTitleBar()->titleLabel()->text(), QStringLiteral("Ribbon 2"));
}

// The pin's menu offers the auto-hide of the palette alone or of its whole
// group, and docking at the sides it is not at.
TEST_F(TqPaletteTitleBarWidgetTest, PinMenuDependsOnPlaceAndGroup)
{
    const QString kOne = QStringLiteral("Auto-hide");
    const QString kAll = QStringLiteral("Auto-hide All");
    const QString kLeft = QStringLiteral("Dock Left");
    const QString kRight = QStringLiteral("Dock Right");
    const QString kClose = QStringLiteral("Close");
    const struct
    {
        const char* why;
        Qt::DockWidgetArea area;
        bool bTabbed;
        bool bFloating;
        QStringList entries;
    } rows[] = {
        {"alone at the left", Qt::LeftDockWidgetArea, false, false, {kOne, kRight, kClose}},
        {"alone at the right", Qt::RightDockWidgetArea, false, false, {kOne, kLeft, kClose}},
        {"tabbed at the left", Qt::LeftDockWidgetArea, true, false, {kAll, kRight, kClose}},
        {"tabbed at the right", Qt::RightDockWidgetArea, true, false, {kAll, kLeft, kClose}},
        {"floating after a group", Qt::LeftDockWidgetArea, true, true,
         {kOne, kLeft, kRight, kClose}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        CTqPaletteWidget* pPalette = NewPalette(row.area, QStringLiteral("Layers"));
        CTqPaletteWidget* pOther = nullptr;
        if (row.bTabbed) {
            pOther = NewPalette(row.area, QStringLiteral("Blocks"));
            m_pMainWindow->tabifyDockWidget(pPalette, pOther);
        }
        if (row.bFloating)
            pPalette->setFloating(true);
        QApplication::processEvents();
        ASSERT_TRUE(pPalette->hasVerticalTitleBar());
        std::unique_ptr<QMenu> pMenu(pPalette->verticalTitleBar()->createAutohideMenu());
        EXPECT_EQ(pMenu->title(), kOne);
        EXPECT_EQ(Entries(*pMenu), row.entries);
        QAction* pFirst = pMenu->actions().front();
        EXPECT_TRUE(pFirst->isCheckable());
        EXPECT_FALSE(pFirst->isChecked());
        delete pOther;
        delete pPalette;
    }
}

// "Auto-hide All" switches every shown palette of the group, on and then
// off again; each switch is announced.
TEST_F(TqPaletteTitleBarWidgetTest, AutohideAllSwitchesTheWholeGroup)
{
    CTqPaletteWidget* pFirst = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Layers"));
    CTqPaletteWidget* pSecond = NewPalette(Qt::LeftDockWidgetArea, QStringLiteral("Blocks"));
    m_pMainWindow->tabifyDockWidget(pFirst, pSecond);
    QApplication::processEvents();
    QSignalSpy firstSpy(pFirst, &CTqPaletteWidget::autohideStateChanged);
    QSignalSpy secondSpy(pSecond, &CTqPaletteWidget::autohideStateChanged);

    for (const bool bOn : {true, false}) {
        SCOPED_TRACE(bOn ? "on" : "off");
        std::unique_ptr<QMenu> pMenu(pSecond->verticalTitleBar()->createAutohideMenu());
        QAction* pAll = Entry(*pMenu, QStringLiteral("Auto-hide All"));
        ASSERT_NE(pAll, nullptr);
        EXPECT_EQ(pAll->isChecked(), !bOn);
        pAll->trigger();
        for (CTqPaletteWidget* pPalette : {pFirst, pSecond}) {
            EXPECT_EQ(pPalette->getAutohideEnabled(), bOn) << pPalette->objectName().toStdString();
            EXPECT_EQ(pPalette->isSeparated(), bOn) << pPalette->objectName().toStdString();
            EXPECT_EQ(pPalette->verticalTitleBar()->autohideButton()->isChecked(), bOn);
        }
    }
    EXPECT_EQ(firstSpy.count(), 2);
    EXPECT_EQ(secondSpy.count(), 2);
    ASSERT_EQ(secondSpy.count(), 2);
    EXPECT_TRUE(secondSpy.at(0).at(0).toBool());
    EXPECT_FALSE(secondSpy.at(1).at(0).toBool());
}

// The pin's tool tip names what a click does; below theme 2 the stored
// picture is shown with its colours inverted.
TEST_F(TqPaletteTitleBarWidgetTest, PinShowsTheStateAndTheTheme)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    QPushButton* pPin = pPalette->verticalTitleBar()->autohideButton();
    EXPECT_EQ(pPin->toolTip(), QStringLiteral("Auto-hide ON"));
    EXPECT_FALSE(pPin->isChecked());
    pPin->click();
    EXPECT_TRUE(pPalette->getAutohideEnabled());
    EXPECT_EQ(pPin->toolTip(), QStringLiteral("Auto-hide OFF"));
    EXPECT_TRUE(pPin->isChecked());
    // Until the palette has painted in its new form the pin waits.
    EXPECT_FALSE(pPin->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPin->isEnabled(); }));
    pPin->click();
    EXPECT_FALSE(pPalette->getAutohideEnabled());
    EXPECT_EQ(pPin->toolTip(), QStringLiteral("Auto-hide ON"));

    auto picture = [&](int theme) {
        m_hub.SetRibbonTheme(theme);
        pPalette->verticalTitleBar()->updateAutohideButtonState(false);
        return pPin->icon().pixmap(pPin->iconSize()).toImage().convertToFormat(
            QImage::Format_ARGB32);
    };
    const QImage dark = picture(2);
    const QImage light = picture(0);
    ASSERT_FALSE(dark.isNull());
    ASSERT_EQ(dark.size(), light.size());
    int opaque = 0;
    for (int y = 0; y < dark.height(); ++y) {
        for (int x = 0; x < dark.width(); ++x) {
            const QColor d = dark.pixelColor(x, y);
            if (d.alpha() != 255)
                continue;
            ++opaque;
            const QColor l = light.pixelColor(x, y);
            EXPECT_EQ(l.red(), 255 - d.red()) << x << "," << y;
            EXPECT_EQ(l.green(), 255 - d.green()) << x << "," << y;
            EXPECT_EQ(l.blue(), 255 - d.blue()) << x << "," << y;
        }
    }
    EXPECT_GT(opaque, 0) << "the pin picture drew nothing";
}

// The edge cursor shows only within 4 pixels of the free edge: the right
// edge of a palette docked left, the left edge of one docked right.
TEST_F(TqPaletteTitleBarWidgetTest, EdgeCursorOnlyAtTheFreeEdge)
{
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        const bool bRight = area == Qt::RightDockWidgetArea;
        SCOPED_TRACE(bRight ? "docked right" : "docked left");
        CTqPaletteWidget* pPalette = NewPalette(area);
        pPalette->setAutohideEnabled(true);
        ASSERT_TRUE(pPalette->isSeparated());
        ASSERT_TRUE(pPalette->resizeHandler()->isEnabled());
        QWidget* pContent = pPalette->GetInternalWidget();
        const int w = pContent->width();
        ASSERT_GT(w, 20);
        const int y = pContent->height() / 2;
        const struct
        {
            int x;
            bool bEdge;
        } rows[] = {
            {bRight ? 0 : w - 1, true},
            {bRight ? 4 : w - 4, true},
            {bRight ? 5 : w - 5, false},
            {w / 2, false},
            {bRight ? w - 1 : 0, false},   // next to the strip
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.x);
            MoveMouse(pContent, QPoint(row.x, y));
            EXPECT_EQ(pContent->cursor().shape(), row.bEdge ? Qt::SplitHCursor : Qt::ArrowCursor);
        }
        pPalette->setAutohideEnabled(false);
        EXPECT_FALSE(pPalette->resizeHandler()->isEnabled());
        EXPECT_FALSE(pContent->testAttribute(Qt::WA_SetCursor)) << "joining unsets the cursor";
        delete pPalette;
    }
}

// Dragging the free edge widens the content; a shortcut pressed meanwhile
// does not fire, and fires again once the button is up.
TEST_F(TqPaletteTitleBarWidgetTest, EdgeDragWidensAndSwallowsShortcuts)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    pPalette->setAutohideEnabled(true);
    QWidget* pContent = pPalette->GetInternalWidget();
    QAction* pAction = AddApplicationShortcut();
    QSignalSpy fired(pAction, &QAction::triggered);
    pContent->setFocusPolicy(Qt::StrongFocus);
    pContent->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == pContent; }));

    QTest::keyClick(pContent, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(fired.count(), 1) << "the shortcut works outside a drag";

    const int w = pContent->width();
    const int y = pContent->height() / 2;
    MoveMouse(pContent, QPoint(w - 2, y));
    PressMouse(pContent, QPoint(w - 2, y));
    ASSERT_TRUE(pPalette->resizeHandler()->isPressed());
    EXPECT_EQ(pPalette->resizeHandler()->mode(), DockWidgetResizeHandler::RightEdge);
    QTest::keyClick(pContent, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired.count(), 1) << "no shortcut during the drag";

    MoveMouse(pContent, QPoint(w + 38, y), Qt::LeftButton);
    EXPECT_EQ(pContent->width(), w + 40);
    EXPECT_EQ(pContent->x(), pPalette->x() + pPalette->width()) << "still beside the strip";

    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(w + 38, y),
                        pContent->mapToGlobal(QPoint(w + 38, y)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(pContent, &release);
    EXPECT_FALSE(pPalette->resizeHandler()->isPressed());
    QTest::keyClick(pContent, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fired.count(), 2);
}

// The pin's menu blocks hiding while open; closing it with the pointer
// over the content leaves the palette open, elsewhere starts the hide
// delay.
TEST_F(TqPaletteTitleBarWidgetTest, ClosingThePinMenuHidesOnlyWithThePointerAway)
{
    CTqPaletteWidget* pPalette = NewPalette(Qt::LeftDockWidgetArea);
    pPalette->setAutohideEnabled(true);
    QWidget* pContent = pPalette->GetInternalWidget();
    CTqPaletteTitleBarWidget* pStrip = pPalette->verticalTitleBar();
    const struct
    {
        const char* why;
        QPoint cursor;
        bool bHides;
    } rows[] = {
        {"over the content", pContent->mapToGlobal(pContent->rect().center()), false},
        {"away from the palette", m_pMainWindow->mapToGlobal(QPoint(450, 300)), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        QCursor::setPos(row.cursor);
        if (QCursor::pos() != row.cursor)
            GTEST_SKIP() << "the platform does not move the cursor";
        std::unique_ptr<QMenu> pMenu(pStrip->createAutohideMenu());
        pPalette->setBlockAutohiding(true);
        pMenu->popup(pStrip->mapToGlobal(QPoint(0, 0)));
        pPalette->hideOnTimerAutohiddenContent();
        EXPECT_FALSE(pPalette->isLeaveTimerActive()) << "blocked while open";
        pMenu->hide();
        EXPECT_FALSE(pPalette->isAutohidingBlocked());
        EXPECT_EQ(pPalette->isLeaveTimerActive(), row.bHides);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pPalette->isLeaveTimerActive(); }, 2000));
        pPalette->showNowAutohiddenContent();
    }
}

namespace {

QIcon Filled(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QColor IconColour(CTqPaletteWidget* pPalette)
{
    const QPixmap shown = pPalette->verticalTitleBar()->iconLabel()->pixmap(Qt::ReturnByValue);
    return shown.isNull() ? QColor() : shown.toImage().pixelColor(8, 8);
}

} // namespace

// A palette of a known panel shows the picture of its command from the
// "MAIN" customisation at 16 x 16; a command the customisation lacks, a
// panel of another class, or a customisation without "MAIN" leaves the
// strip without a picture.
TEST_F(TqPaletteTitleBarWidgetTest, CommandPanelsShowTheirCommandsPicture)
{
    TqScopedTestCustomization customization;
    CTqUIGroup* pOther = customization.AddGroup(L"EXTRA");
    customization.AddDefinition(pOther, L"ID_LAYER", Filled(Qt::black));
    CTqUIGroup* pMain = customization.AddGroup(L"MAIN");
    // A definition reached through a toolbar button counts as well.
    CTqUIToolbarItem* pToolbar = customization.AddToolbar(pMain, L"TB_PROPS", L"Properties");
    customization.SetIcon(customization.AddButton(pToolbar, L"Properties", L"ID_PROPERTIES_TOGGLE"),
                          Filled(Qt::red));
    customization.AddDefinition(pMain, L"ID_LAYER", Filled(Qt::green));
    customization.AddDefinition(pMain, L"ID_REFERENCES_II", Filled(Qt::blue));
    customization.AddDefinition(pMain, L"ID_PARAMETERS", Filled(Qt::cyan));
    customization.AddDefinition(pMain, L"ID_RECOVERY_MANAGER", Filled(Qt::magenta));
    customization.AddDefinition(pMain, L"ID_DESIGNRESOURCES_TOGGLE", Filled(Qt::yellow));

    const struct {
        const char* what;
        std::function<QWidget*()> make;
        QColor expected;   // invalid: no picture
    } cases[] = {
        {"properties", [] { return new CTqPropertiesWindow; }, QColor(Qt::red)},
        {"layers", [] { return new CTqDlgLayerManagerPalette; }, QColor(Qt::green)},
        {"references", [] { return new CTqDlgXRef; }, QColor(Qt::blue)},
        {"parameters", [] { return new CTqDlgParameters; }, QColor(Qt::cyan)},
        {"recovery", [] { return new CTqDlgDrawingRecovery; }, QColor(Qt::magenta)},
        {"design resources", [] { return new CTqDlgDesignResources; }, QColor(Qt::yellow)},
        {"any other panel", [] { return new QWidget; }, QColor()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        auto* pPalette = new CTqPaletteWidget(m_pMainWindow.get());
        pPalette->setObjectName(QString::fromLatin1(testCase.what));
        pPalette->SetInternalWidget(testCase.make());
        m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pPalette);
        pPalette->show();
        QApplication::processEvents();
        ASSERT_TRUE(pPalette->hasVerticalTitleBar());
        EXPECT_EQ(IconColour(pPalette), testCase.expected);
        if (testCase.expected.isValid()) {
            EXPECT_EQ(pPalette->verticalTitleBar()->iconLabel()->pixmap(Qt::ReturnByValue).size(),
                      QSize(16, 16));
        }
        delete pPalette;
    }

    // Without the command in "MAIN" the picture of another group's
    // definition of the same id is not taken; without "MAIN" at all
    // nothing is looked up.
    TqScopedTestCustomization withoutLayer;
    withoutLayer.AddDefinition(withoutLayer.AddGroup(L"EXTRA"), L"ID_LAYER", Filled(Qt::black));
    withoutLayer.AddDefinition(withoutLayer.AddGroup(L"MAIN"), L"ID_PARAMETERS", Filled(Qt::cyan));
    auto* pLayers = new CTqPaletteWidget(m_pMainWindow.get());
    pLayers->SetInternalWidget(new CTqDlgLayerManagerPalette);
    m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pLayers);
    pLayers->show();
    QApplication::processEvents();
    EXPECT_FALSE(IconColour(pLayers).isValid()) << "no ID_LAYER in MAIN";

    TqScopedTestCustomization noMain;
    noMain.AddDefinition(noMain.AddGroup(L"EXTRA"), L"ID_PARAMETERS", Filled(Qt::cyan));
    auto* pParameters = new CTqPaletteWidget(m_pMainWindow.get());
    pParameters->SetInternalWidget(new CTqDlgParameters);
    m_pMainWindow->addDockWidget(Qt::LeftDockWidgetArea, pParameters);
    pParameters->show();
    QApplication::processEvents();
    EXPECT_FALSE(IconColour(pParameters).isValid()) << "no MAIN group";
}
