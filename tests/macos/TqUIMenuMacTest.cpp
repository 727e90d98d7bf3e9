#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"

#include <macos/TqUIMenuMac.h>
#include <macos/TqUIMenuMacNative.h>

#include <kit/OdResBuf.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <memory>

#include <gtest/gtest.h>

// The application-menu actions live in one hidden menu that every menu bar
// carries, and each turns into its command as a menu macro.
TEST(TqUIMenuMacTest, ShadowMenuActionsSendTheirCommands)
{
    CTqFakeSystemServices hub;
    SetTqSystemServices(&hub);
    CTqUIMenuMac* pMenus = CTqUIMenuMac::instance();
    pMenus->installMenuShadow(nullptr);   // ignored

    auto pFirst = std::make_unique<QMenuBar>();
    auto pSecond = std::make_unique<QMenuBar>();
    pMenus->installMenuShadow(pFirst.get());
    pMenus->installMenuShadow(pSecond.get());
    QMenu* pShadow = pMenus->menuShadow();
    ASSERT_NE(pShadow, nullptr);
    for (QMenuBar* pBar : {pFirst.get(), pSecond.get()})
        EXPECT_TRUE(pBar->actions().contains(pShadow->menuAction()));
    EXPECT_FALSE(pShadow->menuAction()->isVisible());
    ASSERT_EQ(pShadow->actions().size(), 3);
    EXPECT_EQ(pShadow->actions()[0], pMenus->getAction(CTqUIMenuMac::kPreferences));
    EXPECT_EQ(pShadow->actions()[1], pMenus->getAction(CTqUIMenuMac::kAbout));
    EXPECT_EQ(pShadow->actions()[2], pMenus->getAction(CTqUIMenuMac::kQuit));
    EXPECT_EQ(pMenus->getAction(CTqUIMenuMac::kQuit)->menuRole(), QAction::QuitRole);
    EXPECT_EQ(pMenus->getAction(static_cast<CTqUIMenuMac::enumLinkedAction>(3)), nullptr);

    struct Row { CTqUIMenuMac::enumLinkedAction action; const char* macro; };
    const Row rows[] = {
        {CTqUIMenuMac::kQuit, "^C^C_EXIT "},
        {CTqUIMenuMac::kAbout, "'_ABOUT "},
        {CTqUIMenuMac::kPreferences, "^C^C_OPTIONS "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.macro);
        hub.m_sends.clear();
        pMenus->getAction(row.action)->trigger();
        ASSERT_EQ(hub.m_sends.size(), 1u);
        EXPECT_EQ(hub.m_sends[0].pChain->getString().toQString(), row.macro);
        EXPECT_FALSE(hub.m_sends[0].bRaw);
    }

    // Greyed while the interface is disabled, so neither menu nor shortcut
    // can choose them.
    pMenus->setBlockAppleMenuActions(true);
    for (const Row& row : rows)
        EXPECT_FALSE(pMenus->getAction(row.action)->isEnabled());
    pMenus->setBlockAppleMenuActions(false);
    for (const Row& row : rows)
        EXPECT_TRUE(pMenus->getAction(row.action)->isEnabled());

    // The menu goes with the bar it was made in; the next bar gets a new one.
    pFirst.reset();
    EXPECT_EQ(pMenus->menuShadow(), nullptr);
    pMenus->installMenuShadow(pSecond.get());
    ASSERT_NE(pMenus->menuShadow(), nullptr);
    EXPECT_EQ(pMenus->menuShadow()->actions().size(), 3);
    SetTqSystemServices(nullptr);
}

TEST(TqUIMenuMacNativeTest, HiddenStartKeepsTheWindowOutOfSight)
{
    QMainWindow window;
    window.show();
    CTqUIMenuMacNative::instance()->hideApp(&window);
    EXPECT_FALSE(window.isVisible());
    CTqUIMenuMacNative::instance()->hideApp(nullptr);   // nothing to hide
}

