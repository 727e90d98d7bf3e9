#include "TqTabBarLinuxStyle.h"

#include <kernel/TqUtils.h>

#include <QTabBar>

void CTqTabBarLinuxStyle::polish(QWidget* pWidget)
{
    CTqTabBarCommonStyle::polish(pWidget);
    auto* pTabBar = qobject_cast<QTabBar*>(pWidget);
    if (!pTabBar)
        return;
    if (!IsThemed())
        return;
    QPalette palette = pTabBar->palette();
    palette.setColor(QPalette::All, QPalette::Base,
                     CTqUtils::GetMosvaneColor(CTqUtils::kHighlight));
    palette.setColor(QPalette::All, QPalette::WindowText,
                     CTqUtils::GetMosvaneColor(CTqUtils::kPanelBackground));
    pTabBar->setPalette(palette);
}
