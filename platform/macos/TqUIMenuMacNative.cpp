#include "TqUIMenuMacNative.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace {

// The program's main window: the first main window among the top-level
// widgets; null when there is none.
QMainWindow* mainWindow()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = qobject_cast<QMainWindow*>(pWidget))
            return pWindow;
    }
    return nullptr;
}

} // namespace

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

void CTqUIMenuMacNative::setMenuShadow(QMenu* pMenu)
{
    m_pMenuShadow = pMenu;
}

void CTqUIMenuMacNative::hideMenuShadow(bool bHide)
{
    // The menu's own action is its item in every bar that holds it.
    if (m_pMenuShadow)
        m_pMenuShadow->menuAction()->setVisible(!bHide);
}

bool CTqUIMenuMacNative::isMacMenuVisible() const
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void CTqUIMenuMacNative::fullscreen(QWidget& window, bool bOn)
{
    if (window.isFullScreen() == bOn)
        return;
    if (bOn)
        window.showFullScreen();
    else
        window.showNormal();
}

void CTqUIMenuMacNative::fullscreen(QMainWindow* pWindow, bool bOn)
{
    if (pWindow)
        fullscreen(static_cast<QWidget&>(*pWindow), bOn);
}

bool CTqUIMenuMacNative::IsAppleInterfaceStyleDark()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QMenu* CTqUIMenuMacNative::helpMenu() const
{
    return m_pHelpMenu;
}

void CTqUIMenuMacNative::setHelpMenu(const QString& title)
{
    const QString lower = title.toLower();
    if (lower == QLatin1String("help") || lower == QLatin1String("&help"))
        return;
    if (m_pHelpMenu)
        return;
    QMainWindow* pWindow = mainWindow();
    // menuBar() would make a bar for a window without one.
    QMenuBar* pBar = pWindow ? qobject_cast<QMenuBar*>(pWindow->menuWidget()) : nullptr;
    if (!pBar)
        return;
    for (QAction* pAction : pBar->actions()) {
        QMenu* pMenu = pAction->menu();
        if (pMenu && pMenu->title() == title) {
            m_pHelpMenu = pMenu;
            return;
        }
    }
}
