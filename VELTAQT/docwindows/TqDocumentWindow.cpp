#include "TqDocumentWindow.h"

// Stub bodies: the window helper replaces this file.
CTqDocumentWindow::CTqDocumentWindow(CTqDocument* pDocument) : QWidget(nullptr), m_pDocument(pDocument) {}
CTqDocumentWindow::~CTqDocumentWindow() = default;
QWidget* CTqDocumentWindow::GetOverallWindow() const { return nullptr; }
QString CTqDocumentWindow::strippedName(const QString& path) { return path; }
void CTqDocumentWindow::setCurrentFile(const QString&, bool) {}
QString CTqDocumentWindow::TitleFor(const QString& path, int, bool, const QString&) { return path; }
void CTqDocumentWindow::UpdateLayoutTabs() {}
void CTqDocumentWindow::ArrangeWindows() {}
void CTqDocumentWindow::ShowTabBar(bool) {}
void CTqDocumentWindow::ShowScrollBars(bool) {}
int CTqDocumentWindow::PixelPosToRangeValue(QScrollBar*, int) { return 0; }
bool CTqDocumentWindow::event(QEvent* pEvent) { return QWidget::event(pEvent); }
void CTqDocumentWindow::keyPressEvent(QKeyEvent* pEvent) { QWidget::keyPressEvent(pEvent); }
void CTqDocumentWindow::moveEvent(QMoveEvent* pEvent) { QWidget::moveEvent(pEvent); }
void CTqDocumentWindow::resizeEvent(QResizeEvent* pEvent) { QWidget::resizeEvent(pEvent); }
void CTqDocumentWindow::closeEvent(QCloseEvent* pEvent) { QWidget::closeEvent(pEvent); }
void CTqDocumentWindow::DisplayScrollBarContextMenu(const QPoint&) {}
void CTqDocumentWindow::OnHorizontalScrollBarMoved(int) {}
void CTqDocumentWindow::OnVerticalScrollBarMoved(int) {}
