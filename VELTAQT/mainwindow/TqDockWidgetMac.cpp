#include "TqDockWidgetMac.h"

#include "TqMainWindowImpl.h"

#include <QAction>
#include <QMoveEvent>

CTqDockWidgetMac::CTqDockWidgetMac(QWidget* pParent, Qt::WindowFlags flags)
    : QMainWindow(pParent, flags)
{
    m_pToggleViewAction = new QAction(this);
    m_pToggleViewAction->setCheckable(true);
    connect(m_pToggleViewAction, &QAction::triggered, this,
            &CTqDockWidgetMac::OnToggleViewAction);
    connect(this, &CTqDockWidgetMac::visibilityChanged, this,
            &CTqDockWidgetMac::OnVisibilityChanged);
    // A tool window left open must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
}

CTqDockWidgetMac::~CTqDockWidgetMac() = default;

DockWidgetData CTqDockWidgetMac::SaveState()
{
    DockWidgetData data;
    data.visible = isVisible();
    data.x = x();
    data.y = y();
    data.w = width();
    data.h = height();
    return data;
}

void CTqDockWidgetMac::RestoreState(const DockWidgetData& data)
{
    move(data.x, data.y);
    resize(data.w, data.h);
    setVisible(data.visible || GetForceVisibleRestart());
}

QAction* CTqDockWidgetMac::GetToggleViewAction()
{
    // The menu that shows the action reads it when it opens: the title and
    // the state are taken then.
    m_pToggleViewAction->setText(windowTitle());
    m_pToggleViewAction->setChecked(isVisible());
    return m_pToggleViewAction;
}

void CTqDockWidgetMac::SetInternalWidget(QWidget* pWidget)
{
    // setCentralWidget would delete the panel held before.
    if (centralWidget() != pWidget)
        takeCentralWidget();
    setCentralWidget(pWidget);
}

QWidget* CTqDockWidgetMac::GetInternalWidget()
{
    return centralWidget();
}

void CTqDockWidgetMac::setVisible(bool bVisible)
{
    if (bVisible) {
        CTqMainWindowImpl* pMainWindow = CTqMainWindowImpl::GetRegistered();
        if (!pMainWindow || !pMainWindow->GetInitialized())
            return;
    }
    const bool bWasVisible = isVisible();
    QMainWindow::setVisible(bVisible);
    if (isVisible() != bWasVisible)
        emit visibilityChanged(isVisible());
}

void CTqDockWidgetMac::OnToggleViewAction()
{
    if (m_pToggleViewAction->isChecked()) {
        show();
        raise();
    } else {
        close();
    }
}

void CTqDockWidgetMac::OnVisibilityChanged(bool bVisible)
{
    CTqDockWidgetImpl::OnVisibilityChanged(bVisible);
}

bool CTqDockWidgetMac::event(QEvent* pEvent)
{
    if (onEvent(pEvent))
        return true;
    return QMainWindow::event(pEvent);
}

void CTqDockWidgetMac::keyPressEvent(QKeyEvent* pEvent)
{
    QWidget::keyPressEvent(pEvent);
    onKeyPressEvent(pEvent);
}

void CTqDockWidgetMac::leaveEvent(QEvent* pEvent)
{
    QWidget::leaveEvent(pEvent);
}

void CTqDockWidgetMac::moveEvent(QMoveEvent* pEvent)
{
    QWidget::moveEvent(pEvent);
    emit positionChanged(pEvent->oldPos(), pEvent->pos());
}

void CTqDockWidgetMac::closeEvent(QCloseEvent* pEvent)
{
    QWidget::closeEvent(pEvent);
    onCloseEvent(pEvent);
}
