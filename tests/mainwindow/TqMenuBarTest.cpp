#include "support/TqCommandWindowFixture.h"

#include <mainwindow/TqMFCUIImpl.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMenuBarImpl.h>

#include <QLayout>
#include <QPointer>

// Every main window shows the program's one menu bar, and a window that
// goes leaves it alive for the next.
TEST_F(TqCommandWindowFixture, EveryMainWindowShowsTheOneMenuBarAndNoneDeletesIt)
{
    CTqMenuBarImpl* pShared = CTqMenuBarImpl::GetShared();
    EXPECT_EQ(m_pMainWindow->menuBar(), pShared);

    const QPointer<CTqMenuBarImpl> pWatch(pShared);
    {
        CTqMainWindowImpl second;
        EXPECT_EQ(second.menuBar(), pShared) << "the same object, not a copy";
    }
    ASSERT_FALSE(pWatch.isNull()) << "the window that went did not delete it";
    EXPECT_EQ(pShared->parent(), nullptr);

    // The next window shows it again.
    m_pMainWindow.reset();
    m_pMainWindow = std::make_unique<CTqMainWindowImpl>();
    EXPECT_EQ(m_pMainWindow->layout()->menuBar(), pShared);
    m_pMainWindow.reset();
    EXPECT_FALSE(pWatch.isNull());
}

// Without the Windows application framework the compatibility service
// loads and stays uninitialised, and hands nothing on.
TEST(TqMFCUIImpl, LoadsButNeverInitialisesAndHandlesNothing)
{
    CTqMFCUIImpl service;
    EXPECT_TRUE(service.Load());
    service.Initialize();
    EXPECT_FALSE(service.IsInitialized());
    void* message = nullptr;
    EXPECT_FALSE(service.PreTranslateMessage(&message));
    EXPECT_FALSE(service.OnIdle(0));
    EXPECT_FALSE(service.IsIdleMessage(&message));
    EXPECT_EQ(service.GetTqMFCUI(), nullptr);
    service.Uninitialize();
    service.Unload();
}
