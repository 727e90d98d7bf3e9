#pragma once

#include <kernel/TqMainFrame.h>

// The main window's toolbars as the kernel switches them on and off.
// TODO(toolbars): the toolbars of the user-interface customisation; until
// they exist the set holds none, so none is visible and switching one on
// or off changes nothing.
class CTqToolBarsImpl : public CTqMainFrame::CTqToolBars
{
public:
    bool IsVisible(CTqUIToolbarItem* /*pItem*/) override { return false; }
    void SetVisible(CTqUIToolbarItem* /*pItem*/, bool /*bVisible*/) override {}
    void SetVisible(CTqUIToolbarItemCollection* /*pItems*/, bool /*bVisible*/) override {}
    void SaveState(CTqUIToolbarItem* /*pItem*/) override {}
    void RestoreState(int /*slot*/, int /*mode*/) override {}
    void RecordState(bool /*bFromWorkspace*/, int /*slot*/, bool /*bClear*/) override {}
    CTqUIToolbarItem* FindItem(const CTqString& /*objectName*/) const override { return nullptr; }
    void SetDisabled(bool /*bDisabled*/) override {}
};
