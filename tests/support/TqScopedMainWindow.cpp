#include "support/TqScopedMainWindow.h"

#include <app/TqApplication.h>
#include <mainwindow/TqMainWindowImpl.h>
#include <mainwindow/TqStatusBarImpl.h>

TqScopedMainWindow::TqScopedMainWindow() : m_pWindow(std::make_unique<CTqMainWindowImpl>()) {}

TqScopedMainWindow::~TqScopedMainWindow() = default;

QMainWindow* TqScopedMainWindow::Widget() const
{
    return m_pWindow.get();
}

CTqMainFrame* TqScopedMainWindow::Frame() const
{
    return m_pWindow.get();
}

CTqDocumentModesView* TqScopedMainWindow::ModesView() const
{
    return m_pWindow.get();
}

QToolButton* TqScopedMainWindow::ModeButton(const QString& name) const
{
    CTqStatusBarImpl* pBar = m_pWindow->GetStatusBarImpl();
    return pBar ? pBar->GetModeButton(name) : nullptr;
}

void TqScopedMainWindow::MakeApplicationMainFrame()
{
    CTqApplication::SetMainFrameImpl(m_pWindow.get());
}
