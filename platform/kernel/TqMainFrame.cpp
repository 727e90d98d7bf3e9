#include "TqMainFrame.h"

#include "TqResult.h"

#include <QPointer>
#include <QWidget>

CTqMainFrame::CTqToolBars::~CTqToolBars() = default;

void CTqMainFrame::CTqToolBars::OnEnteredMatrix(CTqUIToolbarItem*) {}

void CTqMainFrame::CTqToolBars::OnLeftMatrix(CTqUIToolbarItem*) {}

CTqMainFrame::CTqDock::~CTqDock() = default;

CTqMainFrame::~CTqMainFrame() = default;

QMenuBar* CTqMainFrame::GetMenuBar()
{
    return nullptr;
}

quint64 CTqMainFrame::GetWindowHandle() const
{
    return 0;
}

QWidget* CTqMainFrame::GetWorkspace()
{
    return nullptr;
}

QTextEdit* CTqMainFrame::GetCommandLine()
{
    return nullptr;
}

quint64 CTqMainFrame::GetCommandLineWindowHandle()
{
    return 0;
}

quint64 CTqMainFrame::GetCommandHistoryWindowHandle()
{
    return 0;
}

QScrollBar* CTqMainFrame::GetHorizontalScroller()
{
    return nullptr;
}

QScrollBar* CTqMainFrame::GetVerticalScroller()
{
    return nullptr;
}

CTqString CTqMainFrame::GetInput() const
{
    return CTqString();
}

void CTqMainFrame::SetInput(const CTqString&) {}
void CTqMainFrame::ShowPropertiesWindow(bool) {}

CTqPropertiesWindow* CTqMainFrame::GetPropertiesWindow() const
{
    return nullptr;
}
void CTqMainFrame::ShowCommandWindow(bool) {}
void CTqMainFrame::ShowMatrixToolbarWindow(bool) {}

void CTqMainFrame::RemoveMatrixToolbarEntry(const CTqString&) {}

bool CTqMainFrame::IsMatrixToolbarAcceptingToolbars() const
{
    return false;
}

bool CTqMainFrame::IsTextWindowVisible() const
{
    return false;
}

void CTqMainFrame::ClearCommandWindow() {}
void CTqMainFrame::ShowTextWindow(bool) {}

void CTqMainFrame::UpdateOptionsBar() {}

CTqUIDockWidget* CTqMainFrame::AddDockableWidget(CTqUIBaseView*, int, int, const CTqString&,
                                                 const CTqString&, int, int, int, int, int, int,
                                                 bool, bool, bool, const CTqString&)
{
    return nullptr;
}

QWidget* CTqMainFrame::AddDockableWidget(QWidget*, int, int, const CTqString&, const CTqString&,
                                         int, int, int, int, int, int, bool, bool, bool,
                                         const CTqString&)
{
    return nullptr;
}

bool CTqMainFrame::RemoveDockableWidget(CTqUIDockWidget*)
{
    return false;
}

bool CTqMainFrame::RemoveDockableWidget(QWidget*)
{
    return false;
}

int CTqMainFrame::GetCommandWindowInfo(CTqCommandWindowInfo&) const
{
    return TqResult::kError;
}

void CTqMainFrame::hideApplicationWindows(bool) {}
void CTqMainFrame::SetTitleSuffix(const CTqString&) {}

CTqMainFrame::CTqToolBars* CTqMainFrame::GetToolBars()
{
    return nullptr;
}

std::vector<CTqMainFrame::CTqDock*> CTqMainFrame::GetDocks() const
{
    return {};
}

namespace {

QPointer<QWidget> s_pMainWindow;

} // namespace

QWidget* GetTqMainWindow()
{
    return s_pMainWindow.data();
}

void SetTqMainWindow(QWidget* pWindow)
{
    s_pMainWindow = pWindow;
}

CTqMainFrame* GetTqMainFrame()
{
    return dynamic_cast<CTqMainFrame*>(GetTqMainWindow());
}

CTqMainFrame::CTqToolBars* tqToolBars()
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    return pFrame ? pFrame->GetToolBars() : nullptr;
}

QObject* CTqMainFrame::CreatePredefinedShortcut(QWidget*, int)
{
    return nullptr;
}
