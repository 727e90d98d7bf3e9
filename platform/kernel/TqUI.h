#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QList>

#include <vector>

class CTqHitTestInfoImpl;
class CTqSettings;
class CTqUIGroup;
class CTqUIMenuItem;
class CTqUIReactor;
class CTqUIToolbarItem;
class CTqUIWorkspace;
class QAction;
class QPoint;
class QToolBar;
class QWidget;

// The user-interface manager as the subsystems below the customisation
// reach it: workspaces, the customisation's part of a profile's settings
// and the rebuild of menus, toolbars and docks. The customisation
// implements it and registers it with SetTqUI.
class TQ_EXPORT CTqUI
{
public:
    // The custom event that makes the main window rebuild its user interface.
    static constexpr int kRebuildEvent = 1285;

    virtual ~CTqUI();

    // The edge in pixels of a toolbar button's icon (width = height), from
    // the current profile's display preferences; -1 without a current
    // profile, and the style's own size then applies.
    virtual int GetToolbarIconSize() const { return -1; }

    // The customisation groups in their order; none for a manager that
    // has loaded none.
    virtual std::vector<CTqUIGroup*> GetUIGroups() const { return {}; }
    // The group of that name (exact comparison), or null.
    virtual CTqUIGroup* GetGroup(const CTqString& name) const;
    // The group of the main customisation file, or null.
    virtual CTqUIGroup* GetBaseGroup() const { return nullptr; }
    // The group and workspace the program starts with when no drawing is
    // open, or null.
    virtual CTqUIGroup* GetStartUpGroup() const { return nullptr; }
    virtual CTqUIWorkspace* GetStartUpWorkspace() const { return nullptr; }
    // The workspace on screen, or null before the customisation is loaded.
    virtual CTqUIWorkspace* GetCurrentWorkspace() const { return nullptr; }

    // Observers, told in registration order; not owned.
    void AddReactor(CTqUIReactor* pReactor);
    void RemoveReactor(CTqUIReactor* pReactor);
    // A toolbar was shown or hidden.
    void Fire_OnToolbarVisibilityChnaged(CTqUIToolbarItem* pItem, bool bVisible);
    // The Qt toolbar of a customisation toolbar was made.
    void Fire_OnToolbarWidgetCreated(CTqUIToolbarItem* pItem, QToolBar* pToolBar);

    virtual bool HasWorkspace(const CTqString& name) const = 0;
    virtual bool HasCurrentWorkspace() const = 0;
    virtual CTqString GetCurrentWorkspaceName() const = 0;
    // Makes the named workspace current and rebuilds the screen from it.
    virtual void ResetWorkspace(const CTqString& name) = 0;

    // The customisation's part of a profile's settings.
    virtual void Load(CTqSettings* pSettings) = 0;
    virtual void Save(CTqSettings* pSettings) = 0;
    virtual void LoadToolBarLayout(CTqSettings* pSettings, const CTqString& menuFile) = 0;
    virtual void SaveToolBarLayout(CTqSettings* pSettings, const CTqString& menuFile) = 0;
    virtual void RestoreState() = 0;
    virtual void SaveState(CTqSettings* pSettings) = 0;
    // The main window's layout takes the current workspace's toolbars, put
    // on screen at once, and its docks, each put in place when it is made.
    virtual void TakeLayoutFromWorkspace() = 0;

    // Asks the main window to rebuild later (event kRebuildEvent posted, one
    // pending at most); full also reloads the customisation files.
    virtual void Update(bool bFull) = 0;
    virtual void SetCleanScreenState(bool bOn) = 0;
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
    // Model or paper space became current: the view-tiles item of the
    // toolbars follows.
    // TODO(view tiles toolbar): the item; nothing shows it yet.
    virtual void SwitchViewTilesItemToolbar() {}
    // A drawing frame changed its state or became active: the list of
    // windows the desktop shows for the program follows.
    // TODO(menus on screen): the list; nothing shows it yet.
    virtual void UpdateDockMenu() {}

    // The mouse in the drawing view, for the customisation's mouse-button
    // actions. button: 2 right, 3 middle; modifiers: 0 none, 1 Shift, 2
    // Ctrl, 3 both. True when an action ran. A manager with no mouse
    // customisation runs none.
    virtual bool ProcessMouseClick(int button, int modifiers);
    // The double-click action of the entity under the cursor (the hit-test
    // state of the click); true when one ran.
    virtual bool ProcessDoubleClick(const CTqHitTestInfoImpl& hitTest);
    // Shows the shortcut menu of the current state at the cursor; false when
    // nothing was shown.
    virtual bool DisplayContextMenu();
    // Appends one action per option (keyword) of the prompt the active
    // drawing asks now: triggered, it answers the prompt with it. The
    // caller owns the actions; bForToolbar: they are for the options bar.
    // True when any were appended; false without an active drawing or
    // options, and for a manager that makes none.
    virtual bool AddKeywords(QList<QAction*>& actions, bool bForToolbar);
    // Lets queued user events through while a long regeneration runs: input,
    // paints, timers and posted events by the four switches.
    virtual void CheckEvents(bool bInput, bool bPaint, bool bTimers, bool bPosted);

private:
    std::vector<CTqUIReactor*> m_reactors;
};

// The registered user-interface manager, or null before it exists (and in
// headless runs and tests that register none). Not owned.
TQ_EXPORT CTqUI* GetTqUI();
TQ_EXPORT void SetTqUI(CTqUI* pUI);
