#include "TqMatrixToolbarWidgetNameLabel.h"

// TODO(tool matrix entries): stubs that only link.
CTqMatrixToolbarWidgetNameLabel::CTqMatrixToolbarWidgetNameLabel(QWidget* pParent) : QLabel(pParent) {}
void CTqMatrixToolbarWidgetNameLabel::SetText(const QString& text) { setText(text); }
void CTqMatrixToolbarWidgetNameLabel::UpdateText(double) {}
QSize CTqMatrixToolbarWidgetNameLabel::minimumSizeHint() const { return QLabel::minimumSizeHint(); }
void CTqMatrixToolbarWidgetNameLabel::resizeEvent(QResizeEvent* pEvent) { QLabel::resizeEvent(pEvent); }
