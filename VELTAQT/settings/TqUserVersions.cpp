#include "TqUserVersions.h"

#include "TqSettingsImpl.h"

#include <kernel/TqUtils.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QVariant>

#include <optional>

namespace {

struct Versions
{
    std::optional<CTqString> current;   // unset: not read yet
    CTqString previous;
};

Versions& versions()
{
    static Versions s_versions;
    return s_versions;
}

} // namespace

CTqString CTqUserVersions::Current()
{
    Versions& stored = versions();
    if (!stored.current)
        stored.current = ReadShippedVersion();
    return *stored.current;
}

CTqString CTqUserVersions::Previous()
{
    return versions().previous;
}

void CTqUserVersions::SetCurrent(const CTqString& version)
{
    versions().current = version;
}

void CTqUserVersions::SetPrevious(const CTqString& version)
{
    versions().previous = version;
}

void CTqUserVersions::Reset()
{
    versions() = Versions();
}

QString CTqUserVersions::ShippedVersionFile()
{
    const QString applicationFolder = CTqUtils::applicationDirPath();
    if (applicationFolder.isEmpty())
        return QString();
    return QDir::cleanPath(applicationFolder + QStringLiteral("/../Default Files/version.xml"));
}

CTqString CTqUserVersions::ReadShippedVersion()
{
    const QString path = ShippedVersionFile();
    if (path.isEmpty())
        return CTqString();
    QFile file(path);   // the reader opens it; a missing file reads as no version
    QMap<QString, QVariant> values;
    if (!CTqSettingsImpl::ReadXmlFile(file, values))
        return CTqString();
    // The reader gives every key in lower case.
    return CTqString(values.value(QStringLiteral("product/version")).toString());
}
