#include "TqMatrixToolbarWidgetHeader.h"

#include <QMouseEvent>

namespace {

// Where the event happened in the header's parent, so a header that moves
// under the pointer does not fake a click.
QPoint InParent(const QWidget* pHeader, const QMouseEvent* pEvent)
{
    const QWidget* pParent = pHeader->parentWidget();
    return pParent ? pParent->mapFromGlobal(pEvent->globalPos()) : pEvent->globalPos();
}

} // namespace

CTqMatrixToolbarWidgetHeader::CTqMatrixToolbarWidgetHeader(QWidget* pParent, Qt::WindowFlags flags)
    : QFrame(pParent, flags)
{
}

void CTqMatrixToolbarWidgetHeader::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_pressPosition = InParent(this, pEvent);
    // Passed on, so the entry hears the press too and may start a drag.
    QFrame::mousePressEvent(pEvent);
}

void CTqMatrixToolbarWidgetHeader::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (InParent(this, pEvent) == m_pressPosition)
        emit signal_HeaderPressed();
    QFrame::mouseReleaseEvent(pEvent);
}
