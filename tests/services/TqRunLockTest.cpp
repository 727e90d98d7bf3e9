#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include "services/TqRunLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Another run's lock, as this process sees it: flock locks belong to the
// open file description, so a lock taken through this descriptor conflicts
// with one taken through any other open() of the same file, ours included.
class HeldLock
{
public:
    explicit HeldLock(const QString& path)
        : m_fd(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~HeldLock()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Whether anything is at the path, a dangling link included.
bool exists(const QString& path)
{
    struct stat status{};
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Whether another descriptor can take the file's lock right now.
bool lockIsFree(const QString& path)
{
    return HeldLock(path).IsHeld();
}

class RunLockFolder : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString Path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    TestFolder m_folder;
};

TEST_F(RunLockFolder, AHeldLockIsARealLockOnAFileNamedAfterTheRun)
{
    QString error;
    CTqRunLock lock;
    ASSERT_TRUE(lock.Acquire(m_folder.path(), &error)) << error.toStdString();
    const QString path = lock.FilePath();
    const QString name = QFileInfo(path).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^run-%1-[A-Za-z0-9]{6}\\.lock$")
                                       .arg(getpid()))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(m_folder.path()).absolutePath());
    EXPECT_FALSE(lockIsFree(path)) << "the file is there, but nothing holds its lock";

    QFile text(path);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray contents = text.readAll();
    const QByteArray pidLine = "pid " + QByteArray::number(getpid()) + '\n';
    EXPECT_TRUE(contents.startsWith(pidLine)) << contents.constData();
    EXPECT_TRUE(contents.contains("\nstarted ")) << contents.constData();

    // A sweep, this run's own included, never takes a live run's file.
    CTqRunLock::RemoveStale(m_folder.path());
    EXPECT_TRUE(exists(path));

    // A second lock replaces the first, whose file goes with it.
    ASSERT_TRUE(lock.Acquire(m_folder.path(), &error)) << error.toStdString();
    EXPECT_NE(lock.FilePath(), path);
    EXPECT_FALSE(exists(path));
    EXPECT_TRUE(exists(lock.FilePath()));

    const QString second = lock.FilePath();
    lock.Release();
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(lock.FilePath().isEmpty());
    EXPECT_FALSE(exists(second));
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

// A child process that inherited the descriptor would keep the lock after
// this run is killed, and the dead run's file would look live for ever.
TEST_F(RunLockFolder, ChildProcessesDoNotInheritTheLock)
{
    CTqRunLock lock;
    ASSERT_TRUE(lock.Acquire(m_folder.path()));
    const QString target = QFileInfo(lock.FilePath()).canonicalFilePath();

    int nFound = 0;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QDir::Filters everything = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& entry : descriptors.entryList(everything)) {
        if (QFileInfo(descriptors.filePath(entry)).symLinkTarget() != target)
            continue;
        ++nFound;
        const int flags = fcntl(entry.toInt(), F_GETFD);
        EXPECT_TRUE(flags >= 0 && (flags & FD_CLOEXEC) != 0)
            << "descriptor " << entry.toStdString();
    }
    EXPECT_EQ(nFound, 1);
}

TEST_F(RunLockFolder, AFolderThatIsNotThereGivesAReasonAndHoldsNothing)
{
    QString error;
    CTqRunLock lock;
    EXPECT_FALSE(lock.Acquire(Path("missing"), &error));
    EXPECT_TRUE(error.contains(Path("missing"))) << error.toStdString();
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(lock.FilePath().isEmpty());
}

// Someone put another file at the lock's name; releasing must not take it.
TEST_F(RunLockFolder, ReleasingLeavesAFileThatReplacedTheLockFile)
{
    CTqRunLock lock;
    ASSERT_TRUE(lock.Acquire(m_folder.path()));
    const QString path = lock.FilePath();
    ASSERT_TRUE(QFile::rename(path, Path("moved")));
    ASSERT_TRUE(writeFile(path, "someone else's"));

    lock.Release();
    EXPECT_TRUE(exists(path));
    EXPECT_TRUE(exists(Path("moved"))) << "a file without its name is left to whoever moved it";
}

