#pragma once

#include <kit/TqExport.h>

#include <QMenu>
#include <QObject>
#include <QPointer>

class QAction;
class QMenuBar;

// The About, Preferences and Quit actions that belong in the application
// menu. Linux has no application menu: they sit in a menu of the menu bar
// whose own item is hidden, so their shortcuts and roles still exist, and
// each turns into its command in the active drawing. Also keeps whether
// the menus are disabled, for whoever builds them.
class TQ_EXPORT CTqUIMenuMac : public QObject
{
    Q_OBJECT
public:
    enum enumLinkedAction { kQuit = 0, kAbout = 1, kPreferences = 2 };

    static CTqUIMenuMac* instance();
    ~CTqUIMenuMac() override;

    // Creates the shadow menu on the first call and adds it to the bar on
    // every call; a null bar changes nothing.
    void installMenuShadow(QMenuBar* pBar);
    QMenu* menuShadow() const { return m_pMenu; }
    QAction* getAction(enumLinkedAction action) const;   // null for any other value

    // Whether the application menu can be seen at all.
    bool isMacMenuVisible() const;

    void setBlockAppleMenuActions(bool bBlock);
    void setMenusDisabled(bool bDisabled) { m_bMenusDisabled = bDisabled; }
    bool areMenusDisabled() const { return m_bMenusDisabled; }

public slots:
    void triggerAbout();
    void triggerQuit();
    void triggerPreferences();

private:
    CTqUIMenuMac();

    // The menu belongs to the bar it was first installed in and goes with
    // it; the next installation makes a new one. The actions are ours.
    QPointer<QMenu> m_pMenu;
    QAction* m_pAbout;
    QAction* m_pPreferences;
    QAction* m_pQuit;
    bool m_bMenusDisabled = false;
};
