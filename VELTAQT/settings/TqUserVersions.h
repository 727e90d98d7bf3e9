#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <QString>

// The program's current user version (the name of its version folder under
// the user data root) and the version the user's settings came from.
// The current one is read from the shipped "version.xml" on first use; the
// profile manager sets the previous one once it has loaded the fixed profile.
class TQ_EXPORT CTqUserVersions
{
public:
    // The shipped version text, empty when the file or its key is missing.
    static CTqString Current();
    // Empty until someone sets it.
    static CTqString Previous();
    static void SetCurrent(const CTqString& version);
    static void SetPrevious(const CTqString& version);
    // Forgets both; the next Current() reads the shipped file again.
    static void Reset();

    // "../Default Files/version.xml" below the application folder; empty
    // while the application folder is unknown.
    static QString ShippedVersionFile();
    // Its "Product/version" text, read now; empty when the file or key is missing.
    static CTqString ReadShippedVersion();
};
