#include "TqUIMenuMacNative.h"

#include <QWidget>

CTqUIMenuMacNative* CTqUIMenuMacNative::instance()
{
    static CTqUIMenuMacNative s_instance;
    return &s_instance;
}

void CTqUIMenuMacNative::hideApp(QWidget* pWindow)
{
    if (pWindow)
        pWindow->hide();
}

void CTqUIMenuMacNative::styleFullscreen(QWidget* /*pWindow*/)
{
}
