#include "TqUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> s_bDynamicUcsEnabled{true};

struct StoredPaths
{
    QMutex mutex;
    QString applicationDir;
    QString applicationFile;
    QString workingDir;
};

StoredPaths& storedPaths()
{
    static StoredPaths paths;
    return paths;
}

QString stored(QString StoredPaths::*member)
{
    StoredPaths& paths = storedPaths();
    QMutexLocker lock(&paths.mutex);
    return paths.*member;
}

void store(QString StoredPaths::*member, const QString& path)
{
    StoredPaths& paths = storedPaths();
    QMutexLocker lock(&paths.mutex);
    paths.*member = path;
}

} // namespace

QString CTqUtils::applicationDirPath()
{
    const QString path = stored(&StoredPaths::applicationDir);
    if (!path.isEmpty())
        return path;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString CTqUtils::applicationFilePath()
{
    const QString path = stored(&StoredPaths::applicationFile);
    if (!path.isEmpty())
        return path;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString CTqUtils::workingDirPath()
{
    const QString path = stored(&StoredPaths::workingDir);
    return path.isEmpty() ? QDir::currentPath() : path;
}

CTqString CTqUtils::ConvertFromArray(const std::vector<CTqString>& texts)
{
    CTqString joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += L";";
        joined += texts[i];
    }
    return joined;
}

OdBinaryData CTqUtils::ConvertToBinaryData(const QByteArray& bytes)
{
    OdBinaryData chunk;
    chunk.resize(static_cast<OdBinaryData::size_type>(bytes.size()));
    std::copy(bytes.cbegin(), bytes.cend(), chunk.begin());
    return chunk;
}

QByteArray CTqUtils::ConvertToByteArray(const OdBinaryData& chunk)
{
    return QByteArray(reinterpret_cast<const char*>(chunk.getPtr()),
                      static_cast<int>(chunk.size()));
}

void SetApplicationDirPath(const QString& path)
{
    store(&StoredPaths::applicationDir, path);
}

void SetApplicationFilePath(const QString& path)
{
    store(&StoredPaths::applicationFile, path);
}

void SetWorkingDirPath(const QString& path)
{
    store(&StoredPaths::workingDir, path);
}

bool CTqUtils::isDynamicUcsEnabled()
{
    return s_bDynamicUcsEnabled;
}

void CTqUtils::SetDynamicUcsEnabled(bool bEnabled)
{
    s_bDynamicUcsEnabled = bEnabled;
}
