#pragma once

class CTqStatusBar;
class QWidget;

// The program's main window as the kernel and the maker's libraries see it.
// The shell implements it; the services hub hands it out (GetMainFrame).
class CTqMainFrame
{
public:
    virtual ~CTqMainFrame();

    // The window's status bar, or null while it has none.
    virtual CTqStatusBar* GetStatusBar() = 0;
    // The window as a Qt widget, for parenting dialogs.
    virtual QWidget* GetQWidget() = 0;
};

// The program's main window as the main window registers itself; null
// before it is built and after it is gone (it turns null by itself when the
// window is destroyed without unregistering). Subsystems below the main
// window post their notices to it here, not through the window's class.
QWidget* GetTqMainWindow();
void SetTqMainWindow(QWidget* pWindow);
