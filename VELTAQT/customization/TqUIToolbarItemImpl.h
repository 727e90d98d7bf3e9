#pragma once

#include <kit/TqExport.h>

#include <kernel/TqUIToolbarItem.h>

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class CTqUIGroupImpl;
class CTqUIItemDefinitionImpl;
class CTqUIToolbarItemCollectionImpl;

// A toolbar of a customisation group, or one entry of a toolbar.
// TODO(customization): read from the group's file, with the rest of a
// toolbar's stored values.
class TQ_EXPORT CTqUIToolbarItemImpl : public CTqUIToolbarItem
{
public:
    // A toolbar (kButton with children) or an entry of type kButton,
    // kControl or kFlyout.
    CTqUIToolbarItemImpl(const CTqString& uid, const CTqString& name, int type = kButton);
    ~CTqUIToolbarItemImpl() override;

    CTqString GetObjectName() const override;
    CTqString GetName() const override { return m_name; }
    CTqString GetUID() const override { return m_uid; }
    int GetType() const override { return m_type; }
    bool IsSeparator() const override { return m_bSeparator; }
    bool IsRuntime() const override { return m_bRuntime; }
    bool IsObsolete() const override { return m_bObsolete; }
    bool GetMovable() const override { return m_bMovable; }
    void SetOrientation(int orientation) override { m_orientation = orientation; }
    int GetOrientation() const { return m_orientation; }
    ToolBarData GetData() const override;
    CTqUIToolbarItemCollection* GetChildren() const override;
    CTqUIToolbarItemCollectionImpl* GetChildrenImpl() const { return m_pChildren.get(); }
    CTqUIItemDefinition* GetDefinition() const override;
    CTqString GetFlyoutID() const override { return m_flyoutId; }
    CTqUIGroup* GetGroup() const override;
    CTqUIGroupImpl* GetGroupImpl() const { return m_pGroup; }

    QAction* GetAction() const override;
    QWidget* GetControl() const override;
    void SetAction(QAction* pAction) override;
    void SetAction(QWidget* pControl) override;
    void destroy() override;

    bool IsInMatrixToolbar() const override { return m_bInMatrix; }
    // Into the matrix, the toolbar's free widget goes. Out of it, the
    // toolbar is no longer visible there, its entry goes from the main
    // window's matrix and its show action is unchecked unless a toolbar of
    // the window shows it.
    void SetInMatrixToolbar(bool bIn) override;
    // False without a main window or when the toolbar is not in the matrix;
    // otherwise takes it out when the matrix takes no toolbars, and true.
    bool ValidateMatrixToolbarVisibility();
    int GetMatrixToolbarIndex() const override { return m_matrixIndex; }
    void SetMatrixToolbarIndex(int index) override { m_matrixIndex = index; }
    bool IsVisibleInMatrixToolbar() const override { return m_bVisibleInMatrix; }
    void SetVisibleInMatrixToolbar(bool bVisible) override { m_bVisibleInMatrix = bVisible; }
    bool IsExpanded() const override { return m_bExpanded; }
    void SetExpanded(bool bExpanded) override { m_bExpanded = bExpanded; }

    // The names a flyout may give the toolbar by ("GROUP.alias").
    const std::vector<CTqString>& GetAliases() const { return m_aliases; }
    bool HasAlias(const CTqString& alias) const;

    // What the customisation file holds; tests fill it by hand.
    void SetGroup(CTqUIGroupImpl* pGroup);
    void SetDefinition(CTqUIItemDefinitionImpl* pDefinition) { m_pDefinition = pDefinition; }
    void SetSeparator(bool bSeparator) { m_bSeparator = bSeparator; }
    void SetRuntime(bool bRuntime) { m_bRuntime = bRuntime; }
    void SetObsolete(bool bObsolete) { m_bObsolete = bObsolete; }
    void SetMovable(bool bMovable) { m_bMovable = bMovable; }
    void SetFlyoutID(const CTqString& id) { m_flyoutId = id; }
    void SetAliases(std::vector<CTqString> aliases) { m_aliases = std::move(aliases); }
    void SetDefaultLocation(int x, int y);
    void SetDockRowColumn(int row, int column);
    // Adds an entry to the toolbar; returns it.
    CTqUIToolbarItemImpl* AddChild(std::unique_ptr<CTqUIToolbarItemImpl> pItem);

private:
    void destroy(std::vector<const CTqUIToolbarItemImpl*>& done);

    CTqString m_uid;
    CTqString m_name;
    int m_type;
    CTqUIGroupImpl* m_pGroup = nullptr;
    CTqUIItemDefinitionImpl* m_pDefinition = nullptr;   // the group's
    bool m_bSeparator = false;
    bool m_bRuntime = false;
    bool m_bObsolete = false;
    bool m_bMovable = true;
    int m_orientation = kTop;
    int m_x = 0;
    int m_y = 0;
    int m_dockRow = 0;
    int m_dockColumn = 0;
    CTqString m_flyoutId;
    std::vector<CTqString> m_aliases;
    bool m_bInMatrix = false;
    int m_matrixIndex = -1;
    bool m_bVisibleInMatrix = false;
    bool m_bExpanded = false;
    QPointer<QObject> m_pShower;   // an action, or a control's widget
    std::unique_ptr<CTqUIToolbarItemCollectionImpl> m_pChildren;
};
