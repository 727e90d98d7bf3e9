#pragma once

#include <kernel/TqString.h>

#include <kit/OdAssert.h>

class CTqProfile;
class CTqProfileManager;
class CTqProfileManagerImpl;
class CTqTypedSettings;

// What a test reads of the program's settings beyond the kernel's
// interfaces: its profile manager and profiles (pManager and pProfile must
// be the program's), its folders and its handler of the kit's assertions.

// The manager as the kernel sees it.
CTqProfileManager* TqAsProfileManager(CTqProfileManagerImpl* pManager);
// The program version the manager keeps the user's files for.
CTqString TqUserVersion(CTqProfileManager* pManager);
// The profile the manager has loaded as the current one; null when none is.
CTqProfile* TqLoadedProfile(CTqProfileManager* pManager);
// The profile's own settings.
CTqTypedSettings* TqSettingsOf(CTqProfile* pProfile);
// The version folder below the user data root; empty when it is not
// available.
CTqString TqUserDataVersionFolder();

// The handler of the kit's failed assertions that the program installs.
OdAssertFunc TqProgramAssertFunc();
