#include "TqMainWindowImpl.h"

#include "TqMenuBarImpl.h"
#include "TqStatusBarImpl.h"
#include "commands/TqCommandLine.h"
#include "commands/TqCommandWindow.h"

#include <kernel/TqCommandWindowBase.h>
#include <kernel/TqCustomEvent.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqSystemServices.h>

#include <QDockWidget>
#include <QLayout>

#include <memory>

CTqMainWindowImpl::CTqMainWindowImpl(QWidget* pParent)
    : QMainWindow(pParent),
      m_pStatusBar(new CTqStatusBarImpl(this)),
      m_pCommandDock(new QDockWidget(this)),
      m_pCommandWindow(new CTqCommandWindow(false, m_pCommandDock))
{
    setObjectName(QStringLiteral("MainWindow"));
    // Every main window shows the program's one menu bar. Where the system
    // has a global menu bar it would stay without a parent; here the window
    // hosts it, and hands it back when it goes (see the destructor).
    setMenuBar(CTqMenuBarImpl::GetShared());
    setStatusBar(m_pStatusBar);
    // TODO(main window): the command window takes its place among the
    // window's docks and palettes, with the saved layout.
    m_pCommandDock->setObjectName(QStringLiteral("CommandWindowDock"));
    m_pCommandDock->setWindowTitle(m_pCommandWindow->windowTitle());
    m_pCommandDock->setWidget(m_pCommandWindow);
    addDockWidget(Qt::BottomDockWidgetArea, m_pCommandDock);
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

CTqCommandLine* CTqMainWindowImpl::GetCommandLine() const
{
    return m_pCommandWindow->GetCommandLine();
}

CTqString CTqMainWindowImpl::GetInput() const
{
    return m_pCommandWindow->GetCommandLine()->GetUserInput();
}

bool CTqMainWindowImpl::IsTextWindowVisible() const
{
    // TODO(main window): the options bar follows the text window.
    return m_pCommandWindow->IsTextWindowVisible();
}

bool CTqMainWindowImpl::event(QEvent* pEvent)
{
    if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kInputToken)) {
        // The application's event filter has handed the input to the
        // waiting request's loop before the window sees the event.
        ++m_nInputEvents;
        return true;
    }
    if (pEvent->type() == static_cast<QEvent::Type>(CTqCustomEvent::kMissingReferences)) {
        auto* pCustom = dynamic_cast<CTqCustomEvent*>(pEvent);
        std::unique_ptr<QString> pText(
            pCustom ? static_cast<QString*>(pCustom->GetPayload()) : nullptr);
        if (!pText)
            return true;
        // The message is freed before the box opens: the box's own event
        // loop may take the window down.
        const QString text = *pText;
        pText.reset();
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
        const QString title = pHost ? pHost->program().toQString() : QString();
        CTqMessageBox::information(this, title, text);
        return true;
    }
    return QMainWindow::event(pEvent);
}
