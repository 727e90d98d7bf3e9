#include "DockWidgetResizeHandler.h"

#include "TqPaletteWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

DockWidgetResizeHandler::DockWidgetResizeHandler(QWidget* pDock, QWidget* pWidget)
    : QObject(pWidget), m_pWidget(pWidget), m_pDock(pDock), m_pChildWidget(pWidget)
{
    // The edge cursor has to follow the pointer without a button down.
    m_pWidget->setAttribute(Qt::WA_MouseTracking);
    m_pWidget->installEventFilter(this);
}

void DockWidgetResizeHandler::setEnabled(bool bEnabled)
{
    m_bEnabled = bEnabled;
    if (!bEnabled) {
        m_bPressed = false;
        m_eMode = Nowhere;
        m_pWidget->unsetCursor();
    }
}

DockWidgetResizeHandler::MousePosition DockWidgetResizeHandler::modeAt(const QPoint& pos) const
{
    if (m_pWidget->isMinimized())
        return Inside;
    if (m_bDockedRight && pos.x() <= m_iRange)
        return LeftEdge;
    if (!m_bDockedRight && pos.x() >= m_pWidget->width() - m_iRange)
        return RightEdge;
    return m_pWidget->rect().contains(pos) ? Inside : Nowhere;
}

bool DockWidgetResizeHandler::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (!m_bEnabled || pObject != m_pWidget)
        return false;
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseMove && type != QEvent::ShortcutOverride)
        return false;

    // A popup has the pointer: only the end of a drag matters.
    if (QApplication::activePopupWidget()) {
        if (type == QEvent::MouseButtonRelease)
            m_bPressed = false;
        return false;
    }

    if (type == QEvent::ShortcutOverride) {
        // A key while the edge is dragged would run a command mid-drag.
        if (m_bPressed) {
            pEvent->accept();
            return true;
        }
        return false;
    }

    if (m_pWidget->isMaximized())
        return false;

    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    switch (type) {
    case QEvent::MouseButtonPress: {
        const QPoint pos = m_pWidget->mapFromGlobal(pMouse->globalPos());
        const QRect grab = m_pWidget->rect().adjusted(-m_iRange, -m_iRange, m_iRange, m_iRange);
        if (!grab.contains(pos) || pMouse->button() != Qt::LeftButton)
            return false;
        m_eMode = modeAt(pos);
        m_bPressed = true;
        m_moveOffset = pos;
        m_invertedMoveOffset =
            QPoint(m_pWidget->width() - 1 - pos.x(), m_pWidget->height() - 1 - pos.y());
        return m_eMode != Inside;
    }
    case QEvent::MouseButtonRelease:
        if (pMouse->button() != Qt::LeftButton)
            return false;
        m_bPressed = false;
        return m_eMode != Inside;
    case QEvent::MouseMove:
        if (m_bPressed && !(pMouse->buttons() & Qt::LeftButton))
            m_bPressed = false;
        mouseMoveEvent(pMouse);
        return m_eMode != Inside;
    default:
        return false;
    }
}

void DockWidgetResizeHandler::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint p = m_pWidget->mapFromGlobal(pEvent->globalPos());
    if (!m_bPressed) {
        m_eMode = modeAt(p);
        setMouseCursor(m_eMode);
        return;
    }
    if (m_eMode == Inside || m_eMode == Nowhere
        || m_pWidget->testAttribute(Qt::WA_WState_ConfigPending))
        return;

    QPoint q = pEvent->globalPos();
    QWidget* pParent = m_pWidget->parentWidget();
    if (!m_pWidget->isWindow() && pParent) {
        // Past the main window's client area the pointer counts as on its
        // border.
        q = pParent->mapFromGlobal(q);
        if (!pParent->rect().contains(q)) {
            q.setX(qBound(0, q.x(), pParent->width()));
            q.setY(qBound(0, q.y(), pParent->height()));
        }
    }

    const QRect old = m_pWidget->geometry();
    int newLeft = q.x() - m_moveOffset.x();
    int newRight = q.x() + m_invertedMoveOffset.x();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (QScreen* pScreen = QGuiApplication::screenAt(pEvent->globalPos())) {
            const QRect available = pScreen->availableGeometry();
            newRight = qMin(newRight, available.right());
            newLeft = qMax(newLeft, available.left());
        }
    }
    QRect geometry = old;
    if (m_eMode == LeftEdge)
        geometry.setLeft(newLeft);
    else
        geometry.setRight(newRight);
    if (geometry.left() == old.left() && geometry.right() == old.right())
        return;
    if (!m_pWidget->isWindow() && pParent && !geometry.intersects(pParent->rect()))
        return;

    auto* pPalette = qobject_cast<CTqPaletteWidget*>(m_pDock);
    if (!pPalette)
        return;
    QSize size(m_pChildWidget->width() + geometry.width() - old.width(),
               m_pDock->height() + geometry.height() - old.height());
    pPalette->adjustNewSize(m_pChildWidget, size, true);
    pPalette->adjustInternalWidgetGeometry();
}

void DockWidgetResizeHandler::setMouseCursor(MousePosition mode)
{
    // The children keep the arrow, or the edge cursor would show over them.
    for (QObject* pChild : m_pWidget->children()) {
        auto* pChildWidget = qobject_cast<QWidget*>(pChild);
        if (pChildWidget && !pChildWidget->isWindow()
            && !pChildWidget->testAttribute(Qt::WA_SetCursor))
            pChildWidget->setCursor(Qt::ArrowCursor);
    }
    if (mode == LeftEdge || mode == RightEdge)
        m_pWidget->setCursor(Qt::SplitHCursor);
    else
        m_pWidget->setCursor(Qt::ArrowCursor);
}
