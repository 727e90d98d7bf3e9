#pragma once

#include <kit/TqExport.h>

#include "TqMigrationSettings.h"
#include "TqMigrationVersion.h"

#include <kernel/TqString.h>

#include <QList>
#include <QStringList>
#include <QString>

#include <cstdint>

class CTqProfileManagerImpl;

// Finds the older installed versions whose settings can be carried over and
// holds the user's migration choices for the whole run.
// TODO(migration): the port itself, with the migration dialog.
class TQ_EXPORT CTqMigration
{
public:
    explicit CTqMigration(CTqProfileManagerImpl* pManager);   // not owned

    // "19.1.1" or "19.1.2.4051" (the third of four parts is ignored) gives
    // major, minor and last; true only when all three are numbers. Any other
    // count of parts gives false and leaves the outputs alone.
    static bool splitVersion(const QString& text, int& major, int& minor, int& last);
    // major * 1000000 + minor * 10000 + last, in 32-bit arithmetic.
    static std::int64_t versionAbsoluteValue(int major, int minor, int last);

    // current receives the shipped user version (empty without a readable
    // "version.xml"). list is appended the portable older version folders
    // under the user data root, in name order, and folders whose names do
    // not split (with an empty display name). True only on the first start
    // of this version on an account with portable older settings: something
    // was listed and the current version has no portable folder yet.
    bool GetCurrentUserVersions(QList<CTqMigrationVersion>& list, CTqString& current) const;
    // The folders of the user data root named like a version ("19.1.1" or
    // "19.1.2.4051"), by name; false when there is no user data root.
    static bool VersionFolders(QStringList& names);
    // Whether the version's folder holds the pristine copy of its fixed
    // profile, which the port needs as its reference.
    bool IsPortingSupported(const CTqString& version) const;
    // The display name of an older version: the release list's first entry
    // whose version is at least this one ("<product> <release>"), else
    // "<product folder name> <year>.<0 or 5>".
    static CTqString VersionName(int major, int minor, int last);

    static void SetMigrationSettings(const CTqMigrationSettings& settings);
    static CTqMigrationSettings GetMigrationSettings();
    CTqString GetMigrationError() const { return m_error; }

private:
    CTqProfileManagerImpl* m_pManager = nullptr;
    CTqString m_sourceVersion;
    CTqString m_targetVersion;
    CTqString m_error;

    static CTqMigrationSettings s_tqMigSettings;
};
