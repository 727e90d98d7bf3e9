#pragma once

#include <kernel/TqString.h>

#include <QString>

// The profile manager. So far only its class-wide folder helpers, which the
// file locations and the migration ask for; the profiles themselves come
// with the profile manager proper.
class CTqProfileManagerImpl
{
public:
    // first and second below the user data root (without version), cleaned
    // and native, with no trailing separator: GetUserDataPath("19.1.1",
    // "Profiles"). Empty when there is no user data root. Nothing is created.
    static QString GetUserDataPath(const CTqString& first, const CTqString& second);
    // The folder every user of the machine shares, "/Users/Shared/<outer>/
    // <inner>" when "/Users/Shared" exists, else "."; nothing is created.
    static CTqString GetProgramDataFolder(const CTqString& inner, const CTqString& outer);
};
