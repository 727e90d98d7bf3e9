#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqUIItemDefinition;
class CTqUIToolbarItemCollection;

// One customisation group (one customisation file) as the subsystems
// below the customisation see it.
class TQ_EXPORT CTqUIGroup
{
public:
    virtual ~CTqUIGroup();

    // The identifier that begins its toolbars' object names.
    virtual CTqString GetId() const = 0;
    virtual CTqString GetName() const = 0;
    virtual CTqUIToolbarItemCollection* GetToolbars() const = 0;
    // The group's command definition with exactly that id (such as
    // "ID_LAYER"), or null; palettes take their pictures from it.
    virtual CTqUIItemDefinition* FindDefinition(const CTqString& id) const = 0;
};
