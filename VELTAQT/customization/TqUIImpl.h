#pragma once

#include "TqUIGroupImpl.h"

#include <kernel/TqString.h>
#include <kernel/TqUI.h>

#include <QStringList>

#include <memory>
#include <vector>

class CTqSettingsImpl;
class CTqUIMenuItem;
class QWidget;

// The user-interface manager as the profiles reach it: workspaces, the
// customisation's stored state and the rebuild of menus, toolbars and docks.
// Until the customisation is loaded it knows no workspace and keeps no state,
// so loading and saving a profile leave the screen alone; a full rebuild
// request is still posted to the main window when there is one.
// TODO(customization): load the customisation and its workspaces.
class CTqUIImpl : public CTqUI
{
public:
    // The custom event that makes the main window rebuild its user interface.
    static constexpr int kRebuildEvent = 1285;

    // The three lines every XML file of the program begins with, as
    // comments: each a blank, a translated sentence and a blank.
    static QStringList GetXMLWarning();

    ~CTqUIImpl() override;

    virtual bool HasWorkspace(const CTqString& name) const;
    virtual bool HasCurrentWorkspace() const;
    virtual CTqString GetCurrentWorkspaceName() const;
    // Makes the named workspace current and rebuilds the screen from it.
    virtual void ResetWorkspace(const CTqString& name);

    // The customisation's part of a profile's settings.
    virtual void Load(CTqSettingsImpl* pSettings);
    virtual void Save(CTqSettingsImpl* pSettings);
    virtual void LoadToolBarLayout(CTqSettingsImpl* pSettings, const CTqString& menuFile);
    virtual void SaveToolBarLayout(CTqSettingsImpl* pSettings, const CTqString& menuFile);
    virtual void RestoreState();
    virtual void SaveState(CTqSettingsImpl* pSettings);

    // Asks the main window to rebuild later (event kRebuildEvent posted, one
    // pending at most); full also reloads the customisation files.
    virtual void Update(bool bFull);
    virtual void SetCleanScreenState(bool bOn);
    // Gives pWidget the customisation's keyboard shortcuts, so they work
    // while it has the focus.
    // TODO(UI manager): the shortcuts come from the loaded customisation;
    // until it is loaded there are none to give.
    void CreateShortcutsForWidget(QWidget* pWidget) override;

    bool IsFullRebuildPending() const { return m_bFullRebuild; }
    bool IsCleanScreen() const { return m_bCleanScreen; }

    // The menu bound to a menu section ("$P0=" in a menu macro). Only
    // section 0, the cursor menu, binds anything: other sections answer
    // null and ignore a binding. The item is the customisation's (not
    // owned); null unbinds.
    CTqUIMenuItem* GetMenuSectionItem(int section) const override;
    void SetMenuSectionItem(int section, CTqUIMenuItem* pItem) override;
    // Searches the groups of GetGroups in their order.
    CTqUIMenuItem* FindMenuByAlias(const CTqString& alias) const override;
    void PopupMenu(CTqUIMenuItem* pItem, QWidget* pParent, const QPoint& position) override;

    // The customisation groups, in the order they are searched.
    // TODO(customization): the groups of the loaded customisation files;
    // until the loader exists they are the ones added here.
    const std::vector<std::unique_ptr<CTqUIGroupImpl>>& GetGroups() const { return m_groups; }
    CTqUIGroupImpl* AddGroup(std::unique_ptr<CTqUIGroupImpl> pGroup);

private:
    bool m_bFullRebuild = false;
    bool m_bCleanScreen = false;
    CTqUIMenuItem* m_pCursorMenu = nullptr;     // section 0's; a group's item
    std::vector<std::unique_ptr<CTqUIGroupImpl>> m_groups;
};

// The registered user-interface manager, or null before it exists (and in
// headless tests that register none). Not owned. Setting it also registers
// it with the kernel (SetTqUI), where the subsystems below reach it; it
// leaves both when it is destroyed.
CTqUIImpl* GetTqUIImpl();
void SetTqUIImpl(CTqUIImpl* pUI);
