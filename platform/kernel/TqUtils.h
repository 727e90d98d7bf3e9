#pragma once

#include "TqUtilsBase.h"

#include <QString>

// The program's folders as the kernel knows them. main registers the real
// ones once Qt knows them; tests point them at a fixture.
class CTqUtils : public CTqUtilsBase
{
public:
    // What SetApplicationDirPath stored, else Qt's application folder when an
    // application object exists, else empty.
    static QString applicationDirPath();
    // The same for the executable's path.
    static QString applicationFilePath();
    // What SetWorkingDirPath stored, else the process's current folder.
    static QString workingDirPath();
};

// An empty path forgets the stored one.
void SetApplicationDirPath(const QString& path);
void SetApplicationFilePath(const QString& path);
void SetWorkingDirPath(const QString& path);
