#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <vector>

// The list of recently used drawings, most recent first, as the menus, the
// recent-file context menu and the start page see it. The shell's fixed
// profile implements it; whether a file is pinned lives in CTqPinnedFiles.
class TQ_EXPORT CTqRecentFiles
{
public:
    virtual ~CTqRecentFiles();

    // Empties the list and forgets every pinned flag.
    virtual void Clear() = 0;
    // Puts an existing file at the front; a path with no file changes nothing.
    virtual void Add(const CTqString& path) = 0;
    // Removes every occurrence of the path and its pinned flag.
    virtual void Remove(const CTqString& path) = 0;
    virtual std::vector<CTqString> GetFileNames() = 0;
};
