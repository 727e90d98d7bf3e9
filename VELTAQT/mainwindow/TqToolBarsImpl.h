#pragma once

#include <kit/TqExport.h>

#include <kernel/TqMainFrame.h>
#include <kernel/TqString.h>

#include <vector>

class CTqToolBarImpl;
class CTqToolBarWidget;
class CTqUIGroup;
class CTqUIToolbarItem;
class CTqUIToolbarItemCollection;

// The main window's toolbars: one wrapper per customisation toolbar, in the
// order they registered. The set finds them by object name (letter case
// ignored, the first wins), shows and hides them, and records their
// placements into a stored window layout and brings them back. It deletes
// the wrappers still listed when it goes.
class TQ_EXPORT CTqToolBarsImpl : public CTqMainFrame::CTqToolBars
{
public:
    CTqToolBarsImpl() = default;
    ~CTqToolBarsImpl() override;
    CTqToolBarsImpl(const CTqToolBarsImpl&) = delete;
    CTqToolBarsImpl& operator=(const CTqToolBarsImpl&) = delete;

    CTqToolBarImpl* Find(const CTqString& name) const;
    const std::vector<CTqToolBarImpl*>& ToolBars() const { return m_toolBars; }
    // The group's id, "_" and the item's UID.
    static CTqString GetObjectName(CTqUIGroup* pGroup, CTqUIToolbarItem* pItem);
    // The current profile's top-level document mode: its toolbars float.
    static bool IsTopLevelMode();

    // CTqMainFrame::CTqToolBars
    bool IsVisible(CTqUIToolbarItem* pItem) override;
    void SetVisible(CTqUIToolbarItem* pItem, bool bVisible) override;
    void SetVisible(CTqUIToolbarItemCollection* pItems, bool bVisible) override;
    void SaveState(CTqUIToolbarItem* pItem) override;
    void RestoreState(int slot, int mode) override;
    void RecordState(bool bFromWorkspace, int slot, bool bClear) override;
    CTqUIToolbarItem* FindItem(const CTqString& objectName) const override;
    void SetDisabled(bool bDisabled) override;
    void OnEnteredMatrix(CTqUIToolbarItem* pItem) override;
    void OnLeftMatrix(CTqUIToolbarItem* pItem) override;

    // Shows or hides one toolbar (its wrapper made when there is none);
    // mode goes on to the wrapper's widget.
    void SetVisibleImpl(CTqUIToolbarItem* pItem, bool bVisible, int mode);
    // Shows or hides the toolbars in list order; slot names the layout
    // that holds their stored placements.
    static void SetVisibleImpl(const std::vector<CTqToolBarImpl*>& toolBars, bool bVisible,
                               int mode, int slot);
    // Records the placements into the slot's layout: from the window's
    // toolbars, and with fromWorkspace merged into the current workspace's.
    // pClosing: the toolbar about to close, recorded as hidden.
    static void SaveState(bool bFromWorkspace, int slot, bool bClear, CTqToolBarWidget* pClosing);

    // Wrappers register and unregister themselves.
    void OnToolBarCreated(CTqToolBarImpl* pToolBar);
    void OnToolBarDestroyed(CTqToolBarImpl* pToolBar);
    // Hides the toolbar and forgets its wrapper.
    void Destroy(CTqUIToolbarItem* pItem);

private:
    // The wrapper of the item's object name, made when there is none.
    CTqToolBarImpl* TakeOrCreate(CTqUIToolbarItem* pItem);

    std::vector<CTqToolBarImpl*> m_toolBars;
};

// The main window's toolbar set; null without a main window.
TQ_EXPORT CTqToolBarsImpl* tqToolBarsImpl();
