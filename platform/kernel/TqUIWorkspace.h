#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqUIDockableWindow;
class CTqUIToolbarItemCollection;

// A workspace of the customisation: the toolbars and dockable windows it
// shows.
class TQ_EXPORT CTqUIWorkspace
{
public:
    virtual ~CTqUIWorkspace();

    virtual CTqString GetName() const = 0;
    virtual CTqUIToolbarItemCollection* GetToolbars() const = 0;
    virtual int GetDockableWindowCount() const = 0;
    // Null for an index out of range.
    virtual CTqUIDockableWindow* GetDockableWindow(int index) const = 0;
};
