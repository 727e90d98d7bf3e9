#include "TqMainWindowImpl.h"

#include "TqMenuBarImpl.h"
#include "TqStatusBarImpl.h"
#include "commands/TqCommandDocument.h"
#include "commands/TqCommandLine.h"
#include "commands/TqCommandWindow.h"
#include "commands/TqOutputWindow.h"
#include "customization/TqMainWindowLayout.h"
#include "docwindows/TqDocumentWindow.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqSystemServices.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLayout>

namespace {

// The product's program name, the bare title of the window.
QString ProgramName()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    return pHost ? pHost->program().toQString() : QString();
}

CTqDocumentWindow* ActiveDocumentWindow()
{
    CTqCommandDocument* pDocument = CTqCommandDocument::Of(ACTIVE_DOCUMENT());
    return pDocument ? qobject_cast<CTqDocumentWindow*>(pDocument->GetDocumentWindow()) : nullptr;
}

} // namespace

CTqMainWindowImpl::CTqMainWindowImpl(QWidget* pParent, Qt::WindowFlags flags)
    : QMainWindow(pParent, flags)
{
    m_pStatusBar = new CTqStatusBarImpl(this);
    auto* pCommandDock = new QDockWidget(this);
    m_pCommandDock = pCommandDock;
    m_pCommandWindow = new CTqCommandWindow(false, pCommandDock);
    m_pMenuBar = CTqMenuBarImpl::GetShared();
    setObjectName(QStringLiteral("MainWindow"));
    // Every main window shows the program's one menu bar. Where the system
    // has a global menu bar it would stay without a parent; here the window
    // hosts it, and hands it back when it goes (see the destructor).
    setMenuBar(CTqMenuBarImpl::GetShared());
    setStatusBar(m_pStatusBar);
    // TODO(main window): the command window takes its place among the
    // window's docks and palettes, with the saved layout.
    pCommandDock->setObjectName(QStringLiteral("CommandWindowDock"));
    pCommandDock->setWindowTitle(m_pCommandWindow->windowTitle());
    pCommandDock->setWidget(m_pCommandWindow);
    addDockWidget(Qt::BottomDockWidgetArea, pCommandDock);
    SetTqMainWindow(this);
    SetTqDocumentModesView(this);
    SetTqCommandWindow(m_pCommandWindow);
    // The command window shows the drawing open already, if any.
    m_pCommandWindow->SwitchDocumentContext(ACTIVE_DOCUMENT());
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->FlushKeptOutput();
}

CTqMainWindowImpl::~CTqMainWindowImpl()
{
    // The menu bar outlives the window: the layout lets go of it (unlike
    // setMenuBar, which would delete it) before the children are deleted.
    CTqMenuBarImpl* pMenuBar = CTqMenuBarImpl::GetShared();
    if (layout()->menuBar() == pMenuBar) {
        layout()->setMenuBar(nullptr);
        pMenuBar->setParent(nullptr);
    }
    if (GetTqCommandWindow() == m_pCommandWindow)
        SetTqCommandWindow(nullptr);
    if (GetTqDocumentModesView() == this)
        SetTqDocumentModesView(nullptr);
    if (GetTqMainWindow() == this)
        SetTqMainWindow(nullptr);
}

void CTqMainWindowImpl::ShowModesOf(CTqDocument* pDocument)
{
    m_pStatusBar->UpdateButtons(pDocument);
}

CTqStatusBar* CTqMainWindowImpl::GetStatusBar()
{
    return m_pStatusBar;
}

QMenuBar* CTqMainWindowImpl::GetMenuBar()
{
    return m_pMenuBar;
}

quint64 CTqMainWindowImpl::GetWindowHandle() const
{
    return static_cast<quint64>(winId());
}

QWidget* CTqMainWindowImpl::GetWorkspace()
{
    return nullptr;
}

CTqWorkspaceImpl* CTqMainWindowImpl::GetWorkspaceImpl() const
{
    return nullptr;
}

CTqCommandLine* CTqMainWindowImpl::GetCommandLine()
{
    return m_pCommandWindow ? m_pCommandWindow->GetCommandLine() : nullptr;
}

