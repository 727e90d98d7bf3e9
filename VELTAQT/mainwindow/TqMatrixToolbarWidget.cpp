#include "TqMatrixToolbarWidget.h"

#include "TqFlowLayout.h"
#include "TqFlyoutToolButton.h"
#include "TqMacStyleMatrixToolbar.h"
#include "TqToolBarImpl.h"
#include "TqToolBarsImpl.h"
#include "Ui_TqMatrixToolbarWidget.h"

#include <commandsbase/TqUndoRedoControl.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqMenu.h>
#include <kernel/TqStatusBar.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUI.h>
#include <kernel/TqUIItemDefinition.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QToolButton>

namespace {

// The flow layouts of the two faces: margin, spacing between buttons, and
// (the button area's) spacing between rows; the item size is measured.
constexpr int kFlowMargin = 1;
constexpr int kFlowSpacing = 1;
constexpr int kButtonRowSpacing = 1;
constexpr int kMeasuredItemSize = -1;

QSize ToolbarIconSize()
{
    const CTqUI* pUI = GetTqUI();
    const int edge = pUI ? pUI->GetToolbarIconSize() : -1;
    return edge > 0 ? QSize(edge, edge) : QSize();
}

// Takes every item out of the layout and deletes it with its widget.
void Empty(QLayout* pLayout)
{
    if (!pLayout)
        return;
    while (QLayoutItem* pItem = pLayout->takeAt(0)) {
        delete pItem->widget();
        delete pItem;
    }
}

bool IsInside(const QObject* pObject, const QObject* pAncestor)
{
    for (; pObject; pObject = pObject->parent()) {
        if (pObject == pAncestor)
            return true;
    }
    return false;
}

// The size hint of a tool button of the icon size, plain or with the room
// of a menu button's arrow.
QSize ToolButtonSizeHint(QSize iconSize, bool bMenuButton)
{
    QToolButton button;
    if (iconSize.isValid())
        button.setIconSize(iconSize);
    if (bMenuButton)
        button.setPopupMode(QToolButton::MenuButtonPopup);
    return button.sizeHint();
}

void SetFixedSizeAndIcon(QToolButton* pButton, QSize size, QSize iconSize)
{
    pButton->setMinimumSize(size);
    pButton->setMaximumSize(size);
    if (iconSize.isValid())
        pButton->setIconSize(iconSize);
}

} // namespace

CTqMatrixToolbarWidget::CTqMatrixToolbarWidget(bool bWrapped, QWidget* pParent)
    : QWidget(pParent), m_pForm(std::make_unique<Ui_CTqMatrixToolbarWidget>()), m_bWrapped(bWrapped)
{
    m_pForm->setupUi(this);
    m_groupRowSpacing = m_pForm->separator->sizeHint().height() + 2 * m_frameMargin;

    new CTqFlowLayout(m_pForm->buttonWidget, kFlowMargin, kFlowSpacing, kButtonRowSpacing,
                      kMeasuredItemSize);
    new CTqFlowLayout(m_pForm->groupButtonWidget, kFlowMargin, kFlowSpacing, m_groupRowSpacing,
                      kMeasuredItemSize);

    setSmallView(false);
    setAutoFillBackground(false);
    toggleToolbar();

    connect(m_pForm->toolButton, &QToolButton::clicked, this,
            &CTqMatrixToolbarWidget::toggleToolbar);
    connect(m_pForm->textFrame, &CTqMatrixToolbarWidgetHeader::signal_HeaderPressed, this,
            &CTqMatrixToolbarWidget::toggleToolbar);
    m_pForm->toolButton->setStyle(CTqMacStyleMatrixToolbar::GetInstance());
    setAttribute(Qt::WA_QuitOnClose, false);
}

CTqMatrixToolbarWidget::~CTqMatrixToolbarWidget() = default;

void CTqMatrixToolbarWidget::setToolbarItem(CTqUIToolbarItem* pItem)
{
    m_pItem = pItem;
    syncToolbar();
    if (pItem && pItem->IsExpanded() != m_bExpanded)
        toggleToolbar();
}

QWidget* CTqMatrixToolbarWidget::getGroupButtonWidget() const
{
    return m_pForm->groupButtonWidget;
}

QWidget* CTqMatrixToolbarWidget::getButtonWidget() const
{
    return m_pForm->buttonWidget;
}

