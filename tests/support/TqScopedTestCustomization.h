#pragma once

#include <kernel/TqString.h>
#include <kernel/TqUIToolbarItem.h>

#include <QIcon>
#include <QStringList>

#include <memory>
#include <vector>

class CTqUI;
class CTqUIGroup;
class CTqUIImpl;
class CTqUIWorkspace;
class CTqUIWorkspaceImpl;

// A hand-made customisation for the scope of a test: a user-interface
// manager, registered while it lives, whose groups, toolbars, buttons and
// workspaces the test adds. Everything comes back as the kernel's
// interfaces; the manager owns it all.
class TqScopedTestCustomization
{
public:
    TqScopedTestCustomization();
    ~TqScopedTestCustomization();
    TqScopedTestCustomization(const TqScopedTestCustomization&) = delete;
    TqScopedTestCustomization& operator=(const TqScopedTestCustomization&) = delete;

    CTqUI* UI() const;
    CTqUIImpl* UIImpl() const { return m_pUI.get(); }

    // A group; its id is the name unless one is given. The first group is
    // the base group.
    CTqUIGroup* AddGroup(const CTqString& name, const CTqString& id = CTqString());
    // A toolbar of the group, docked by orientation (1, 2, 4, 8, or 16
    // floating) at the dock row and column.
    CTqUIToolbarItem* AddToolbar(CTqUIGroup* pGroup, const CTqString& uid, const CTqString& name,
                                 int orientation = CTqUIToolbarItem::kTop, int row = 0,
                                 int column = 0);
    // A button running a command definition of the toolbar's group (made
    // with the id when the group has none): the definition's name is the
    // button's, its macro is sent when the button is used.
    CTqUIToolbarItem* AddButton(CTqUIToolbarItem* pToolbar, const CTqString& name,
                                const CTqString& commandId, const CTqString& macro = CTqString());
    CTqUIToolbarItem* AddSeparator(CTqUIToolbarItem* pToolbar);
    // A control entry whose definition makes a combo box.
    CTqUIToolbarItem* AddControl(CTqUIToolbarItem* pToolbar, const CTqString& name,
                                 const CTqString& commandId);
    // A flyout entry opening the toolbar the id names.
    CTqUIToolbarItem* AddFlyout(CTqUIToolbarItem* pToolbar, const CTqString& flyoutId);
    // An entry without definition (nothing to run).
    CTqUIToolbarItem* AddBareButton(CTqUIToolbarItem* pToolbar, const CTqString& name);

    void SetAliases(CTqUIToolbarItem* pToolbar, const QStringList& aliases);
    void SetObsolete(CTqUIToolbarItem* pItem, bool bObsolete);
    void SetRuntime(CTqUIToolbarItem* pItem, bool bRuntime);
    void SetMovable(CTqUIToolbarItem* pToolbar, bool bMovable);
    void SetDefaultLocation(CTqUIToolbarItem* pToolbar, int x, int y);
    // The icon of a button's command definition, in both themes.
    void SetIcon(CTqUIToolbarItem* pButton, const QIcon& icon);

    CTqUIWorkspace* AddWorkspace(const CTqString& name);
    // The workspace's entry for a toolbar of a group, with its own
    // placement.
    CTqUIToolbarItem* AddWorkspaceToolbar(CTqUIWorkspace* pWorkspace, CTqUIToolbarItem* pToolbar,
                                          int orientation, int row, int column);
    void AddDockableWindow(CTqUIWorkspace* pWorkspace, const CTqString& objectName, bool bShow);
    void SetCurrentWorkspace(CTqUIWorkspace* pWorkspace);
    void SetStartUp(CTqUIGroup* pGroup, CTqUIWorkspace* pWorkspace);
    // A command definition of the group that no toolbar shows, with that
    // icon in both themes.
    void AddDefinition(CTqUIGroup* pGroup, const CTqString& commandId, const QIcon& icon);

private:
    std::unique_ptr<CTqUIImpl> m_pUI;
    std::vector<std::unique_ptr<CTqUIWorkspaceImpl>> m_workspaces;
};
