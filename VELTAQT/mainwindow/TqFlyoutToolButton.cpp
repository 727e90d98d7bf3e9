#include "TqFlyoutToolButton.h"

#include "TqFlyoutToolBar.h"

#include <kernel/TqUI.h>
#include <kernel/TqUIGroup.h>
#include <kernel/TqUIItemDefinition.h>
#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUIToolbarItemCollection.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimerEvent>

namespace {

CTqUIToolbarItem* FindByUID(const CTqUIToolbarItemCollection* pToolbars, const CTqString& uid)
{
    const int count = pToolbars ? pToolbars->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CTqUIToolbarItem* pToolbar = pToolbars->GetItem(i);
        if (pToolbar && pToolbar->GetUID() == uid)
            return pToolbar;
    }
    return nullptr;
}

CTqUIToolbarItem* FindByAliasOrUID(const CTqUIGroup* pGroup, const CTqString& name)
{
    const CTqUIToolbarItemCollection* pToolbars = pGroup ? pGroup->GetToolbars() : nullptr;
    if (!pToolbars)
        return nullptr;
    if (CTqUIToolbarItem* pToolbar = pToolbars->FindByAliases(name))
        return pToolbar;
    return FindByUID(pToolbars, name);
}

// The toolbar a flyout id names: "GROUP.name" in that group first; else
// the whole id as the identifier of a toolbar of the flyout's own group,
// then as an alias or identifier in every group in order.
CTqUIToolbarItem* FindReferredToolbar(const CTqUIToolbarItem* pFlyoutItem, const CTqString& id)
{
    const CTqUI* pUI = GetTqUI();
    const QString text = id.toQString();
    const int dot = text.indexOf(QLatin1Char('.'));
    if (pUI && dot > 0) {
        const CTqUIGroup* pGroup = pUI->GetGroup(CTqString(text.left(dot)));
        if (CTqUIToolbarItem* pToolbar = FindByAliasOrUID(pGroup, CTqString(text.mid(dot + 1))))
            return pToolbar;
    }
    if (const CTqUIGroup* pOwnGroup = pFlyoutItem->GetGroup()) {
        if (CTqUIToolbarItem* pToolbar = FindByUID(pOwnGroup->GetToolbars(), id))
            return pToolbar;
    }
    if (!pUI)
        return nullptr;
    for (const CTqUIGroup* pGroup : pUI->GetUIGroups()) {
        if (CTqUIToolbarItem* pToolbar = FindByAliasOrUID(pGroup, id))
            return pToolbar;
    }
    return nullptr;
}

// Which side of the button a strip opens on: away from the window's edge
// the button's toolbar sits at.
enum class Side
{
    kBelow,
    kAbove,
    kRight,
    kLeft,
};

} // namespace

CTqFlyoutToolButton::CTqFlyoutToolButton(CTqUIToolbarItem* pFlyoutItem, QWidget* pParent)
    : QToolButton(pParent), m_flyoutId(pFlyoutItem ? pFlyoutItem->GetFlyoutID() : CTqString())
{
    setFocusPolicy(Qt::NoFocus);
    // The tool button would run its own (empty) menu on a press; the strip
    // takes that part, so the base never opens the menu.
    disconnect(this, SIGNAL(pressed()), this, SLOT(_q_buttonPressed()));

    CTqUIToolbarItem* pToolbar = pFlyoutItem ? FindReferredToolbar(pFlyoutItem, m_flyoutId) : nullptr;
    if (!pToolbar || pToolbar->IsObsolete())
        return;

    m_pFlyoutToolBar = new CTqFlyoutToolBar(this, this);
    FillFlyoutToolBar(pToolbar);
    // The menu has no entries: it gives the button its indicator and its
    // popup behaviour, nothing more.
    m_pMenu = std::make_unique<QMenu>();
    setMenu(m_pMenu.get());
}

CTqFlyoutToolButton::~CTqFlyoutToolButton()
{
    m_pressTimer.stop();
    delete m_pFlyoutToolBar;
}

void CTqFlyoutToolButton::FillFlyoutToolBar(CTqUIToolbarItem* pToolbar)
{
    const CTqUIToolbarItemCollection* pChildren = pToolbar->GetChildren();
    const int count = pChildren ? pChildren->GetCount() : 0;
    QAction* pFirstAction = nullptr;
    for (int i = 0; i < count; ++i) {
        CTqUIToolbarItem* pChild = pChildren->GetItem(i);
        if (!pChild)
            continue;
        switch (pChild->GetType()) {
        case CTqUIToolbarItem::kFlyout: {
            // A flyout back to a toolbar open above would nest for ever.
            if (isAlreadyReferenced(pChild->GetFlyoutID()))
                break;
            auto* pNested = new CTqFlyoutToolButton(pChild, m_pFlyoutToolBar);
            if (pNested->hasFlyoutToolbar())
                m_pFlyoutToolBar->addWidget(pNested);
            else
                delete pNested;
            break;
        }
        case CTqUIToolbarItem::kControl:
            // A strip closes on release: nothing could be typed or picked
            // in a control there.
            break;
        default: {
            if (pChild->IsSeparator()) {
                m_pFlyoutToolBar->addSeparator();
                break;
            }
            // The entry's own action is shown here too but stays with
            // whoever made it (another toolbar shows it as well); only an
            // action made for the strip belongs to the strip.
            QAction* pAction = pChild->GetAction();
            if (!pAction) {
                CTqUIItemDefinition* pDefinition = pChild->GetDefinition();
                pAction = pDefinition ? pDefinition->CreateToolbarAction() : nullptr;
                if (!pAction)
                    break;
                pAction->setParent(m_pFlyoutToolBar);
            }
            m_pFlyoutToolBar->addAction(pAction);
            if (!pFirstAction)
                pFirstAction = pAction;
            break;
        }
        }
    }
    if (pFirstAction)
        setDefaultAction(pFirstAction);
}

