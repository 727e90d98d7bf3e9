#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <QtGlobal>

// What the running system and process tell about themselves, for the
// application-wide variables that show them. The names are the maker's; on
// Linux each gives its nearest meaning.
class TQ_EXPORT CTqEnvironmentUnix
{
public:
    // The running system's version text: its pretty product name and the
    // kernel's version, e.g. "Ubuntu 22.04.3 LTS (Linux 6.5.0-14-generic)".
    // Never empty: a system that names nothing gives at least its kernel.
    static CTqString getMacOSVersion();
};

// The resident memory of the process pid, in kilobytes (the "VmRSS" line of
// /proc/<pid>/status); 0 when the process does not exist or the line cannot
// be read.
TQ_EXPORT qint64 GetAllocatedMemory(qint64 pid);