// The shadow menu's item in the bar can be shown and hidden again through
// the window services; its actions stay in it either way.
TEST(TqUIMenuMacNativeTest, TheShadowMenusItemHidesAndShows)
{
    auto pBar = std::make_unique<QMenuBar>();
    CTqUIMenuMac* pMenus = CTqUIMenuMac::instance();
    pMenus->installMenuShadow(pBar.get());
    QMenu* pShadow = pMenus->menuShadow();
    ASSERT_NE(pShadow, nullptr);
    ASSERT_FALSE(pShadow->menuAction()->isVisible()) << "hidden when it is made";

    CTqUIMenuMacNative* pNative = CTqUIMenuMacNative::instance();
    pNative->hideMenuShadow(false);
    EXPECT_TRUE(pShadow->menuAction()->isVisible());
    pNative->hideMenuShadow(true);
    EXPECT_FALSE(pShadow->menuAction()->isVisible());
    EXPECT_EQ(pShadow->actions().size(), 3);

    // Gone with its bar: the services forget it.
    pBar.reset();
    pNative->hideMenuShadow(false);
}

// The help menu is the main window's menu of the title given the first time
// one is found; titles that read "help" belong to the desktop and are
// passed over.
TEST(TqUIMenuMacNativeTest, TheFirstMenuFoundUnderAnotherTitleBecomesTheHelpMenu)
{
    QMainWindow window;
    QMenu* pFile = window.menuBar()->addMenu(QStringLiteral("&File"));
    QMenu* pHelp = window.menuBar()->addMenu(QStringLiteral("&Help"));
    QMenu* pQuestions = window.menuBar()->addMenu(QStringLiteral("&Questions"));
    ASSERT_NE(pFile, nullptr);
    ASSERT_NE(pHelp, nullptr);
    CTqUIMenuMacNative* pNative = CTqUIMenuMacNative::instance();
    ASSERT_EQ(pNative->helpMenu(), nullptr);

    for (const char* title : {"help", "&Help", "HELP", "&HELP", "No such menu"}) {
        SCOPED_TRACE(title);
        pNative->setHelpMenu(QString::fromLatin1(title));
        EXPECT_EQ(pNative->helpMenu(), nullptr);
    }
    pNative->setHelpMenu(QStringLiteral("&Questions"));
    EXPECT_EQ(pNative->helpMenu(), pQuestions);
    pNative->setHelpMenu(QStringLiteral("&File"));
    EXPECT_EQ(pNative->helpMenu(), pQuestions) << "the first one found stays";
}

// Full screen is a state asked for, not a toggle: asking twice changes the
// window once, and asking for the state it has changes nothing.
TEST(TqUIMenuMacNativeTest, FullScreenAskedTwiceChangesTheWindowOnce)
{
    class StateCountingWindow : public QMainWindow
    {
    public:
        int m_nChanges = 0;

    protected:
        void changeEvent(QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::WindowStateChange)
                ++m_nChanges;
            QMainWindow::changeEvent(pEvent);
        }
    };
    StateCountingWindow window;
    window.show();
    CTqUIMenuMacNative* pNative = CTqUIMenuMacNative::instance();

    pNative->fullscreen(&window, false);
    EXPECT_EQ(window.m_nChanges, 0);
    pNative->fullscreen(&window, true);
    pNative->fullscreen(&window, true);
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window.m_nChanges, 1);

    QWidget& widget = window;
    pNative->fullscreen(widget, false);
    pNative->fullscreen(widget, false);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.m_nChanges, 2);
    pNative->fullscreen(nullptr, true);   // no window: nothing
}

// Dark when the application's window colour is darker than the middle.
TEST(TqUIMenuMacNativeTest, TheDesktopIsDarkWhenTheWindowColourIs)
{
    const QPalette saved = QApplication::palette();
    struct Row { QColor window; bool bDark; };
    const Row rows[] = {
        {QColor(30, 30, 30), true},
        {QColor(127, 127, 127), true},
        {QColor(128, 128, 128), false},
        {QColor(240, 240, 240), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window.name().toStdString());
        QPalette palette = saved;
        palette.setColor(QPalette::Window, row.window);
        QApplication::setPalette(palette);
        EXPECT_EQ(CTqUIMenuMacNative::IsAppleInterfaceStyleDark(), row.bDark);
    }
    QApplication::setPalette(saved);
}
