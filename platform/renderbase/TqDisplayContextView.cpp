#include "TqDisplayContextView.h"

#include <QResizeEvent>

CTqDisplayContextView::CTqDisplayContextView(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DisplayContextView"));
}

void CTqDisplayContextView::OSWakeup()
{
    ++m_nWakeups;
}

void CTqDisplayContextView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    emit resized(pEvent->size());
}
