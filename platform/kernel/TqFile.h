#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QFile>

// The kernel's file: a QFile, and the test whether a file could be opened in
// a mode without opening it.
class TQ_EXPORT CTqFile : public QFile
{
public:
    using QFile::QFile;

    // Whether QFile::open(mode) would succeed for the name, told from the
    // file system without creating, emptying or opening anything. NotOpen
    // asks whether the file exists. A mode that writes can create a missing
    // file (unless ExistingOnly) where its folder takes new files; NewOnly
    // refuses a file that exists. A folder is never a file that opens.
    static bool access(const CTqString& name, QIODevice::OpenMode mode);
};
