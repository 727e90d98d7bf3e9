#include "TqMatrixToolbarWidget.h"

#include <kernel/TqUIToolbarItem.h>

#include <QToolButton>

// TODO(tool matrix entries): stubs that only link.
class Ui_CTqMatrixToolbarWidget
{
};

CTqMatrixToolbarWidget::CTqMatrixToolbarWidget(bool bWrapped, QWidget* pParent)
    : QWidget(pParent), m_bWrapped(bWrapped)
{
}
CTqMatrixToolbarWidget::~CTqMatrixToolbarWidget() = default;
void CTqMatrixToolbarWidget::setToolbarItem(CTqUIToolbarItem* pItem)
{
    m_pItem = pItem;
    if (pItem)
        setObjectName(pItem->GetUID().toQString());
}
void CTqMatrixToolbarWidget::AdjustButtonSize(QToolButton*, bool) {}
QWidget* CTqMatrixToolbarWidget::getGroupButtonWidget() const { return nullptr; }
QWidget* CTqMatrixToolbarWidget::getButtonWidget() const { return nullptr; }
int CTqMatrixToolbarWidget::getSeparatorHeight() const { return 0; }
void CTqMatrixToolbarWidget::syncToolbar() {}
void CTqMatrixToolbarWidget::setSmallView(bool) {}
void CTqMatrixToolbarWidget::toggleToolbar() {}
void CTqMatrixToolbarWidget::expandToolbar(bool) {}
void CTqMatrixToolbarWidget::OnIconSizeChanged() {}
void CTqMatrixToolbarWidget::changeIcon(QAction*) {}
bool CTqMatrixToolbarWidget::event(QEvent* pEvent) { return QWidget::event(pEvent); }
void CTqMatrixToolbarWidget::mousePressEvent(QMouseEvent* pEvent) { QWidget::mousePressEvent(pEvent); }
void CTqMatrixToolbarWidget::mouseReleaseEvent(QMouseEvent* pEvent) { QWidget::mouseReleaseEvent(pEvent); }
void CTqMatrixToolbarWidget::mouseMoveEvent(QMouseEvent* pEvent) { QWidget::mouseMoveEvent(pEvent); }
