#include "QTabBarTq.h"

void QTabBarTq::setAutoSlideTabBarTab(QTabBar* /*pTabBar*/, bool /*bEnable*/)
{
}
