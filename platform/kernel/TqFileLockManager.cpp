#include "TqFileLockManager.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One file, one key: symbolic links and "." or ".." parts must not make a
// second lock on the same file look free.
QString keyOf(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int openForLock(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

bool sameFile(int fd, const QString& path)
{
    struct stat held{};
    struct stat current{};
    if (::fstat(fd, &held) != 0 || ::stat(QFile::encodeName(path).constData(), &current) != 0)
        return false;
    return held.st_dev == current.st_dev && held.st_ino == current.st_ino;
}

} // namespace

CTqFileLockManager* CTqFileLockManager::Instance()
{
    static CTqFileLockManager s_manager;
    return &s_manager;
}

CTqFileLockManager::~CTqFileLockManager()
{
    ReleaseAll();
}

void CTqFileLockManager::initialize()
{
    QMutexLocker lock(&m_mutex);
    m_bInitialized = true;
    m_lastError.clear();
}

void CTqFileLockManager::uninitialize()
{
    QMutexLocker lock(&m_mutex);
    ReleaseAll();
    m_bInitialized = false;
}

bool CTqFileLockManager::IsInitialized() const
{
    QMutexLocker lock(&m_mutex);
    return m_bInitialized;
}

void CTqFileLockManager::ReleaseAll()
{
    // Closing the only descriptor of the open file description drops its lock.
    for (auto& [key, held] : m_locks)
        ::close(held.fd);
    m_locks.clear();
}

bool CTqFileLockManager::IsHeldOnCurrentFile(const QString& key) const
{
    const auto found = m_locks.find(key);
    return found != m_locks.end() && sameFile(found->second.fd, key);
}

bool CTqFileLockManager::Lock(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    if (!m_bInitialized) {
        m_lastError = QStringLiteral("%1: the file-lock manager is not initialised").arg(path);
        return false;
    }
    const QString key = keyOf(path);
    if (IsHeldOnCurrentFile(key))
        return true;
    const auto stale = m_locks.find(key);
    if (stale != m_locks.end()) {
        ::close(stale->second.fd);
        m_locks.erase(stale);
    }

    const int fd = openForLock(key);
    if (fd < 0) {
        m_lastError = QStringLiteral("%1: cannot be opened for locking: %2")
                          .arg(path, systemError(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        m_lastError = error == EWOULDBLOCK
                          ? QStringLiteral("%1: locked by another session").arg(path)
                          : QStringLiteral("%1: cannot be locked: %2")
                                .arg(path, systemError(error));
        return false;
    }
    m_locks[key] = CTqHeldLock{fd};
    return true;
}

bool CTqFileLockManager::Unlock(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_locks.find(keyOf(path));
    if (found == m_locks.end())
        return false;
    ::close(found->second.fd);
    m_locks.erase(found);
    return true;
}

bool CTqFileLockManager::IsLockedHere(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    return IsHeldOnCurrentFile(keyOf(path));
}

bool CTqFileLockManager::IsLockedByOther(const QString& path) const
{
    QMutexLocker lock(&m_mutex);
    const QString key = keyOf(path);
    if (IsHeldOnCurrentFile(key))
        return false;   // the lock is exclusive: nobody else can hold it too
    // Probe with a shared lock: it fails only against an exclusive one, and
    // is dropped at once.
    const int fd = openForLock(key);
    if (fd < 0)
        return false;
    const bool bLockedByOther = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return bLockedByOther;
}

QStringList CTqFileLockManager::LockedPaths() const
{
    QMutexLocker lock(&m_mutex);
    QStringList paths;
    for (const auto& [key, held] : m_locks)
        paths << key;
    return paths;
}

QString CTqFileLockManager::LastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}
