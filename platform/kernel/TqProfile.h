#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

class CTqPreferences;
class CTqProfileStorage;
class CTqRecentFiles;
class CTqSettings;
class CTqSystemFiles;

// One named user profile as the kernel and the command modules see it: its
// settings, file locations, preferences and command aliases. The shell's
// profile manager creates every profile and keeps one of them current.
class TQ_EXPORT CTqProfile
{
public:
    virtual ~CTqProfile();

    virtual CTqString GetName() const = 0;
    virtual CTqString GetDescription() const = 0;
    // The profile's own settings file; null for a profile that has none yet.
    virtual CTqSettings* GetSettings() = 0;
    // Made on the first call with create true; null before that.
    virtual CTqProfileStorage* GetStorage(bool create) = 0;
    virtual CTqSystemFiles* GetSystemFiles() = 0;
    // The recently used drawings; only the fixed profile keeps them, every
    // other profile answers null.
    virtual CTqRecentFiles* GetRecentFiles() = 0;
    // The command a typed name stands for, or the text unchanged.
    virtual CTqString ResolveAlias(const CTqString& text) = 0;
    // Reads the alias files of the profile's alias folder again.
    virtual void LoadAliases() = 0;
    virtual CTqPreferences* GetPreferences() = 0;
    // Writes the profile to its file now; false when it could not.
    virtual bool Flush() = 0;
};
