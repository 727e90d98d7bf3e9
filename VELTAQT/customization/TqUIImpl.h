#pragma once

#include <kit/TqExport.h>

#include "TqUIGroupImpl.h"

#include <kernel/TqString.h>
#include <kernel/TqUI.h>

#include <QStringList>

#include <memory>
#include <vector>

class CTqMainWindowLayout;
class CTqSettings;
class CTqUIMenuItem;
class QWidget;

// The user-interface manager as the profiles reach it: workspaces, the
// customisation's stored state and the rebuild of menus, toolbars and docks.
// Until the customisation is loaded it knows no workspace and keeps no state,
// so loading and saving a profile leave the screen alone; a full rebuild
// request is still posted to the main window when there is one.
// TODO(customization): load the customisation and its workspaces.
class TQ_EXPORT CTqUIImpl : public CTqUI
{
public:
    // The three lines every XML file of the program begins with, as
    // comments: each a blank, a translated sentence and a blank.
    static QStringList GetXMLWarning();

    // The settings group that keeps the main window's layout and the
    // names of its parts, indexed by ProfileName. "savedpi" marks a
    // profile whose dock sizes already allow for the display scale.
    enum ProfileName
    {
        kWindowGroup,
        kLayoutKey,
        kDockWidgetsKey,
        kGeometryKey,
        kToolBarsKey,
        kSaveDpiKey,
        kProfileNameCount,
    };
    static const char* const s_ProfileNames[kProfileNameCount];

    CTqUIImpl();
    ~CTqUIImpl() override;

    // The current profile's toolbar icon size, large or small as its
    // display preferences choose; -1 while no profile is current.
    int GetToolbarIconSize() const override;

    // The stored main-window layout of a state: 0 without drawings, 1 with
    // them, any other the state in force (with drawings unless the screen
    // shows the state without).
    CTqMainWindowLayout* GetMainWindowLayout(int state) const;
    int GetLayoutState() const { return m_layoutState; }
    // TODO(user-interface manager): switched when the last drawing closes
    // and the first opens; set by hand until then.
    void SetLayoutState(int state) { m_layoutState = state; }

    bool HasWorkspace(const CTqString& name) const override;
    bool HasCurrentWorkspace() const override;
    CTqString GetCurrentWorkspaceName() const override;
    void ResetWorkspace(const CTqString& name) override;

    void Load(CTqSettings* pSettings) override;
    void Save(CTqSettings* pSettings) override;
    void LoadToolBarLayout(CTqSettings* pSettings, const CTqString& menuFile) override;
    void SaveToolBarLayout(CTqSettings* pSettings, const CTqString& menuFile) override;
    void RestoreState() override;
    void SaveState(CTqSettings* pSettings) override;
    // The layout in force takes the toolbars' placements from the current
    // workspace, forgetting the recorded ones, and forgets the docks'.
    void TakeLayoutFromWorkspace() override;

    void Update(bool bFull) override;
    void SetCleanScreenState(bool bOn) override;
    // The widget gets one fixed function-key shortcut for each key whose
    // fixed shortcut the main window has, except where the widget already
    // holds a shortcut object of the key's name.
    // TODO(UI manager): first the customisation's shortcut keys.
    void CreateShortcutsForWidget(QWidget* pWidget) override;

    // One CTqKeywordAction per option of the active drawing's prompt, from
    // its input engine's keywords: the local name as the caption, the
    // global name as the answer.
    // TODO(menus on screen): the keyword actions of the customisation.
    bool AddKeywords(QList<QAction*>& actions, bool bForToolbar) override;

    bool IsFullRebuildPending() const { return m_bFullRebuild; }
    bool IsCleanScreen() const { return m_bCleanScreen; }

    // Only section 0, the cursor menu, binds anything: other sections
    // answer null and ignore a binding.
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
    std::vector<CTqUIGroup*> GetUIGroups() const override;

    // The main customisation file's group is the first one added.
    CTqUIGroup* GetBaseGroup() const override;
    CTqUIGroup* GetStartUpGroup() const override { return m_pStartUpGroup; }
    CTqUIWorkspace* GetStartUpWorkspace() const override { return m_pStartUpWorkspace; }
    CTqUIWorkspace* GetCurrentWorkspace() const override { return m_pCurrentWorkspace; }
    // TODO(customization): chosen by the loaded files and the profile;
    // until then set by hand. Not owned.
    void SetStartUp(CTqUIGroup* pGroup, CTqUIWorkspace* pWorkspace);
    void SetCurrentWorkspace(CTqUIWorkspace* pWorkspace) { m_pCurrentWorkspace = pWorkspace; }

private:
    std::unique_ptr<CTqMainWindowLayout> m_pLayoutWithDocuments;   // made first
    std::unique_ptr<CTqMainWindowLayout> m_pLayoutNoDocument;
    int m_layoutState = 1;
    bool m_bFullRebuild = false;
    bool m_bCleanScreen = false;
    CTqUIMenuItem* m_pCursorMenu = nullptr;     // section 0's; a group's item
    std::vector<std::unique_ptr<CTqUIGroupImpl>> m_groups;
    CTqUIGroup* m_pStartUpGroup = nullptr;
    CTqUIWorkspace* m_pStartUpWorkspace = nullptr;
    CTqUIWorkspace* m_pCurrentWorkspace = nullptr;
};

// The registered user-interface manager, or null before it exists (and in
// headless tests that register none). Not owned. Setting it also registers
// it with the kernel (SetTqUI), where the subsystems below reach it; it
// leaves both when it is destroyed.
TQ_EXPORT CTqUIImpl* GetTqUIImpl();
TQ_EXPORT void SetTqUIImpl(CTqUIImpl* pUI);
