#pragma once

#include "TqString.h"

class CTqUIMenuItem;
class QPoint;
class QWidget;

// The user-interface manager as the subsystems below the customisation
// reach it: the customisation's keyboard shortcuts and the menus that menu
// macros bind and show. The customisation implements it and registers it
// with SetTqUI.
class CTqUI
{
public:
    virtual ~CTqUI();

    // Gives pWidget the customisation's keyboard shortcuts, so they work
    // while it has the focus.
    virtual void CreateShortcutsForWidget(QWidget* pWidget) = 0;

    // The menu bound to a menu section ("$P0=" in a menu macro), or null.
    // The item is the customisation's (not owned); null unbinds.
    virtual CTqUIMenuItem* GetMenuSectionItem(int section) const = 0;
    virtual void SetMenuSectionItem(int section, CTqUIMenuItem* pItem) = 0;
    // The menu the first customisation group (in search order) that knows
    // the alias resolves it to; null when none does.
    virtual CTqUIMenuItem* FindMenuByAlias(const CTqString& alias) const = 0;
    // Pops pItem's menu up at position (global coordinates) over pParent;
    // nothing for an item that is not one of the customisation's menus.
    virtual void PopupMenu(CTqUIMenuItem* pItem, QWidget* pParent, const QPoint& position) = 0;
};

// The registered user-interface manager, or null before it exists (and in
// headless runs and tests that register none). Not owned.
CTqUI* GetTqUI();
void SetTqUI(CTqUI* pUI);
