#include "TqOsmeriaBrowser.h"

#include <QDir>
#include <QFileInfo>

namespace {

CTqOsmeriaBrowser* s_pBrowser = nullptr;

} // namespace

void CTqOsmeriaBrowser::AddFile(const QByteArray& id, const QString& localPath)
{
    if (localPath.isEmpty())
        m_localCopies.erase(id);
    else
        m_localCopies[id] = QDir::cleanPath(localPath);
}

bool CTqOsmeriaBrowser::KnowsFile(const QByteArray& id) const
{
    return m_localCopies.count(id) != 0;
}

QString CTqOsmeriaBrowser::ResolveRelativePath(const QByteArray& id, const QString& name) const
{
    const auto it = m_localCopies.find(id);
    if (it == m_localCopies.end() || name.isEmpty())
        return QString();
    const QString candidate = QFileInfo(it->second).absoluteDir().absoluteFilePath(name);
    const QFileInfo info(candidate);
    return info.isFile() ? QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()))
                         : QString();
}

bool CTqOsmeriaBrowser::StorageHasFile(const QString& name) const
{
    const QString clean = QDir::cleanPath(QFileInfo(name).absoluteFilePath());
    for (const auto& entry : m_localCopies) {
        if (entry.second == clean)
            return true;
    }
    return false;
}

CTqOsmeriaBrowser* GetOsmeriaBrowser()
{
    return s_pBrowser;
}

void SetOsmeriaBrowser(CTqOsmeriaBrowser* pBrowser)
{
    s_pBrowser = pBrowser;
}
