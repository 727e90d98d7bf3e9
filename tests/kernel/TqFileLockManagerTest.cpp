#include "support/TqPrinters.h"

#include <kernel/TqFileLockManager.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum ChildLock { kGotLock = 0, kLockedByOther = 1, kChildError = 2 };

// Another process tries to lock the file, as a second session would; only
// async-signal-safe calls run in the child.
int lockAttemptInOtherProcess(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(name.constData(), O_RDONLY);
        if (fd < 0)
            _exit(kChildError);
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            _exit(kGotLock);
        _exit(errno == EWOULDBLOCK ? kLockedByOther : kChildError);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Another process that holds the lock until this object goes.
class OtherSessionHoldingLock
{
public:
    explicit OtherSessionHoldingLock(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_release) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(m_release[1]);
            const int fd = open(name.constData(), O_RDONLY);
            const char result = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &result, 1);
            char ignored;
            (void)!read(m_release[0], &ignored, 1);   // returns when the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(m_release[0]);
        char result = 'n';
        m_bHolding = read(ready[0], &result, 1) == 1 && result == 'y';
        close(ready[0]);
    }
    ~OtherSessionHoldingLock()
    {
        close(m_release[1]);
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
    }
    bool IsHolding() const { return m_bHolding; }

private:
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_bHolding = false;
};

class FileLocks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_folder.filePath("plan.vyr");
        WriteFile(m_path, "first");
        CTqFileLockManager::Instance()->initialize();
    }
    void TearDown() override
    {
        CTqFileLockManager::Instance()->uninitialize();
        if (HasFailure()) {
            m_folder.setAutoRemove(false);
            std::cerr << "Kept " << m_folder.path().toStdString() << '\n';
        }
    }
    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    CTqFileLockManager* m_pLocks = CTqFileLockManager::Instance();
    QTemporaryDir m_folder;
    QString m_path;
};

} // namespace

TEST_F(FileLocks, LockIsSeenByAnotherProcessAndReleasedByUninitialize)
{
    ASSERT_TRUE(m_pLocks->Lock(m_path)) << m_pLocks->LastError().toStdString();
    EXPECT_TRUE(m_pLocks->Lock(m_path)) << "locking again is no error";
    EXPECT_TRUE(m_pLocks->IsLockedHere(m_path));
    EXPECT_FALSE(m_pLocks->IsLockedByOther(m_path));
    EXPECT_EQ(lockAttemptInOtherProcess(m_path), kLockedByOther);

    m_pLocks->uninitialize();
    EXPECT_FALSE(m_pLocks->IsLockedHere(m_path));
    EXPECT_EQ(lockAttemptInOtherProcess(m_path), kGotLock);

    EXPECT_FALSE(m_pLocks->Lock(m_path)) << "no locks before initialize";
    EXPECT_TRUE(m_pLocks->LastError().contains("not initialised"));
}

TEST_F(FileLocks, LockHeldByAnotherProcessIsReportedAndRefused)
{
    {
        OtherSessionHoldingLock other(m_path);
        ASSERT_TRUE(other.IsHolding());
        EXPECT_TRUE(m_pLocks->IsLockedByOther(m_path));
        EXPECT_FALSE(m_pLocks->Lock(m_path));
        EXPECT_TRUE(m_pLocks->LastError().contains("locked by another session"));
        EXPECT_FALSE(m_pLocks->IsLockedHere(m_path));
    }
    EXPECT_FALSE(m_pLocks->IsLockedByOther(m_path)) << "gone with the other process";
    EXPECT_TRUE(m_pLocks->Lock(m_path));
}

TEST_F(FileLocks, OneFileOneLockWhateverThePathSpelling)
{
    const QString link = m_folder.filePath("link.vyr");
    ASSERT_TRUE(QFile::link(m_path, link));
    const QString dotted = m_folder.path() + "/./sub/../plan.vyr";
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("sub"));

    ASSERT_TRUE(m_pLocks->Lock(link));
    EXPECT_TRUE(m_pLocks->IsLockedHere(m_path));
    EXPECT_TRUE(m_pLocks->IsLockedHere(dotted));
    EXPECT_EQ(m_pLocks->LockedPaths().size(), 1);
    EXPECT_TRUE(m_pLocks->Unlock(dotted));
    EXPECT_FALSE(m_pLocks->IsLockedHere(link));
    EXPECT_FALSE(m_pLocks->Unlock(m_path)) << "nothing held any more";
}

TEST_F(FileLocks, FileReplacedByRenameIsLockedAfresh)
{
    ASSERT_TRUE(m_pLocks->Lock(m_path));
    const QString saved = m_folder.filePath("plan.vyr.tmp");
    WriteFile(saved, "second");
    ASSERT_EQ(
        ::rename(QFile::encodeName(saved).constData(), QFile::encodeName(m_path).constData()), 0);

    EXPECT_FALSE(m_pLocks->IsLockedHere(m_path)) << "the lock covered the replaced file";
    EXPECT_EQ(lockAttemptInOtherProcess(m_path), kGotLock);
    ASSERT_TRUE(m_pLocks->Lock(m_path));
    EXPECT_TRUE(m_pLocks->IsLockedHere(m_path));
    EXPECT_EQ(lockAttemptInOtherProcess(m_path), kLockedByOther);
}

TEST_F(FileLocks, MissingFileIsRefusedWithItsPath)
{
    const QString missing = m_folder.filePath("missing.vyr");
    EXPECT_FALSE(m_pLocks->Lock(missing));
    EXPECT_TRUE(m_pLocks->LastError().contains(missing));
    EXPECT_FALSE(m_pLocks->IsLockedByOther(missing));
    EXPECT_FALSE(m_pLocks->IsLockedHere(missing));
}
