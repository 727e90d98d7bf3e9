#include "TqDockWidgetWin.h"

#include "TqMainWindowImpl.h"
#include "TqMainWindowServices.h"

#include <commandsbase/TqAutocompleteHandler.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtilsMacNative.h>

#include <QGuiApplication>
#include <QMoveEvent>
#include <QTimer>

namespace {

// The window the palettes wait for: the kernel's main frame, else the
// application's main window; null when there is neither.
QWidget* MainFrameWidget()
{
    return TqMainWindowServices::MainFrameWidget(CTqMainWindowImpl::GetRegistered());
}

// A floating palette sits above the document windows, where the platform
// has levels.
constexpr int kFloatingPaletteLevel = 5;

} // namespace

CTqDockWidgetWin::CTqDockWidgetWin(QWidget* pParent, Qt::WindowFlags flags)
    : CTqPaletteWidget(pParent, flags)
{
    connect(this, &QDockWidget::topLevelChanged, this, &CTqDockWidgetWin::OnTopLevelChanged);
    connect(this, &QDockWidget::visibilityChanged, this, &CTqDockWidgetWin::OnVisibilityChanged);
}

CTqDockWidgetWin::~CTqDockWidgetWin() = default;

DockWidgetData CTqDockWidgetWin::SaveState()
{
    DockWidgetData data;
    saveState(data);
    return data;
}

void CTqDockWidgetWin::RestoreState(const DockWidgetData& data)
{
    // Restores nest (a restored palette's signals may restore another): the
    // flag goes back to what it was, not to false.
    const bool bWasInside = sm_bInsideRestoreState;
    sm_bInsideRestoreState = true;
    const bool bShow = data.visible || GetForceVisibleRestart();
    restoreState(data, bShow);
    setVisible(bShow);
    m_bPendingRelocation = !isVisible();
    sm_bInsideRestoreState = bWasInside;
}

void CTqDockWidgetWin::SetInternalWidget(QWidget* pWidget)
{
    CTqPaletteWidget::SetInternalWidget(pWidget);
}

QWidget* CTqDockWidgetWin::GetInternalWidget()
{
    return CTqPaletteWidget::GetInternalWidget();
}

QAction* CTqDockWidgetWin::GetToggleViewAction()
{
    return toggleViewAction();
}

void CTqDockWidgetWin::SetDockIcon(const QIcon& icon)
{
    CTqPaletteWidget::SetDockIcon(icon);
}

QIcon CTqDockWidgetWin::GetDockIcon()
{
    return CTqPaletteWidget::GetDockIcon();
}

bool CTqDockWidgetWin::IsOnTop()
{
    return CTqPaletteWidget::IsOnTop();
}

void CTqDockWidgetWin::setMinimumSize(const QSize& size)
{
    CTqPaletteWidget::setMinimumSize(size);
}

void CTqDockWidgetWin::setMinimumSize(int width, int height)
{
    CTqPaletteWidget::setMinimumSize(width, height);
}

void CTqDockWidgetWin::setMaximumSize(const QSize& size)
{
    CTqPaletteWidget::setMaximumSize(size);
}

void CTqDockWidgetWin::setMaximumSize(int width, int height)
{
    CTqPaletteWidget::setMaximumSize(width, height);
}

void CTqDockWidgetWin::setVisible(bool bVisible)
{
    // The dock layout is being dragged apart: Qt shows and hides docks on
    // the way, which must not count as the user's choice.
    CTqMainWindowImpl* pMainWindow = CTqMainWindowImpl::GetRegistered();
    if (pMainWindow && pMainWindow->IsSeparatorMoving())
        return;
    // A palette shown before the main window would flash up on its own.
    if (bVisible) {
        QWidget* pFrame = MainFrameWidget();
        if (pFrame && !pFrame->isVisible())
            return;
        KeepAboveWhenFloating();
    }
    CTqPaletteWidget::setVisible(bVisible);
}

void CTqDockWidgetWin::KeepAboveWhenFloating()
{
    if (!isFloating() || !titleBarWidget())
        return;
    const Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowFlags(Qt::Tool)) | Qt::Dialog
                                  | Qt::WindowStaysOnTopHint;
    if (flags == windowFlags())
        return;
    // New window flags make a new platform window, hidden: a palette just
    // floated by a drag (the vertical strip is a title-bar widget) would
    // vanish under the pointer.
    const bool bWasVisible = isVisible();
    setWindowFlags(flags);
    if (bWasVisible)
        CTqPaletteWidget::setVisible(true);
}

void CTqDockWidgetWin::OnTopLevelChanged(bool bFloating)
{
    if (!bFloating)
        return;
    // Qt floats a palette as soon as it is dragged out; whether it stays
    // floating is known only when the button comes up (see event).
    if (QGuiApplication::mouseButtons() & Qt::LeftButton)
        m_bFloatDragPending = true;
    KeepAboveWhenFloating();
}

void CTqDockWidgetWin::OnVisibilityChanged(bool bVisible)
{
    CTqDockWidgetImpl::OnVisibilityChanged(bVisible);
}

bool CTqDockWidgetWin::event(QEvent* pEvent)
{
    onEvent(pEvent);
    const bool bHandled = CTqPaletteWidget::event(pEvent);
    if (pEvent->type() == QEvent::MouseButtonRelease)
        FinishFloatDrag();
    return bHandled;
}

bool CTqDockWidgetWin::eventFilter(QObject* pObject, QEvent* pEvent)
{
    // With a title-bar widget of its own a floating dock is frameless, and
    // Qt's edge-resizing of such a dock swallows the release; the button
    // may also come up over the strip, which takes the release itself. The
    // finish waits for the event loop: this filter sees the release before
    // the dock does, and the dock may yet plug itself into the area under
    // the pointer, which floating it again now would prevent.
    if (pEvent->type() == QEvent::MouseButtonRelease && m_bFloatDragPending) {
        QWidget* pTitleBar = titleBarWidget();
        auto* pWidget = qobject_cast<QWidget*>(pObject);
        if (pWidget == this
            || (pTitleBar && pWidget && (pWidget == pTitleBar || pTitleBar->isAncestorOf(pWidget))))
            QTimer::singleShot(0, this, &CTqDockWidgetWin::FinishFloatDrag);
    }
    return CTqPaletteWidget::eventFilter(pObject, pEvent);
}

void CTqDockWidgetWin::FinishFloatDrag()
{
    if (!m_bFloatDragPending || !isFloating())
        return;
    m_bFloatDragPending = false;
    setFloating(true);
    raise();
    activateWindow();
}

void CTqDockWidgetWin::keyPressEvent(QKeyEvent* pEvent)
{
    QWidget::keyPressEvent(pEvent);
    onKeyPressEvent(pEvent);
}

void CTqDockWidgetWin::moveEvent(QMoveEvent* pEvent)
{
    CTqPaletteWidget::moveEvent(pEvent);
    emit positionChanged(pEvent->oldPos(), pEvent->pos());
    // The command line's list would stay where the palette was.
    if (CTqAutocompleteHandler* pHandler = CTqAutocompleteHandler::getInstance())
        pHandler->hideAutoCompleteContainer();
}

void CTqDockWidgetWin::closeEvent(QCloseEvent* pEvent)
{
    CTqPaletteWidget::closeEvent(pEvent);
    onCloseEvent(pEvent);
}

void CTqDockWidgetWin::showEvent(QShowEvent* pEvent)
{
    CTqPaletteWidget::showEvent(pEvent);
    if (isFloating())
        CTqUtilsMacNative::SetWindowLevel(this, kFloatingPaletteLevel);
}
