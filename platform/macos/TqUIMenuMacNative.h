#pragma once

#include <kit/TqExport.h>

class QWidget;

// Window services of the desktop the application menu and full screen
// need. A Linux desktop has no Dock and no application menu of its own, so
// only what has a meaning there is done.
class TQ_EXPORT CTqUIMenuMacNative
{
public:
    static CTqUIMenuMacNative* instance();

    // A hidden start: the window stays out of sight. There is no Dock icon
    // or global menu bar to take away besides.
    void hideApp(QWidget* pWindow);
    // Any top-level window may enter full screen on Linux; there is no
    // behaviour to set beforehand, so the window is left as it is.
    void styleFullscreen(QWidget* pWindow);

private:
    CTqUIMenuMacNative() = default;
};
