#pragma once

#include <QString>

class QIcon;

// The shell's icon cache. The reference stays valid as long as the cache
// that handed it out.
class CTqIconHandler
{
public:
    virtual ~CTqIconHandler();

    // The icon of that name at that size; resource: look in the program's
    // Qt resources rather than the file system.
    virtual QIcon& GetIcon(const QString& name, int size, bool resource) = 0;
};

// The registered cache, or null before main registers it.
void SetTqIconHandler(CTqIconHandler* pHandler);
CTqIconHandler* GetTqIconHandler();
