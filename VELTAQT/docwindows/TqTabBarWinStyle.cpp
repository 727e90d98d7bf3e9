#include "TqTabBarWinStyle.h"

#include <kernel/TqUtils.h>

#include <QTabBar>

void CTqTabBarWinStyle::polish(QWidget* pWidget)
{
    CTqTabBarCommonStyle::polish(pWidget);
    auto* pTabBar = qobject_cast<QTabBar*>(pWidget);
    if (!pTabBar)
        return;
    QPalette palette = pTabBar->palette();
    palette.setColor(QPalette::All, QPalette::WindowText,
                     CTqUtils::GetMosvaneColor(IsThemed() ? CTqUtils::kText : CTqUtils::kFrame));
    pTabBar->setPalette(palette);
}
