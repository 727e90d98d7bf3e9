#include "TqFlyoutToolButton.h"

#include <kernel/TqUIToolbarItem.h>

CTqFlyoutToolButton::CTqFlyoutToolButton(CTqUIToolbarItem* pFlyoutItem, QWidget* pParent)
    : QToolButton(pParent), m_flyoutId(pFlyoutItem ? pFlyoutItem->GetFlyoutID() : CTqString())
{
    setFocusPolicy(Qt::NoFocus);
}

CTqFlyoutToolButton::~CTqFlyoutToolButton() = default;
