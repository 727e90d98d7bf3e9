#pragma once

#include <kit/TqExport.h>

class QTabBar;

// Tab-bar calls the program makes beyond stock Qt. Stock Qt has no sliding
// of tabs into place while the bar is rebuilt, so there is nothing to switch
// and every call leaves the bar as it was.
class TQ_EXPORT QTabBarTq
{
public:
    QTabBarTq() = delete;

    // Lets the bar animate tabs into their new places (bEnable) or not. A
    // null bar is accepted.
    static void setAutoSlideTabBarTab(QTabBar* pTabBar, bool bEnable);
};
