#include "TqDocumentListMenu.h"

#include <QCursor>

bool CTqDocumentListMenu::IsCursorInside() const
{
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

void CTqDocumentListMenu::mousePressEvent(QMouseEvent* pEvent)
{
    CTqMenu::mousePressEvent(pEvent);
}

void CTqDocumentListMenu::mouseMoveEvent(QMouseEvent* pEvent)
{
    CTqMenu::mouseMoveEvent(pEvent);
}

void CTqDocumentListMenu::leaveEvent(QEvent* pEvent)
{
    CTqMenu::leaveEvent(pEvent);
}
