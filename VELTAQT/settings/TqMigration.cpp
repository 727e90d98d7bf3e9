#include "TqMigration.h"

#include "TqProfileManagerImpl.h"
#include "TqSystemFilesImpl.h"
#include "TqUserVersions.h"

#include <kernel/TqResources.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

CTqMigrationSettings CTqMigration::s_tqMigSettings;

CTqMigration::CTqMigration(CTqProfileManagerImpl* pManager) : m_pManager(pManager) {}

bool CTqMigration::splitVersion(const QString& text, int& major, int& minor, int& last)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 3 && parts.size() != 4)
        return false;
    bool bMajor = false;
    bool bMinor = false;
    bool bLast = false;
    major = parts.first().toInt(&bMajor, 10);
    minor = parts.at(1).toInt(&bMinor, 10);
    last = parts.last().toInt(&bLast, 10);
    return bMajor && bMinor && bLast;
}

std::int64_t CTqMigration::versionAbsoluteValue(int major, int minor, int last)
{
    // Unsigned arithmetic wraps where signed would be undefined; the result
    // is the 32-bit value the version numbers have always been compared by.
    const std::uint32_t value = static_cast<std::uint32_t>(major) * 1000000u
                                + static_cast<std::uint32_t>(minor) * 10000u
                                + static_cast<std::uint32_t>(last);
    return static_cast<std::int32_t>(value);
}

bool CTqMigration::VersionFolders(QStringList& names)
{
    const QString root =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                    CTqSystemFilesImpl::NoPathOptions)
            .toQString();
    if (root.isEmpty() || !QDir(root).exists())
        return false;
    names = QDir(root).entryList(
        {QStringLiteral("[0123456789]*.[0123456789]*.[0123456789]*"),
         QStringLiteral("[0123456789]*.[0123456789]*.[0123456789]*.[0123456789]*")},
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return true;
}

bool CTqMigration::GetCurrentUserVersions(QList<CTqMigrationVersion>& list,
                                          CTqString& current) const
{
    current = CTqUserVersions::ReadShippedVersion();
    int major = 0;
    int minor = 0;
    int last = 0;
    if (!splitVersion(current.toQString(), major, minor, last))
        return false;
    const std::int64_t currentValue = versionAbsoluteValue(major, minor, last);

    QStringList names;
    if (!VersionFolders(names))
        return false;

    bool bAppended = false;
    bool bCurrentFound = false;
    for (const QString& name : names) {
        if (name.isEmpty() || !IsPortingSupported(CTqString(name)))
            continue;
        if (!splitVersion(name, major, minor, last)) {
            list.append(CTqMigrationVersion(CTqString(), CTqString(name)));
            bAppended = true;
            continue;
        }
        const std::int64_t value = versionAbsoluteValue(major, minor, last);
        if (value == currentValue) {
            bCurrentFound = true;
            continue;
        }
        if (value > currentValue)
            continue;
        list.append(CTqMigrationVersion(VersionName(major, minor, last), CTqString(name)));
        bAppended = true;
    }
    return bAppended && !bCurrentFound;
}

bool CTqMigration::IsPortingSupported(const CTqString& version) const
{
    const QString profiles =
        CTqProfileManagerImpl::GetUserDataPath(version, CTqString("Profiles"));
    if (profiles.isEmpty())
        return false;
    const QString fixedProfile =
        profiles + QDir::separator() + QStringLiteral("profile_fixed.xml");
    const QString pristineCopy = QFileInfo(fixedProfile).absolutePath() + QDir::separator()
                                 + QStringLiteral("profile_fixed_copy.xml");
    return QFile::exists(QDir::toNativeSeparators(pristineCopy));
}

CTqString CTqMigration::VersionName(int major, int minor, int last)
{
    const std::int64_t value = versionAbsoluteValue(major, minor, last);
    const CTqResources* pResources = GetTqResources();
    if (!pResources)
        return CTqString();
    for (const CTqString& release : pResources->GetReleaseList()) {
        const QStringList parts = release.toQString().split(QLatin1Char(';'), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        int releaseMajor = 0;
        int releaseMinor = 0;
        int releaseLast = 0;
        if (splitVersion(parts.at(1), releaseMajor, releaseMinor, releaseLast)
            && versionAbsoluteValue(releaseMajor, releaseMinor, releaseLast) >= value) {
            return CTqString(pResources->GetProductName().toQString()
                             + QStringLiteral(" %1").arg(parts.first()));
        }
    }
    const int year = major <= 1999 ? major + 2000 : major;
    return CTqString(pResources->GetProductFolderName().toQString()
                     + QStringLiteral(" %1.%2").arg(year).arg(minor > 1 ? 5 : 0));
}

void CTqMigration::SetMigrationSettings(const CTqMigrationSettings& settings)
{
    s_tqMigSettings = settings;
}

CTqMigrationSettings CTqMigration::GetMigrationSettings()
{
    return s_tqMigSettings;
}
