#pragma once

#include <kit/TqExport.h>

#include <QPointer>

class QMainWindow;
class QMenu;
class QString;
class QWidget;

// Window services of the desktop the application menu and full screen
// need. A Linux desktop has no Dock and no application menu of its own, so
// only what has a meaning there is done: the menus live in the main window's
// menu bar, and the application menu's actions in a menu whose own item is
// hidden.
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

    // The menu that carries the application menu's actions; not ours, and
    // forgotten when it goes.
    void setMenuShadow(QMenu* pMenu);
    // Hides or shows the shadow menu's item in every bar it sits in; its
    // actions and their shortcuts work either way.
    void hideMenuShadow(bool bHide);
    // Whether the application menu can be seen: the application is the
    // active one (the menu bar sits in its windows, seen only then).
    bool isMacMenuVisible() const;

    // Puts the window into full screen or back; nothing when it already is
    // as asked.
    void fullscreen(QWidget& window, bool bOn);
    void fullscreen(QMainWindow* pWindow, bool bOn);
    // Whether the desktop shows dark colours: the application palette's
    // window colour is darker than the middle.
    static bool IsAppleInterfaceStyleDark();
    // No global menu bar takes room at the top of the screen.
    static int menuBarHeight() { return 0; }

    // Remembers the main window's menu titled so as the help menu, the first
    // time one is found; a title that reads "help" (any case, with or
    // without its mnemonic) is the desktop's own and changes nothing.
    void setHelpMenu(const QString& title);
    QMenu* helpMenu() const;

private:
    CTqUIMenuMacNative() = default;

    QPointer<QMenu> m_pMenuShadow;
    QPointer<QMenu> m_pHelpMenu;
};
