#include "commands/TqCommandWindowFixture.h"

#include <commands/TqCommandWindow.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqMenuBarImpl.h>
#include <mainwindow/TqStatusBarImpl.h>

#include <kernel/TqHostAppServices.h>

using TqMainWindowTest = TqCommandWindowFixture;

// The kernel reaches the window's parts through the main frame.
TEST_F(TqMainWindowTest, TheMainFrameHandsOutTheWindowsParts)
{
    CTqMainFrame* pFrame = m_pMainWindow.get();
    EXPECT_EQ(pFrame->GetQWidget(), m_pMainWindow.get());
    EXPECT_EQ(pFrame->GetStatusBar(),
              static_cast<CTqStatusBar*>(m_pMainWindow->GetStatusBarImpl()));
    EXPECT_EQ(pFrame->GetMenuBar(), CTqMenuBarImpl::GetShared());
    EXPECT_EQ(pFrame->GetCommandLine(), m_pLine);
    EXPECT_EQ(pFrame->GetToolBars(), m_pMainWindow->GetToolBarsImpl());

    CTqMainFrame::CTqCommandWindowInfo info;
    EXPECT_EQ(pFrame->GetCommandWindowInfo(info), 5100);
    EXPECT_EQ(info.nSecondLines, -1) << "no floating window";
}

// The title is the program's name, a suffix appended without a separator.
TEST_F(TqMainWindowTest, TitleSuffixFollowsTheProgramName)
{
    const QString program = m_pHost->program().toQString();
    ASSERT_FALSE(program.isEmpty());
    m_pMainWindow->SetTitleSuffix(L" - [a.dwg]");
    EXPECT_EQ(m_pMainWindow->windowTitle(), program + QStringLiteral(" - [a.dwg]"));
    m_pMainWindow->SetTitleSuffix(L"");
    EXPECT_EQ(m_pMainWindow->windowTitle(), program);
}

// The status bar is the kernel's: its main text is the bar's message.
TEST_F(TqMainWindowTest, StatusBarKeepsItsTwoTexts)
{
    CTqStatusBar* pBar = m_pMainWindow->GetStatusBar();
    pBar->SetText(L"Loading", true);
    pBar->SetText(L"second", false);
    EXPECT_EQ(pBar->GetText(true), CTqString(L"Loading"));
    EXPECT_EQ(pBar->GetText(false), CTqString(L"second"));
    EXPECT_EQ(m_pMainWindow->GetStatusBarImpl()->currentMessage(), QStringLiteral("Loading"));
}
