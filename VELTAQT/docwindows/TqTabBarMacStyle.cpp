#include "TqTabBarMacStyle.h"

#include <kernel/TqUtils.h>

#include <QTabBar>

void CTqTabBarMacStyle::polish(QWidget* pWidget)
{
    CTqTabBarCommonStyle::polish(pWidget);
    auto* pTabBar = qobject_cast<QTabBar*>(pWidget);
    if (!pTabBar)
        return;
    if (!IsThemed())
        return;
    QPalette palette = pTabBar->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    pTabBar->setPalette(palette);
}
