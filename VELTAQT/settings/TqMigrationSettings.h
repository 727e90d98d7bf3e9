#pragma once

#include "TqMigrationVersion.h"

// What the user chose to carry over from an older version: the version and
// eight categories. Without a migration the defaults stand, and then the
// default file locations take the three folder categories as chosen.
class CTqMigrationSettings
{
public:
    CTqMigrationVersion GetMigrationVersion() const { return m_version; }
    void SetMigrationVersion(CTqMigrationVersion version) { m_version = std::move(version); }

    bool GetAllProfiles() const { return m_bAllProfiles; }
    void SetAllProfiles(bool bSet) { m_bAllProfiles = bSet; }
    bool GetUserInterface() const { return m_bUserInterface; }
    void SetUserInterface(bool bSet) { m_bUserInterface = bSet; }
    bool GetAliasFileLocation() const { return m_bAliasFileLocation; }
    void SetAliasFileLocation(bool bSet) { m_bAliasFileLocation = bSet; }
    bool GetDrawingSupportFolders() const { return m_bDrawingSupportFolders; }
    void SetDrawingSupportFolders(bool bSet) { m_bDrawingSupportFolders = bSet; }
    bool GetSystemFolders() const { return m_bSystemFolders; }
    void SetSystemFolders(bool bSet) { m_bSystemFolders = bSet; }
    bool GetPrintStyles() const { return m_bPrintStyles; }
    void SetPrintStyles(bool bSet) { m_bPrintStyles = bSet; }
    bool GetPreferencesAndSystemVariables() const { return m_bPreferencesAndVariables; }
    void SetPreferencesAndSystemVariables(bool bSet) { m_bPreferencesAndVariables = bSet; }
    // False: the current version folder is discarded before the port.
    bool GetKeepCurrentSettingsForUnselectedCategories() const { return m_bKeepCurrent; }
    void SetKeepCurrentSettingsForUnselectedCategories(bool bSet) { m_bKeepCurrent = bSet; }

private:
    CTqMigrationVersion m_version;
    bool m_bAllProfiles = false;
    bool m_bUserInterface = true;
    bool m_bAliasFileLocation = true;
    bool m_bDrawingSupportFolders = true;
    bool m_bSystemFolders = true;
    bool m_bPrintStyles = true;
    bool m_bPreferencesAndVariables = true;
    bool m_bKeepCurrent = true;
};
