#pragma once

#include <kit/TqExport.h>

#include <QMutex>
#include <QString>
#include <QStringList>

#include <map>

// Advisory locks on drawing files that other sessions see, so two sessions
// do not both edit one drawing. Each lock is an exclusive flock(2) on an open
// file description of the file itself: another process (or another open of
// the file here) sees it, the kernel drops it when the process dies, and it
// needs only read access to the file. A file replaced by a rename is a new
// file: the old lock no longer covers it, and Lock takes it again.
class TQ_EXPORT CTqFileLockManager
{
public:
    static CTqFileLockManager* Instance();

    void initialize();
    void uninitialize();   // releases every lock this session holds
    bool IsInitialized() const;

    // True when this session holds the lock now (also when it already did).
    // False, with LastError() saying why, before initialize, for a file that
    // cannot be opened, and when another session holds it.
    bool Lock(const QString& path);
    // False when this session held no lock on the file.
    bool Unlock(const QString& path);
    bool IsLockedHere(const QString& path) const;
    bool IsLockedByOther(const QString& path) const;
    QStringList LockedPaths() const;
    QString LastError() const;

    CTqFileLockManager(const CTqFileLockManager&) = delete;
    CTqFileLockManager& operator=(const CTqFileLockManager&) = delete;

private:
    CTqFileLockManager() = default;
    ~CTqFileLockManager();

    struct CTqHeldLock
    {
        int fd = -1;
    };
    bool IsHeldOnCurrentFile(const QString& key) const;
    void ReleaseAll();

    mutable QMutex m_mutex;
    bool m_bInitialized = false;
    std::map<QString, CTqHeldLock> m_locks;   // by canonical path
    QString m_lastError;
};
