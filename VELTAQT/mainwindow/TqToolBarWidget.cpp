#include "TqToolBarWidget.h"

#include "TqCloseButton.h"
#include "TqMainWindowImpl.h"
#include "TqMatrixToolbar.h"
#include "TqToolBarImpl.h"
#include "TqToolBarsImpl.h"

#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUtilsMacNative.h>

#include <macos/TqUIMenuMacNative.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr int kLockDocked = 1;
constexpr int kLockFloating = 4;

// Window levels from the floating-panel level up keep a window above
// every other application's; a toolbar belongs with its own program.
constexpr int kFloatingPanelLevel = 22;
constexpr int kUtilityLevel = 11;

int LockUI()
{
    const CTqHostAppServices* pHost = GetTqHostAppServices();
    return pHost ? pHost->getLOCKUI() : 0;
}

// The main window's tool matrix while it is on screen; null otherwise.
CTqMatrixToolbar* VisibleMatrix()
{
    CTqMainWindowImpl* pWindow = CTqMainWindowImpl::GetRegistered();
    CTqMatrixToolbar* pMatrix = pWindow ? pWindow->GetMatrixToolbar() : nullptr;
    return pMatrix && pMatrix->isVisible() ? pMatrix : nullptr;
}

bool IsInMatrix(const CTqToolBarImpl* pOwner)
{
    const CTqUIToolbarItem* pItem = pOwner ? pOwner->GetUIToolBarItem() : nullptr;
    return pItem && pItem->IsInMatrixToolbar();
}

} // namespace

CTqToolBarWidget::CTqToolBarWidget(QWidget* pParent, CTqToolBarImpl* pOwner)
    : QToolBar(pParent), m_pOwner(pOwner)
{
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setAcceptDrops(true);
    setFloatable(true);
    if (LockUI() & kLockDocked)
        setMovable(false);
    connect(this, &QToolBar::movableChanged, this, &CTqToolBarWidget::OnMovableChanged);
    connect(this, &QToolBar::orientationChanged, this, &CTqToolBarWidget::OnOrientationChanged);
    connect(this, &QToolBar::iconSizeChanged, this, &CTqToolBarWidget::OnIconSizeChanged);
    connect(this, &QToolBar::topLevelChanged, this, &CTqToolBarWidget::OnTopLevelChanged);
    m_pCloseButton = new CTqCloseButton(this);
    m_pCloseButton->hide();
    connect(m_pCloseButton, &QAbstractButton::clicked, this,
            &CTqToolBarWidget::OnCloseButtonClicked);
    setAttribute(Qt::WA_AlwaysShowToolTips, true);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    m_savedAllowedAreas = -1;
    connect(this, &QToolBar::actionTriggered, this, &CTqToolBarWidget::ChangeDefaultAction);
}

QWidgetAction* CTqToolBarWidget::CloseButtonAction() const
{
    QWidgetAction* pFound = nullptr;
    for (QAction* pAction : actions()) {
        auto* pWidgetAction = qobject_cast<QWidgetAction*>(pAction);
        if (pWidgetAction && qobject_cast<CTqCloseButton*>(pWidgetAction->defaultWidget()))
            pFound = pWidgetAction;
    }
    return pFound;
}

void CTqToolBarWidget::setVisible(bool bVisible)
{
    // Toolbars show once start-up has finished; before, the window would
    // flash them at their unplaced sizes.
    const CTqMainWindowImpl* pWindow = CTqMainWindowImpl::GetRegistered();
    if (bVisible && pWindow && !pWindow->GetInitialized())
        return;
    if (bVisible && isFloating()) {
        QAction* pClose = CloseButtonAction();
        if (!pClose)
            pClose = addWidget(m_pCloseButton);
        pClose->setVisible(true);
    } else if (!isFloating()) {
        if (QAction* pClose = CloseButtonAction())
            pClose->setVisible(false);
    }
    QToolBar::setVisible(bVisible);
}

bool CTqToolBarWidget::dragableToMatrixToolbar(const QPoint& globalPosition) const
{
    if (LockUI() & kLockDocked)
        return false;
    CTqMatrixToolbar* pMatrix = VisibleMatrix();
    if (!pMatrix)
        return false;
    if (pMatrix->isMouseOverToolbar(globalPosition))
        return true;
    // Off the matrix the drop line it showed goes away.
    pMatrix->endDragToolbar();
    return false;
}

void CTqToolBarWidget::RestoreAllowedAreas()
{
    if (m_savedAllowedAreas == -1)
        return;
    setAllowedAreas(static_cast<Qt::ToolBarAreas>(m_savedAllowedAreas));
    m_savedAllowedAreas = -1;
}