int CTqMatrixToolbarWidget::getSeparatorHeight() const
{
    return m_groupRowSpacing - 2 * m_frameMargin;
}

void CTqMatrixToolbarWidget::syncToolbar()
{
    Empty(m_pForm->buttonWidget->layout());
    Empty(m_pForm->groupButtonWidget->layout());
    if (!m_pItem)
        return;
    m_pForm->name->SetText(m_pItem->GetName().toQString());
    setObjectName(m_pItem->GetUID().toQString());

    const CTqUIToolbarItemCollection* pChildren = m_pItem->GetChildren();
    const int count = pChildren ? pChildren->GetCount() : 0;
    QToolButton* pGroup = nullptr;
    for (int i = 0; i < count; ++i) {
        CTqUIToolbarItem* pChild = pChildren->GetItem(i);
        if (!pChild)
            continue;
        if (pChild->IsSeparator()) {
            pGroup = nullptr;
            continue;
        }
        const int type = pChild->GetType();
        if (type != CTqUIToolbarItem::kButton && type != CTqUIToolbarItem::kFlyout)
            continue;

        QToolButton* pGroupFace = nullptr;
        QToolButton* pButton = nullptr;
        if (type == CTqUIToolbarItem::kFlyout) {
            pGroupFace = new CTqFlyoutToolButton(pChild, nullptr);
            pButton = new CTqFlyoutToolButton(pChild, nullptr);
        } else {
            pGroupFace = new QToolButton;
            pButton = new QToolButton;
            QAction* pAction = pChild->GetAction();
            if (!pAction) {
                CTqUIItemDefinition* pDefinition = pChild->GetDefinition();
                pAction = pDefinition ? pDefinition->CreateToolbarAction() : nullptr;
                if (pAction) {
                    // Made for this entry: it goes with the buttons at the
                    // next rebuild.
                    pAction->setParent(pGroupFace);
                    if (auto* pUndoRedo = qobject_cast<CTqUndoRedoControl*>(pAction))
                        pUndoRedo->MatrixToolbarWidgetInit();
                }
            }
            if (pAction) {
                pGroupFace->setDefaultAction(pAction);
                pButton->setDefaultAction(pAction);
            }
            pGroupFace->setEnabled(true);
            pButton->setEnabled(true);
        }
        AdjustButtonSize(pGroupFace, true);
        AdjustButtonSize(pButton, false);
        m_pForm->buttonWidget->layout()->addWidget(pButton);

        if (pGroup) {
            // Only the group's first button shows in the small face; the
            // others become entries of its menu.
            if (QAction* pAction = pGroupFace->defaultAction()) {
                if (!pGroup->defaultAction() && pAction->isEnabled())
                    pGroup->setDefaultAction(pAction);
                if (QMenu* pMenu = pGroup->menu())
                    pMenu->addAction(pAction);
                // An action that lives in the button (a flyout's strip
                // made it) moves to the kept one, or the menu would lose
                // it with the button.
                if (IsInside(pAction, pGroupFace))
                    pAction->setParent(pGroup);
            }
            delete pGroupFace;
            continue;
        }

        m_pForm->groupButtonWidget->layout()->addWidget(pGroupFace);
        pGroup = pGroupFace;
        const CTqUIToolbarItem* pNext = i + 1 < count ? pChildren->GetItem(i + 1) : nullptr;
        if (pNext && !pNext->IsSeparator()) {
            auto* pMenu = new CTqMenu(pGroupFace);
            pGroupFace->setMenu(pMenu);
            pGroupFace->setPopupMode(QToolButton::MenuButtonPopup);
            if (QAction* pFirst = pGroupFace->defaultAction())
                pMenu->addAction(pFirst);
            connect(pMenu, &QMenu::triggered, this, &CTqMatrixToolbarWidget::changeIcon);
        }
    }
}

void CTqMatrixToolbarWidget::AdjustButtonSize(QToolButton* pButton, bool bForGroup)
{
    if (!pButton)
        return;
    const QSize iconSize = ToolbarIconSize();
    if (iconSize.isValid())
        pButton->setIconSize(iconSize);
    pButton->setStyle(CTqMacStyleMatrixToolbar::GetInstance());
    pButton->setAutoRaise(true);
    QSize size;
    if (bForGroup) {
        const QToolButton::ToolButtonPopupMode mode = pButton->popupMode();
        pButton->setPopupMode(QToolButton::MenuButtonPopup);
        size = pButton->sizeHint();
        pButton->setPopupMode(mode);
    } else {
        size = pButton->sizeHint();
    }
    pButton->setMinimumSize(size);
    pButton->setMaximumSize(size);
    pButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Base, pButton->palette().brush(QPalette::Window));
    pButton->setPalette(palette);
}

