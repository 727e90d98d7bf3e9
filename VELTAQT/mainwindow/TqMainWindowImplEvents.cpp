#include "TqMainWindowImpl.h"

#include <kernel/TqCustomEvent.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqSystemServices.h>

#include <memory>

// TODO(main window events): the window's events, key forwarding, closing,
// the minimum size and the context-menu commands.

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

void CTqMainWindowImpl::mousePressEvent(QMouseEvent* pEvent)
{
    QMainWindow::mousePressEvent(pEvent);
}

void CTqMainWindowImpl::keyPressEvent(QKeyEvent* pEvent)
{
    QMainWindow::keyPressEvent(pEvent);
}

void CTqMainWindowImpl::keyReleaseEvent(QKeyEvent* pEvent)
{
    QMainWindow::keyReleaseEvent(pEvent);
}

void CTqMainWindowImpl::moveEvent(QMoveEvent* pEvent)
{
    QMainWindow::moveEvent(pEvent);
}

void CTqMainWindowImpl::resizeEvent(QResizeEvent* pEvent)
{
    QMainWindow::resizeEvent(pEvent);
}

void CTqMainWindowImpl::closeEvent(QCloseEvent* pEvent)
{
    QMainWindow::closeEvent(pEvent);
}

void CTqMainWindowImpl::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
}

void CTqMainWindowImpl::inputMethodEvent(QInputMethodEvent* pEvent)
{
    QMainWindow::inputMethodEvent(pEvent);
}

QMenu* CTqMainWindowImpl::createPopupMenu()
{
    return QMainWindow::createPopupMenu();
}

void CTqMainWindowImpl::hideApplicationWindows(bool) {}
void CTqMainWindowImpl::OnActiveDocumentChanged(QWidget*) {}
void CTqMainWindowImpl::OnToolbarConfig() {}
void CTqMainWindowImpl::OnCustomize() {}
void CTqMainWindowImpl::OnSwitchUserInterfaceStyle() {}
void CTqMainWindowImpl::OnLockFloatingToolbar() {}
void CTqMainWindowImpl::OnLockDockingToolbar() {}
void CTqMainWindowImpl::onApplicationStateChanged(Qt::ApplicationState) {}
