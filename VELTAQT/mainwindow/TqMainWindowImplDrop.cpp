#include "TqMainWindowImpl.h"

#include <QDropEvent>

// TODO(main window drops): dropped drawings, second-start messages and the
// drawing lists.

void CTqMainWindowImpl::dragEnterEvent(QDragEnterEvent* pEvent)
{
    QMainWindow::dragEnterEvent(pEvent);
}

void CTqMainWindowImpl::dragMoveEvent(QDragMoveEvent* pEvent)
{
    QMainWindow::dragMoveEvent(pEvent);
}

void CTqMainWindowImpl::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    QMainWindow::dragLeaveEvent(pEvent);
}

void CTqMainWindowImpl::dropEvent(QDropEvent* pEvent)
{
    QMainWindow::dropEvent(pEvent);
}

bool CTqMainWindowImpl::checkForValidDDEvent(QDropEvent*)
{
    return false;
}

void CTqMainWindowImpl::OpenQueuedDocuments() {}

void CTqMainWindowImpl::handleMessage(const QString&, bool& result)
{
    result = false;
}
