#include "TqDocumentWindow.h"

#include <QDropEvent>

// Stub bodies: the drops helper replaces this file.
bool CTqDocumentWindow::checkForValidDDEvent(QDropEvent*) { return false; }
void CTqDocumentWindow::InsertBlock(const QString&) {}
void CTqDocumentWindow::InsertImage(const QString&) {}
void CTqDocumentWindow::InsertDGN(const QString&) {}
void CTqDocumentWindow::dragEnterEvent(QDragEnterEvent* pEvent) { QWidget::dragEnterEvent(pEvent); }
void CTqDocumentWindow::dragMoveEvent(QDragMoveEvent* pEvent) { QWidget::dragMoveEvent(pEvent); }
void CTqDocumentWindow::dragLeaveEvent(QDragLeaveEvent* pEvent) { QWidget::dragLeaveEvent(pEvent); }
void CTqDocumentWindow::dropEvent(QDropEvent* pEvent) { QWidget::dropEvent(pEvent); }