bool CTqFlyoutToolButton::isAlreadyReferenced(const CTqString& flyoutId) const
{
    if (m_flyoutId == flyoutId)
        return true;
    auto* pStrip = qobject_cast<CTqFlyoutToolBar*>(parentWidget());
    auto* pOuter = pStrip ? qobject_cast<CTqFlyoutToolButton*>(pStrip->parentWidget()) : nullptr;
    return pOuter && pOuter->isAlreadyReferenced(flyoutId);
}

void CTqFlyoutToolButton::showMenu()
{
    if (menu())
        showFlyout();
}

void CTqFlyoutToolButton::hideMenu()
{
    // A button with a menu always has a strip, and the strip closes with
    // the gesture: there is nothing else to hide.
}

void CTqFlyoutToolButton::showFlyout()
{
    m_pressTimer.stop();
    if (!m_pFlyoutToolBar)
        return;

    Side side = Side::kBelow;
    if (auto* pToolBar = qobject_cast<QToolBar*>(parentWidget())) {
        const bool bHorizontal = pToolBar->orientation() == Qt::Horizontal;
        m_pFlyoutToolBar->setOrientation(bHorizontal ? Qt::Vertical : Qt::Horizontal);
        m_pFlyoutToolBar->adjustSize();
        Qt::ToolBarArea area = Qt::NoToolBarArea;
        if (auto* pWindow = qobject_cast<QMainWindow*>(pToolBar->parentWidget()))
            area = pWindow->toolBarArea(pToolBar);
        if (area == Qt::BottomToolBarArea)
            side = Side::kAbove;
        else if (area == Qt::RightToolBarArea)
            side = Side::kLeft;
        else
            side = bHorizontal ? Side::kBelow : Side::kRight;
    } else if (m_pFlyoutToolBar->orientation() == Qt::Horizontal) {
        side = Side::kRight;
    }

    QPoint position = mapToGlobal(QPoint(0, 0));
    switch (side) {
    case Side::kBelow:
        position.ry() += height();
        break;
    case Side::kAbove:
        position.ry() -= m_pFlyoutToolBar->height();
        break;
    case Side::kRight:
        position.rx() += width();
        break;
    case Side::kLeft:
        position.rx() -= m_pFlyoutToolBar->width();
        break;
    }
    m_pFlyoutToolBar->move(position);
    m_pFlyoutToolBar->show();
}

void CTqFlyoutToolButton::timerEvent(QTimerEvent* pEvent)
{
    // Only the press timer opens the strip; the tool button's own popup
    // timer would open the empty menu.
    if (pEvent->timerId() == m_pressTimer.timerId())
        showFlyout();
}

void CTqFlyoutToolButton::mousePressEvent(QMouseEvent* pEvent)
{
    if (!menu() || popupMode() == QToolButton::MenuButtonPopup)
        return;
    const int delay = style()->styleHint(QStyle::SH_ToolButton_PopupDelay, nullptr, this);
    if (delay > 0 && !m_pressTimer.isActive() && popupMode() == QToolButton::DelayedPopup)
        m_pressTimer.start(delay, this);
    else if (delay == 0 || popupMode() == QToolButton::InstantPopup)
        showFlyout();
    // The plain button's press: pressed state, no menu handling.
    QAbstractButton::mousePressEvent(pEvent);
}

void CTqFlyoutToolButton::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_pressTimer.stop();
    if (!m_pFlyoutToolBar)
        return;

    m_pFlyoutToolBar->hide();
    QAction* pChosen = m_pFlyoutToolBar->chosenAction();
    m_pFlyoutToolBar->reset();

    if (!pChosen) {
        const QPoint global = pEvent->globalPos();
        const QPoint release = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
        if (!geometry().contains(release)) {
            QAbstractButton::mouseReleaseEvent(pEvent);
            return;
        }
        pChosen = defaultAction();
    }

    // Without a default action the click of the release runs nothing: the
    // choice runs once, below, and only from the outermost button.
    setDefaultAction(nullptr);
    QAbstractButton::mouseReleaseEvent(pEvent);
    setDefaultAction(pChosen);

    if (auto* pOuterStrip = qobject_cast<CTqFlyoutToolBar*>(parentWidget()))
        pOuterStrip->setChosenAction(pChosen);
    else if (pChosen)
        pChosen->activate(QAction::Trigger);
}
