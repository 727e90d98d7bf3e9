#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"

#include <macos/TqUIMenuMac.h>
#include <macos/TqUIMenuMacNative.h>

#include <kit/OdResBuf.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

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
