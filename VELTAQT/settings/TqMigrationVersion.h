#pragma once

#include <kernel/TqString.h>

#include <utility>

// One installed version as the migration offers it: the name shown to the
// user and the version number, which is also its folder's name under the
// user data root.
class CTqMigrationVersion
{
public:
    CTqMigrationVersion() = default;
    CTqMigrationVersion(CTqString name, CTqString number)
        : m_versionName(std::move(name)), m_versionNumber(std::move(number))
    {
    }

    CTqString GetVersionName() const { return m_versionName; }
    CTqString GetVersionNumber() const { return m_versionNumber; }
    void SetVersionName(const CTqString& name) { m_versionName = name; }
    void SetVersionNumber(const CTqString& number) { m_versionNumber = number; }

    bool operator==(const CTqMigrationVersion& other) const
    {
        return m_versionName == other.m_versionName && m_versionNumber == other.m_versionNumber;
    }

private:
    CTqString m_versionName;
    CTqString m_versionNumber;
};
