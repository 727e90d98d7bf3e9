#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <vector>

// The operations of one row by its shape; the shell's class declares its
// overrides with the same macros (VIRTUAL empty, SPECIFIER override).
#define TQ_SYSTEM_FILES_DECLARE_List(NAME, VIRTUAL, SPECIFIER) \
    VIRTUAL std::vector<CTqString> Get##NAME() const SPECIFIER;   \
    VIRTUAL void Set##NAME(const std::vector<CTqString>& paths) SPECIFIER;
#define TQ_SYSTEM_FILES_DECLARE_Text(NAME, VIRTUAL, SPECIFIER) \
    VIRTUAL CTqString Get##NAME() const SPECIFIER;              \
    VIRTUAL void Set##NAME(const CTqString& value) SPECIFIER;
#define TQ_SYSTEM_FILES_DECLARE_TextGetOnly(NAME, VIRTUAL, SPECIFIER) \
    VIRTUAL CTqString Get##NAME() const SPECIFIER;
#define TQ_SYSTEM_FILES_DECLARE_Project(NAME, VIRTUAL, SPECIFIER)                    \
    VIRTUAL CTqString Get##NAME(const CTqString& projectName) const SPECIFIER;        \
    VIRTUAL void Set##NAME(const CTqString& projectName, const CTqString& path) SPECIFIER;

// The file locations and search paths of one profile, as the rest of the
// program asks for them. Folder getters give each folder with exactly one
// trailing separator (an empty folder stays empty); lists hold one folder per
// element. The operations come from the rows of TqSystemFilesTable.inc, in
// its order. The shell implements it; every profile owns one.
class TQ_EXPORT CTqSystemFiles
{
public:
    virtual ~CTqSystemFiles();

#define TQ_SYSTEM_FILE(NAME, shape, member, get, set) \
    TQ_SYSTEM_FILES_DECLARE_##shape(NAME, virtual, = 0)
#include <TqSystemFilesTable.inc>
};
