#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqUIToolbarItem;

// An ordered list of toolbar items: a group's or a workspace's toolbars, or
// the buttons of one toolbar. Not owning, as seen from here.
class TQ_EXPORT CTqUIToolbarItemCollection
{
public:
    virtual ~CTqUIToolbarItemCollection();

    virtual int GetCount() const = 0;
    // Null for an index out of range.
    virtual CTqUIToolbarItem* GetItem(int index) const = 0;
    // The toolbar whose alias list holds the alias (letter case ignored),
    // or null.
    virtual CTqUIToolbarItem* FindByAliases(const CTqString& alias) const = 0;
};