// What a sweep finds in the temporary folder, and whether it may go.
TEST_F(RunLockFolder, ASweepRemovesOnlyTheFilesOfRunsThatAreGone)
{
    enum Kind
    {
        Unlocked,   // a regular file whose lock anyone can take
        Locked,     // a regular file held open and locked, like a live run's
        Link,       // a symbolic link to an unlocked regular file outside
        Folder,
        Pipe,
    };
    struct Row
    {
        const char* name;
        Kind kind;
        QByteArray contents;
        bool bRemoved;
        const char* why;
    };
    const Row rows[] = {
        {"run-4242-AbC123.lock", Unlocked, "pid 4242\n", true, "a dead run's file"},
        {"run-7-Zz9Yy8.lock", Unlocked, "", true, "a dead run's file left empty"},
        {"run-4242-LiveOn.lock", Locked, "pid 4242\n", false, "a live run's file"},
        {"Qx7pZk.tmp", Unlocked, "", true, "an earlier version's mark of a dead run"},
        {"LiveMk.tmp", Locked, "", false, "an earlier version's mark, locked"},
        {"Dat4Ab.tmp", Unlocked, "data", false, "a mark is empty; this file was not one"},
        {"run-4242-AbC123.lock.bak", Unlocked, "", false, "another name"},
        {"run-x-AbC123.lock", Unlocked, "", false, "no process id"},
        {"run--AbC123.lock", Unlocked, "", false, "no process id"},
        {"run-42-AbC12.lock", Unlocked, "", false, "too short a random part"},
        {"run-42-AbC-12.lock", Unlocked, "", false, "not a random part"},
        {"AbCdEfG.tmp", Unlocked, "", false, "too long for a mark"},
        {"Ab.cde.tmp", Unlocked, "", false, "not a mark's characters"},
        {"Ab1234.und", Unlocked, "", false, "an undo spill file: no run owns it provably"},
        {"notes.txt", Unlocked, "", false, "another name"},
        {"run-1-Linked.lock", Link, "", false, "a link is never followed nor removed"},
        {"Lnk123.tmp", Link, "", false, "a link is never followed nor removed"},
        {"run-1-Folder.lock", Folder, "", false, "only regular files"},
        {"run-1-Piped.lock", Pipe, "", false, "only regular files; opening it would block"},
    };

    TestFolder outside;
    ASSERT_TRUE(outside.isValid());
    std::vector<std::unique_ptr<HeldLock>> liveRuns;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = Path(row.name);
        switch (row.kind) {
        case Unlocked:
        case Locked:
            ASSERT_TRUE(writeFile(path, row.contents));
            if (row.kind == Locked) {
                liveRuns.push_back(std::make_unique<HeldLock>(path));
                ASSERT_TRUE(liveRuns.back()->IsHeld());
            }
            break;
        case Link: {
            // A stale lock file of its own name elsewhere: following the
            // link would find it removable.
            const QString target = outside.filePath(QString::fromLatin1(row.name));
            ASSERT_TRUE(writeFile(target, row.contents));
            ASSERT_TRUE(QFile::link(target, path));
            break;
        }
        case Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            break;
        case Pipe:
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        }
    }

    CTqRunLock::RemoveStale(m_folder.path());

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(!exists(Path(row.name)), row.bRemoved) << row.why;
        if (row.kind == Link) {
            EXPECT_TRUE(exists(outside.filePath(QString::fromLatin1(row.name))));
        }
    }
}

// Between taking a dead run's lock and removing its file, the name may come
// to name another file; that file is not the dead run's to lose.
TEST_F(RunLockFolder, ASweepKeepsAFileThatReplacedTheStaleOneUnderIt)
{
    const QString stale = Path("run-4242-AbC123.lock");
    ASSERT_TRUE(writeFile(stale, "pid 4242\n"));

    int nCalls = 0;
    CTqRunLock::RemoveStale(m_folder.path(), [&](const QString& path) {
        ++nCalls;
        EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(stale).canonicalFilePath());
        EXPECT_TRUE(QFile::rename(path, Path("elsewhere")));
        EXPECT_TRUE(writeFile(path, "a new run\n"));
    });

    EXPECT_EQ(nCalls, 1);
    QFile survivor(stale);
    ASSERT_TRUE(survivor.open(QIODevice::ReadOnly));
    EXPECT_EQ(survivor.readAll(), QByteArray("a new run\n"));
}

TEST_F(RunLockFolder, ASweepLeavesAFolderThatIsALink)
{
    ASSERT_TRUE(QDir().mkdir(Path("real")));
    ASSERT_TRUE(QFile::link(Path("real"), Path("link")));
    const QString stale = Path("real/run-4242-AbC123.lock");
    ASSERT_TRUE(writeFile(stale, ""));

    CTqRunLock::RemoveStale(Path("link"));
    EXPECT_TRUE(exists(stale));
    CTqRunLock lock;
    EXPECT_FALSE(lock.Acquire(Path("link")));
    EXPECT_EQ(QDir(Path("real")).entryList(QDir::Files).size(), 1);
}

} // namespace
