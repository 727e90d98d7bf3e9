#include "TqFile.h"

#include <QFileInfo>

#include <unistd.h>

namespace {

bool systemAllows(const QString& path, int what)
{
    return ::access(QFile::encodeName(path).constData(), what) == 0;
}

} // namespace

bool CTqFile::access(const CTqString& name, QIODevice::OpenMode mode)
{
    if (name.isEmpty())
        return false;
    const QFileInfo info(name.toQString());
    if (info.isDir())
        return false;
    const bool exists = info.exists();
    if (mode == QIODevice::NotOpen)
        return exists;
    if (exists && (mode & QIODevice::NewOnly))
        return false;

    const bool reads = (mode & QIODevice::ReadOnly) != 0;
    const bool writes = (mode & (QIODevice::WriteOnly | QIODevice::Append)) != 0;
    if (!exists) {
        // Only a writing open creates the file.
        if (!writes || (mode & QIODevice::ExistingOnly))
            return false;
        const QFileInfo folder(info.absolutePath());
        return folder.isDir() && systemAllows(folder.absoluteFilePath(), W_OK | X_OK);
    }
    int what = 0;
    if (reads)
        what |= R_OK;
    if (writes)
        what |= W_OK;
    return what == 0 ? exists : systemAllows(info.absoluteFilePath(), what);
}
