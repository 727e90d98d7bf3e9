#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <kit/OdArray.h>

class CTqProfile;
class CTqProfileManagerReactor;

// The user profiles as the kernel and the command modules see them. Names
// are display names, compared ignoring case; "fixed" also reaches the fixed
// profile, which holds what all profiles share and is never listed.
// Operations answer kit result codes: 0 done, 4 not applicable, 5 invalid
// input, 48 a file could not be opened, 51 no file name, 359 no such profile,
// 363 the profile is the current one, 366 the profile's own file operation
// failed.
class TQ_EXPORT CTqProfileManager
{
public:
    virtual ~CTqProfileManager();

    // Kept for callers that ask; the program keeps no registry key.
    virtual void ProfileRegistryKey(CTqString& key, const CTqString& name) = 0;
    // The listed profiles' names in list order; the result is their count.
    virtual int ProfileListNames(OdArray<CTqString>& names) = 0;
    virtual int ProfileExport(const CTqString& name, const CTqString& path) = 0;
    virtual int ProfileImport(const CTqString& name, const CTqString& path,
                              const CTqString& description, bool bImportPathInfo) = 0;
    virtual int ProfileDelete(const CTqString& name) = 0;
    virtual int ProfileReset(const CTqString& name) = 0;
    virtual int ProfileSetCurrent(const CTqString& name) = 0;
    virtual CTqProfile* ProfileGetCurrent() = 0;
    virtual CTqProfile* ProfileGetFixed() = 0;
    virtual CTqProfile* ProfileGet(const CTqString& name) = 0;
    virtual int ProfileCopy(const CTqString& target, const CTqString& source,
                            const CTqString& description) = 0;
    virtual int ProfileRename(const CTqString& newName, const CTqString& oldName,
                              const CTqString& description) = 0;
    virtual int ProfileSave(const CTqString& name) = 0;
    // Each observer is registered at most once; removing one that is not
    // registered does nothing. Observers are not owned.
    virtual void addReactor(CTqProfileManagerReactor* pReactor) = 0;
    virtual void removeReactor(CTqProfileManagerReactor* pReactor) = 0;

    // The services hub's moments that the profiles follow: kit start loads
    // them, kit stop empties them, and the main window's creation and end
    // come in between. A manager with nothing to do then does nothing.
    virtual void OnDWGDirectInitialized() {}
    virtual void OnDWGDirectUninitialized() {}
    virtual void OnMainFrameCreated() {}
    virtual void OnMainFrameAboutToDestroy() {}
};
