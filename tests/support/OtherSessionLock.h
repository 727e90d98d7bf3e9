#pragma once

#include <QFile>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Another session as the file-lock manager meets one: its own open of the
// file. flock(2) keeps locks on different open file descriptions apart
// within one process exactly as between processes, so no second process,
// and no waiting for one, is needed.
class OtherSessionLock
{
public:
    enum Attempt { kGotLock, kLockedByOther, kAttemptFailed };

    explicit OtherSessionLock(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~OtherSessionLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // drops the lock, as the end of the session would
    }
    OtherSessionLock(const OtherSessionLock&) = delete;
    OtherSessionLock& operator=(const OtherSessionLock&) = delete;

    // Holds the lock from here on when it gets it.
    Attempt TryLock()
    {
        if (m_fd < 0)
            return kAttemptFailed;
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return kGotLock;
        return errno == EWOULDBLOCK ? kLockedByOther : kAttemptFailed;
    }

    // What another session meets when it tries the lock; it lets go at once.
    static Attempt TryOnce(const QString& path) { return OtherSessionLock(path).TryLock(); }

private:
    int m_fd;
};
