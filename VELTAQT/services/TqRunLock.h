#pragma once

#include <kit/TqExport.h>

#include <QString>

#include <functional>

// This run's lock file in a folder, "run-<pid>-XXXXXX.lock", locked with an
// exclusive flock(2) on a descriptor kept open for as long as it is held.
// A run's file is live exactly while its lock is held: the kernel drops the
// lock when the process ends however it ends, so a file whose lock can be
// taken belongs to a run that is gone. The file's text (process id, start
// time) is only there to tell a person what it is.
class TQ_EXPORT CTqRunLock
{
public:
    CTqRunLock() = default;
    ~CTqRunLock();
    CTqRunLock(const CTqRunLock&) = delete;
    CTqRunLock& operator=(const CTqRunLock&) = delete;

    // Creates a new lock file in folder and locks it, in place of the one
    // held before. False, holding nothing, with *pError saying why, when
    // the folder refuses the file or the lock.
    bool Acquire(const QString& folder, QString* pError = nullptr);
    // Removes the file, then gives up the lock: the name never shows an
    // unlocked file that another run could take for a dead run's.
    void Release();
    bool IsHeld() const { return m_fd >= 0; }
    // The held file's path; empty when nothing is held.
    QString FilePath() const { return m_path; }

    // Called on a dead run's file once its lock is taken and before the
    // sweep checks that the name still names it: the moment when another
    // run could replace the file. Tests use it to make that happen.
    using LockTakenHook = std::function<void(const QString& path)>;
    // Removes the lock files in folder whose runs are gone: the user's own
    // regular files of a lock-file name whose lock can be taken, this
    // class's and the empty "XXXXXX.tmp" marks earlier versions left.
    // Links, other names and files in use are left alone, and so is
    // everything in a folder that is not a real folder of the user's own.
    static void RemoveStale(const QString& folder, const LockTakenHook& onLockTaken = {});

private:
    QString m_path;
    int m_fd = -1;
};