bool CTqToolBarWidget::event(QEvent* pEvent)
{
    // A paint request that comes before the window has a backing store
    // (while it is being made or torn down) has nothing to paint on.
    if (pEvent->type() == QEvent::UpdateRequest && !backingStore())
        return true;
    const bool bResult = QToolBar::event(pEvent);
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        if (isFloating())
            raise();
        break;
    case QEvent::MouseMove: {
        if (!isMovable())
            break;
        const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        const QPoint position = pMouse->globalPos();
        if (!dragableToMatrixToolbar(position)) {
            RestoreAllowedAreas();
            break;
        }
        CTqMatrixToolbar* pMatrix = VisibleMatrix();
        if (!pMatrix)
            break;
        // While the matrix takes the drag the main window must not dock
        // the toolbar under it.
        if (m_savedAllowedAreas == -1) {
            m_savedAllowedAreas = static_cast<int>(allowedAreas());
            setAllowedAreas(Qt::NoToolBarArea);
        }
        if (pMatrix->dragToolbar(position, m_pOwner)) {
            raise();
            pEvent->accept();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!isMovable())
            break;
        const QPoint position = static_cast<QMouseEvent*>(pEvent)->globalPos();
        if (dragableToMatrixToolbar(position)) {
            if (CTqMatrixToolbar* pMatrix = VisibleMatrix()) {
                // The drop gives the wrapper a matrix entry in place of this
                // widget, which it lets go of (deleted later).
                pMatrix->dropToolbar(position, m_pOwner);
                setAllowedAreas(m_savedAllowedAreas == -1
                                    ? Qt::AllToolBarAreas
                                    : static_cast<Qt::ToolBarAreas>(m_savedAllowedAreas));
                m_savedAllowedAreas = -1;
            }
        }
        if (isFloating() && !IsInMatrix(m_pOwner))
            setMovable(!(LockUI() & kLockFloating));
        // No button stays hovered once a drag is over.
        for (QWidget* pChild : findChildren<QWidget*>())
            pChild->setAttribute(Qt::WA_UnderMouse, false);
        break;
    }
    case QEvent::ToolBarChange:
        if (CTqUI* pUI = GetTqUI())
            pUI->SwitchViewTilesItemToolbar();
        break;
    case QEvent::StatusTip:
        ShowStatusTip(static_cast<QStatusTipEvent*>(pEvent));
        break;
    default:
        break;
    }
    return bResult;
}

bool CTqToolBarWidget::ShowStatusTip(QStatusTipEvent* pEvent)
{
    CTqMainFrame* pFrame = GetTqMainFrame();
    CTqStatusBar* pStatusBar = pFrame ? pFrame->GetStatusBar() : nullptr;
    if (!pStatusBar) {
        pEvent->ignore();
        return false;
    }
    pStatusBar->SetText(CTqString(pEvent->tip()), true);
    return true;
}

void CTqToolBarWidget::keyPressEvent(QKeyEvent* pEvent)
{
    QToolBar::keyPressEvent(pEvent);
    pEvent->ignore();
    CTqMainFrame* pFrame = GetTqMainFrame();
    if (QTextEdit* pLine = pFrame ? pFrame->GetCommandLine() : nullptr)
        CTqMainWindowImpl::SendKeyToCommandLine(pEvent, pLine);
}

void CTqToolBarWidget::moveEvent(QMoveEvent* pEvent)
{
    QToolBar::moveEvent(pEvent);
    // A floating toolbar never slides under a menu bar at the top of the
    // screen (there is none on Linux: the height is 0).
    const int menuBarHeight = CTqUIMenuMacNative::menuBarHeight();
    if (isFloating() && pos().y() < menuBarHeight)
        move(pos().x(), menuBarHeight);
}

void CTqToolBarWidget::showEvent(QShowEvent* pEvent)
{
    QToolBar::showEvent(pEvent);
    if (!isFloating())
        return;
    resize(sizeHint());
    if (CTqUtilsMacNative::GetWindowLevel(this) >= kFloatingPanelLevel)
        CTqUtilsMacNative::SetWindowLevel(this, kUtilityLevel);
}

void CTqToolBarWidget::hideEvent(QHideEvent* pEvent)
{
    QToolBar::hideEvent(pEvent);
}

void CTqToolBarWidget::OnMovableChanged(bool /*bMovable*/)
{
    resize(sizeHint());
}

void CTqToolBarWidget::OnOrientationChanged(Qt::Orientation orientation)
{
    const bool bHorizontal = orientation == Qt::Horizontal;
    bool bChanged = false;
    for (QAction* pAction : actions()) {
        if (qobject_cast<QComboBox*>(widgetForAction(pAction))) {
            pAction->setVisible(bHorizontal);
            bChanged = true;
        }
    }
    if (QAction* pClose = CloseButtonAction()) {
        pClose->setVisible(bHorizontal);
        bChanged = true;
    }
    if (bChanged)
        resize(sizeHint());
}

void CTqToolBarWidget::OnIconSizeChanged(const QSize& /*size*/)
{
    resize(sizeHint());
}

void CTqToolBarWidget::ChangeDefaultAction(QAction* pAction)
{
    auto* pMenu = pAction ? qobject_cast<QMenu*>(pAction->parent()) : nullptr;
    auto* pButton = pMenu ? qobject_cast<QToolButton*>(pMenu->parent()) : nullptr;
    if (pButton)
        pButton->setDefaultAction(pAction);
}

void CTqToolBarWidget::OnCloseButtonClicked(bool /*bChecked*/)
{
    CTqToolBarsImpl::SaveState(false, 1, false, this);
    CTqMainFrame::CTqToolBars* pToolBars = tqToolBars();
    if (pToolBars && m_pOwner)
        pToolBars->SetVisible(m_pOwner->GetUIToolBarItem(), false);
}

void CTqToolBarWidget::OnTopLevelChanged(bool /*bTopLevel*/) {}
