#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class QIcon;

// The shell's icon cache. The reference stays valid as long as the cache
// that handed it out.
class TQ_EXPORT CTqIconHandler
{
public:
    virtual ~CTqIconHandler();

    // The icon of that name at that size in pixels; resourceFile, when not
    // empty, is the compiled Qt resource file the icon may live in.
    virtual QIcon& GetIcon(const CTqString& name, int size, const CTqString& resourceFile) = 0;
};

// The registered cache, or null before main registers it.
TQ_EXPORT void SetTqIconHandler(CTqIconHandler* pHandler);
TQ_EXPORT CTqIconHandler* GetTqIconHandler();
