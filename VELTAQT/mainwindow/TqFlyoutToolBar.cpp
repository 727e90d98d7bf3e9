#include "TqFlyoutToolBar.h"

#include "TqFlyoutToolButton.h"
#include "TqToolBarWidget.h"

#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolTip>

namespace {

// Hover as the strip's own child sees it: the popup holds the mouse, so
// the children get no enter or leave of their own.
void SendHover(QObject* pChild, QEvent::Type type)
{
    QEvent hover(type);
    QCoreApplication::sendEvent(pChild, &hover);
}

} // namespace

CTqFlyoutToolBar::CTqFlyoutToolBar(QWidget* pParent, CTqFlyoutToolButton* pButton)
    : QToolBar(pParent), m_pButton(pButton)
{
    setObjectName(QStringLiteral("flyoutToolbar"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setOrientation(Qt::Vertical);
    setWindowFlags(windowFlags() | Qt::Popup);
    hide();
}

// The hovered child and the chosen action are only remembered: the child
// is deleted with the strip by Qt, the action by whoever owns it (it may
// be a button of another toolbar). Deleting either here would delete it
// twice or take it from that toolbar.
CTqFlyoutToolBar::~CTqFlyoutToolBar()
{
    reset();
}

void CTqFlyoutToolBar::reset()
{
    m_pHoveredChild = nullptr;
    m_pChosenAction = nullptr;
}

bool CTqFlyoutToolBar::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Show:
        // A strip opens for a new gesture: nothing of the last one counts.
        reset();
        break;
    case QEvent::StatusTip: {
        // The strip is a window of its own, so a tip would stop here and
        // never reach the main window's status bar.
        return CTqToolBarWidget::ShowStatusTip(static_cast<QStatusTipEvent*>(pEvent));
    }
    default:
        break;
    }
    return QToolBar::event(pEvent);
}

void CTqFlyoutToolBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    QWidget* pChild = childAt(pEvent->localPos().toPoint());
    if (m_pHoveredChild && m_pHoveredChild.data() != pChild) {
        SendHover(m_pHoveredChild, QEvent::Leave);
        m_pHoveredChild = nullptr;
    }

    if (!pChild) {
        // Over another strip (the one this strip opened from): this one
        // closes, unless the mouse is back on the button that opened it.
        QWidget* pUnder = QApplication::widgetAt(pEvent->globalPos());
        if (pUnder && pUnder != m_pButton
            && qobject_cast<CTqFlyoutToolBar*>(pUnder->parentWidget()))
            hide();
        return;
    }

    if (m_pHoveredChild.data() != pChild) {
        m_pHoveredChild = pChild;
        SendHover(pChild, QEvent::Enter);
    }
    auto* pNested = qobject_cast<CTqFlyoutToolButton*>(pChild);
    if (pNested && pNested != m_pButton) {
        if (pNested->menu())
            pNested->showFlyout();
        return;
    }
    QToolTip::showText(pChild->mapToGlobal(pChild->rect().topRight()), pChild->toolTip(), pChild);
}

void CTqFlyoutToolBar::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_pHoveredChild) {
        SendHover(m_pHoveredChild, QEvent::Leave);
        m_pHoveredChild = nullptr;
    }
    if (!m_pChosenAction)
        m_pChosenAction = actionAt(pEvent->localPos().toPoint());

    // The button runs the choice. It gets the release in its own
    // coordinates, so its hit test and the propagation of an ignored
    // release (from a nested button up to this strip) see the right point.
    QWidget* pButton = parentWidget();
    if (!pButton)
        return;
    const QPoint global = pEvent->globalPos();
    QMouseEvent release(pEvent->type(), pButton->mapFromGlobal(global),
                        pButton->window()->mapFromGlobal(global), pEvent->screenPos(), pEvent->button(), pEvent->buttons(),
                        pEvent->modifiers());
    QCoreApplication::sendEvent(pButton, &release);
}
