#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

// A dockable window as a workspace lists it.
class TQ_EXPORT CTqUIDockableWindow
{
public:
    virtual ~CTqUIDockableWindow();

    virtual CTqString GetObjectName() const = 0;
    // Whether the workspace shows it.
    virtual bool GetShow() const = 0;
};
