#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <memory>
#include <vector>

class CTqUIMenuItemImpl;

// One customisation group: its name and the menus it owns.
// TODO(customization): the group's file, command definitions and other
// item collections; until the loader exists a group holds what is added.
class TQ_EXPORT CTqUIGroupImpl
{
public:
    explicit CTqUIGroupImpl(const CTqString& name);
    virtual ~CTqUIGroupImpl();

    CTqString GetName() const { return m_name; }
    // Takes the menu into the group; returns it.
    CTqUIMenuItemImpl* AddMenuItem(std::unique_ptr<CTqUIMenuItemImpl> pItem);

    // The group's menu with that alias, named plain ("POP1") or qualified
    // by the group's name ("GROUP.POP1"), letter case ignored; null when
    // the group has none.
    CTqUIMenuItemImpl* ResolveAlias(const CTqString& alias) const;

private:
    CTqString m_name;
    std::vector<std::unique_ptr<CTqUIMenuItemImpl>> m_menuItems;
};