void CTqMatrixToolbarWidget::setSmallView(bool bSmallView)
{
    m_pForm->buttonWidget->layout()->invalidate();
    m_pForm->groupButtonWidget->layout()->invalidate();
    m_pForm->frame->setVisible(!bSmallView);
    m_pForm->buttonWidget->setVisible(!bSmallView && m_bExpanded);
    m_pForm->separator->setVisible(bSmallView);
    m_pForm->groupButtonWidget->setVisible(bSmallView);
}

void CTqMatrixToolbarWidget::toggleToolbar()
{
    expandToolbar(!m_bExpanded);
}

void CTqMatrixToolbarWidget::expandToolbar(bool bExpand)
{
    if (bExpand == m_bExpanded)
        return;
    m_bExpanded = bExpand;
    m_pForm->buttonWidget->setVisible(m_bExpanded);
    m_pForm->toolButton->setArrowType(m_bExpanded ? Qt::UpArrow : Qt::DownArrow);
    if (m_pItem)
        m_pItem->SetExpanded(m_bExpanded);
}

void CTqMatrixToolbarWidget::OnIconSizeChanged()
{
    const QSize iconSize = ToolbarIconSize();
    const QSize plain = ToolButtonSizeHint(iconSize, false);
    const QSize withMenu = ToolButtonSizeHint(iconSize, true);
    for (QToolButton* pButton : m_pForm->buttonWidget->findChildren<QToolButton*>())
        SetFixedSizeAndIcon(pButton, plain, iconSize);
    for (QToolButton* pButton : m_pForm->groupButtonWidget->findChildren<QToolButton*>())
        SetFixedSizeAndIcon(pButton, pButton->menu() ? withMenu : plain, iconSize);
}

void CTqMatrixToolbarWidget::changeIcon(QAction* pAction)
{
    auto* pMenu = qobject_cast<QMenu*>(sender());
    auto* pButton = pMenu ? qobject_cast<QToolButton*>(pMenu->parent()) : nullptr;
    if (pButton && pAction && pAction->isEnabled())
        pButton->setDefaultAction(pAction);
}

bool CTqMatrixToolbarWidget::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::StatusTip) {
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
        CTqStatusBar* pStatusBar = pFrame ? pFrame->GetStatusBar() : nullptr;
        if (pStatusBar)
            pStatusBar->SetText(CTqString(static_cast<QStatusTipEvent*>(pEvent)->tip()), true);
        else
            pEvent->ignore();
    }
    return QWidget::event(pEvent);
}

QPoint CTqMatrixToolbarWidget::InParent(const QPoint& globalPosition) const
{
    const QWidget* pParent = parentWidget();
    return pParent ? pParent->mapFromGlobal(globalPosition) : globalPosition;
}

void CTqMatrixToolbarWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    m_pressPosition = InParent(pEvent->globalPos());
    pEvent->accept();
}

void CTqMatrixToolbarWidget::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton && !m_pressPosition.isNull()) {
        m_pressPosition = QPoint();
        pEvent->accept();
        return;
    }
    QWidget::mouseReleaseEvent(pEvent);
}

void CTqMatrixToolbarWidget::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_pressPosition.isNull() || !m_pItem)
        return;
    const QPoint moved = InParent(pEvent->globalPos()) - m_pressPosition;
    if (moved.manhattanLength() <= QApplication::startDragDistance())
        return;
    CTqToolBarsImpl* pToolBars = tqToolBarsImpl();
    // Without the main window's toolbars there is nothing to drag out into.
    if (!pToolBars)
        return;
    CTqToolBarImpl* pToolBar = pToolBars->Find(m_pItem->GetObjectName());
    if (!pToolBar)
        pToolBar = new CTqToolBarImpl(m_pItem);
    if (StartDragOut(pToolBar, pEvent->globalPos())) {
        m_pressPosition = QPoint();
        pEvent->accept();
    }
}

bool CTqMatrixToolbarWidget::StartDragOut(CTqToolBarImpl* pToolBar, const QPoint& globalPosition)
{
    return pToolBar->StartDrag(globalPosition);
}
