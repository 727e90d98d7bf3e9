#pragma once

#include <kit/TqExport.h>

#include <kernel/TqMenu.h>

#include <QPoint>
#include <QString>

#include <vector>

class CTqUIMenuItemImpl;

// The Qt menu that shows one customisation menu, filled when it is shown.
// Until the user-interface manager builds menus it shows nothing: a pop-up
// is written down (which menu, where) for the program and its tests to
// read, and the menu closes at once.
// TODO(UI manager): fill the menu from its item and show it.
class TQ_EXPORT CTqMenuImpl : public CTqMenu
{
    Q_OBJECT
public:
    CTqMenuImpl(CTqUIMenuItemImpl* pItem, QWidget* pParent, bool bMacShadow);

    CTqUIMenuItemImpl* GetMenuItem() const { return m_pItem; }

    // Pops the menu up at pos (global coordinates).
    void Popup(const QPoint& pos);

    struct PoppedUp
    {
        QString name;       // the menu item's name
        QPoint pos;
    };
    // Every pop-up since the last clear, oldest first.
    static const std::vector<PoppedUp>& GetPoppedUp();
    static void ClearPoppedUp();

private:
    CTqUIMenuItemImpl* m_pItem;    // the customisation's; not owned
};
