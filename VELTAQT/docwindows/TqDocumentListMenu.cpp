#include "TqDocumentListMenu.h"

#include "TqDrawingPreview.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace {

// The event as the popup takes it: the pointer's screen position now.
QMouseEvent copyForPopup(const QMouseEvent& event)
{
    const QPointF local = event.localPos();
    return QMouseEvent(event.type(), QPointF(qRound(local.x()), qRound(local.y())),
                       QPointF(QCursor::pos()), event.button(), event.buttons(),
                       event.modifiers());
}

} // namespace

bool CTqDocumentListMenu::IsCursorInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CTqDocumentListMenu::mousePressEvent(QMouseEvent* pEvent)
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pPopup)
        return;
    const QRect popup = pPopup->geometry();
    const QPoint cursor = QCursor::pos();
    // The menu holds the pointer while it is open: a press on the popup
    // beside it reaches the popup only through here.
    if (popup.left() <= cursor.x() && cursor.x() <= popup.right() + 1 && popup.top() <= cursor.y()
        && cursor.y() <= popup.bottom() + 1) {
        QMouseEvent copy = copyForPopup(*pEvent);
        QCoreApplication::sendEvent(pPopup, &copy);
    }
    pPopup->hide();
    CTqMenu::mousePressEvent(pEvent);
}

void CTqDocumentListMenu::mouseMoveEvent(QMouseEvent* pEvent)
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (!pPopup)
        return;
    if (pPopup->IsCursorInside()) {
        QMouseEvent copy = copyForPopup(*pEvent);
        QCoreApplication::sendEvent(pPopup, &copy);
    } else if (!IsCursorInside()) {
        pPopup->SetHideMode(true, false);
    }
    CTqMenu::mouseMoveEvent(pEvent);
}

void CTqDocumentListMenu::leaveEvent(QEvent* /*pEvent*/)
{
    CTqDrawingPreview* pPopup = CTqDrawingPreview::m_Instance;
    if (pPopup && !pPopup->IsCursorInside())
        pPopup->SetHideMode(true, false);
}
