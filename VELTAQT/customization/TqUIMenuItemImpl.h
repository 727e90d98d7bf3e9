#pragma once

#include <kit/TqExport.h>

#include <kernel/TqUIMenuItem.h>

#include <vector>

// A menu of a customisation group: its title and the aliases a menu macro
// may name it by ("$P0=ALIAS").
// TODO(customization): the menu's entries, read from the group's file.
class TQ_EXPORT CTqUIMenuItemImpl : public CTqUIMenuItem
{
public:
    CTqUIMenuItemImpl(const CTqString& name, std::vector<CTqString> aliases);

    CTqString GetName() const override { return m_name; }
    const std::vector<CTqString>& GetAliases() const { return m_aliases; }
    // Whether alias is one of the menu's aliases, letter case ignored.
    bool HasAlias(const CTqString& alias) const;

private:
    CTqString m_name;
    std::vector<CTqString> m_aliases;
};