quint64 CTqMainWindowImpl::GetCommandLineWindowHandle()
{
    QWidget* pLine = GetCommandLine();
    return pLine ? static_cast<quint64>(pLine->winId()) : 0;
}

quint64 CTqMainWindowImpl::GetCommandHistoryWindowHandle()
{
    QWidget* pHistory = m_pCommandWindow ? m_pCommandWindow->GetCommandOutputWindow() : nullptr;
    return pHistory ? static_cast<quint64>(pHistory->winId()) : 0;
}

QScrollBar* CTqMainWindowImpl::GetHorizontalScroller()
{
    CTqDocumentWindow* pWindow = ActiveDocumentWindow();
    return pWindow ? pWindow->GetHorizontalScroller() : nullptr;
}

QScrollBar* CTqMainWindowImpl::GetVerticalScroller()
{
    CTqDocumentWindow* pWindow = ActiveDocumentWindow();
    return pWindow ? pWindow->GetVerticalScroller() : nullptr;
}

CTqString CTqMainWindowImpl::GetInput() const
{
    return m_pCommandWindow ? m_pCommandWindow->GetCommandLine()->GetUserInput() : CTqString();
}

void CTqMainWindowImpl::SetInput(const CTqString& text)
{
    // Posted, so the text arrives as if typed, after what is queued already.
    if (CTqCommandLine* pLine = GetCommandLine())
        QCoreApplication::postEvent(
            pLine, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, text.toQString(), false, 1));
}

void CTqMainWindowImpl::ShowPropertiesWindow(bool bShow)
{
    if (!m_pPropertiesDock)
        return;
    if (!bShow) {
        m_pPropertiesDock->hide();
        return;
    }
    m_pPropertiesDock->show();
    m_pPropertiesDock->raise();
    // Typing stays on the command line.
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
    if (QWidget* pLine = pFrame ? pFrame->GetCommandLine() : nullptr)
        pLine->activateWindow();
}

void CTqMainWindowImpl::ShowCommandWindow(bool bShow)
{
    if (!m_pCommandDock)
        return;
    if (bShow)
        m_pCommandDock->show();
    else
        m_pCommandDock->close();
}

void CTqMainWindowImpl::ShowMatrixToolbarWindow(bool bShow)
{
    if (!m_pMatrixToolbar || !m_pMatrixToolbarDock)
        return;
    m_pMatrixToolbarDock->setVisible(bShow);
    if (bShow)
        m_pMatrixToolbarDock->raise();
}

bool CTqMainWindowImpl::IsTextWindowVisible() const
{
    return m_pCommandWindow && m_pCommandWindow->IsTextWindowVisible();
}

void CTqMainWindowImpl::ClearCommandWindow()
{
    if (m_pCommandWindow)
        m_pCommandWindow->ClearCommandWindow();
}

void CTqMainWindowImpl::ShowTextWindow(bool bShow)
{
    if (m_pCommandWindow)
        m_pCommandWindow->ShowSecondWindow(bShow);
}

int CTqMainWindowImpl::GetCommandWindowInfo(CTqCommandWindowInfo& info) const
{
    if (!m_pCommandWindow)
        return -5001;
    CTqCommandWindow::Info own;
    const int result = m_pCommandWindow->GetInfo(own);
    info.bMainVisible = own.bMainVisible;
    info.bSecondVisible = own.bSecondVisible;
    info.nMainLines = own.nMainLines;
    info.nSecondLines = own.nSecondLines;
    return result;
}

void CTqMainWindowImpl::SetTitleSuffix(const CTqString& suffix)
{
    setWindowTitle(ProgramName() + suffix.toQString());
}

void CTqMainWindowImpl::ShowOptionToolbar(bool bShow)
{
    if (m_pOptionsDock)
        m_pOptionsDock->setVisible(bShow);
}

CTqMainWindowLayout* CTqMainWindowImpl::GetLayout(int /*slot*/) const
{
    // TODO(main-window layout): the user-interface manager's stored layout
    // of that slot.
    return tqMainWindowLayout();
}
