#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>
#include <kernel/TqUIGroup.h>

#include "TqUIItemDefinitionImpl.h"

#include <memory>
#include <vector>

class CTqUIMenuItemImpl;
class CTqUIToolbarItemCollectionImpl;
class CTqUIToolbarItemImpl;

// One customisation group: its name and id, and the menus, toolbars and
// command definitions it owns.
// TODO(customization): the group's file and its other item collections;
// until the loader exists a group holds what is added.
class TQ_EXPORT CTqUIGroupImpl : public CTqUIGroup
{
public:
    // The id begins the object names of the group's toolbars; without one
    // it is the name.
    explicit CTqUIGroupImpl(const CTqString& name, const CTqString& id = CTqString());
    ~CTqUIGroupImpl() override;

    CTqString GetName() const override { return m_name; }
    CTqString GetId() const override { return m_id; }
    CTqUIToolbarItemCollection* GetToolbars() const override;
    CTqUIToolbarItemCollectionImpl* GetToolbarsImpl() const { return m_pToolbars.get(); }
    // Takes the toolbar into the group; returns it.
    CTqUIToolbarItemImpl* AddToolbar(std::unique_ptr<CTqUIToolbarItemImpl> pToolbar);
    // The toolbar a flyout id names within this group: "GROUP.alias" by
    // the alias after the first ".", then by that part as a UID; any other
    // id as a whole UID. Null when the group has none.
    CTqUIToolbarItemImpl* FindFlyoutToolbar(const CTqString& flyoutId) const;

    // Takes the command definition into the group; returns it.
    CTqUIItemDefinitionImpl* AddDefinition(std::unique_ptr<CTqUIItemDefinitionImpl> pDefinition);
    // The definition with exactly that id, or null.
    CTqUIItemDefinitionImpl* FindDefinition(const CTqString& id) const override;

    // Takes the menu into the group; returns it.
    CTqUIMenuItemImpl* AddMenuItem(std::unique_ptr<CTqUIMenuItemImpl> pItem);

    // The group's menu with that alias, named plain ("POP1") or qualified
    // by the group's name ("GROUP.POP1"), letter case ignored; null when
    // the group has none.
    CTqUIMenuItemImpl* ResolveAlias(const CTqString& alias) const;

private:
    CTqString m_name;
    CTqString m_id;
    std::vector<std::unique_ptr<CTqUIMenuItemImpl>> m_menuItems;
    std::unique_ptr<CTqUIToolbarItemCollectionImpl> m_pToolbars;
    std::vector<std::unique_ptr<CTqUIItemDefinitionImpl>> m_definitions;
};
