#include "TqPrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateMode = S_IRWXU;

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqPrivateFolder", text);
}

} // namespace

CTqPrivateFolder::State CTqPrivateFolder::Inspect(const QString& path)
{
    if (path.isEmpty())
        return Missing;
    // Without the cleaning a trailing "/" would make lstat follow a link.
    struct stat status{};
    if (lstat(QFile::encodeName(QDir::cleanPath(path)).constData(), &status) != 0)
        return errno == ENOENT ? Missing : Foreign;
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return Foreign;
    return Private;
}

bool CTqPrivateFolder::Ensure(const QString& path, QString* pError)
{
    const auto fail = [pError](const QString& reason) {
        if (pError)
            *pError = reason;
        return false;
    };
    if (path.isEmpty())
        return fail(tr("no folder was named"));
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    switch (Inspect(path)) {
    case Foreign:
        return fail(tr("\"%1\" is a link, a file or another user's folder").arg(path));
    case Missing: {
        const QString parent = QFileInfo(QDir::cleanPath(path)).path();
        if (!QDir().mkpath(parent))
            return fail(tr("the folder \"%1\" cannot be created").arg(parent));
        // mkdir fails when someone else created the name in the meantime;
        // the check below then refuses what they made.
        if (mkdir(name.constData(), kPrivateMode) != 0 && errno != EEXIST)
            return fail(tr("\"%1\" cannot be created: %2")
                            .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        if (Inspect(path) != Private)
            return fail(tr("\"%1\" is a link, a file or another user's folder").arg(path));
        break;
    }
    case Private:
        break;
    }
    struct stat status{};
    if (lstat(name.constData(), &status) != 0)
        return fail(tr("\"%1\" cannot be examined").arg(path));
    if ((status.st_mode & 07777) != kPrivateMode
        && chmod(name.constData(), kPrivateMode) != 0) {
        return fail(tr("\"%1\" cannot be made private: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    }
    return true;
}

QString CTqPrivateFolder::CreateUnique(const QString& parent, const QString& prefix)
{
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return QString();
    QByteArray pattern =
        QFile::encodeName(QDir::cleanPath(parent + QLatin1Char('/') + prefix)) + "XXXXXX";
    // mkdtemp makes the folder with mode 0700 under a fresh name.
    if (!mkdtemp(pattern.data()))
        return QString();
    return QDir::toNativeSeparators(QFile::decodeName(pattern));
}
