// The temporary folder: chosen again when the system's moved, kept private
// to the user where its name is predictable, and locked for this run.

#include "TqSystemFilesImpl.h"

#include "TqNativePath.h"
#include "TqPrivateFolder.h"
#include "TqSettingsImpl.h"

#include <kernel/TqSystemServices.h>

#include <QCoreApplication>
#include <QDir>
#include <QVariant>

namespace {

// The fixed profile's record of the system's temporary folder as the last
// build saw it.
constexpr const char* kSystemGroup = "system";
constexpr const char* kPreviousTempPathKey = "previous_temppath";

QString trTemp(const char* text)
{
    return QCoreApplication::translate("CTqSystemFilesImpl", text);
}

using TqNativePath::native;
using TqNativePath::separator;

} // namespace

void CTqSystemFilesImpl::BuildTempPath(const QString& productFolder, const QString& userName)
{
    const QString systemTemp = native(QDir::tempPath());
    // The record is kept as it is, without path tokens: folded into
    // "%TQ_TEMP_PATH%" it would read back as whatever the temporary folder
    // is now, and a change would never show.
    bool bChanged = false;
    if (CTqSettingsImpl* pFixed = FixedProfileSettings()) {
        const CTqString group(QString::fromLatin1(kSystemGroup));
        const CTqString key(QString::fromLatin1(kPreviousTempPathKey));
        const QString previous = pFixed->Read<QVariant>(group, key).toString();
        pFixed->Write<QVariant>(group, key, QVariant(systemTemp));
        bChanged = previous.compare(systemTemp, Qt::CaseInsensitive) != 0;
    }

    // Per user by name, and private by mode and owner: the shared temporary
    // folder lets anyone create this predictable name first.
    const QString defaultFolder = native(QDir::tempPath() + separator() + productFolder
                                         + QLatin1Char('_') + userName
                                         + QStringLiteral("_temp"));
    QString folder = GetTempPath().toQString();
    if (folder.isEmpty() || !QDir(folder).exists() || bChanged) {
        folder = defaultFolder;
        SetTempPath(CTqString(folder));
    }
    if (QDir::cleanPath(folder) == QDir::cleanPath(defaultFolder)) {
        QString error;
        if (!CTqPrivateFolder::Ensure(folder, &error)) {
            const QString fresh = CTqPrivateFolder::CreateUnique(
                QDir::tempPath(), productFolder + QLatin1Char('_') + userName
                                      + QStringLiteral("_temp."));
            ReportOnce(QStringLiteral("temp folder refused: ") + folder,
                       trTemp("The temporary folder \"%1\" is not used: %2. Temporary files "
                               "go to \"%3\" instead.")
                           .arg(folder, error, fresh));
            if (!fresh.isEmpty())
                SetTempPath(CTqString(fresh));
        }
    } else if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
    }

    if (CTqSystemServices* pHub = GetTqSystemServices())
        pHub->LockTempFolder(GetTempPath());
}
