#include "TqRunLock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new name can only collide with a file that exists, and a fresh lock
// can only be lost to a sweep that found the file in the instant before it
// was locked; a few tries are plenty for both.
constexpr int kAcquireAttempts = 8;
constexpr int kRandomLength = 6;
constexpr char kRunPrefix[] = "run-";
constexpr char kRunSuffix[] = ".lock";
constexpr char kOldMarkSuffix[] = ".tmp";
constexpr char kNameCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString tr(const char* text)
{
    return QCoreApplication::translate("CTqRunLock", text);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

enum class LockFileForm
{
    None,
    Run,       // "run-<pid>-XXXXXX.lock", this class's
    OldMark,   // "XXXXXX.tmp", the empty mark earlier versions kept open
};

bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isRandomPart(const char* begin, std::size_t length)
{
    if (length != kRandomLength)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (!isNameCharacter(begin[i]))
            return false;
    }
    return true;
}

bool endsWith(const char* name, std::size_t length, const char* suffix)
{
    const std::size_t suffixLength = std::strlen(suffix);
    return length >= suffixLength
        && std::memcmp(name + length - suffixLength, suffix, suffixLength) == 0;
}

LockFileForm lockFileForm(const char* name)
{
    const std::size_t length = std::strlen(name);
    if (endsWith(name, length, kOldMarkSuffix))
        return isRandomPart(name, length - std::strlen(kOldMarkSuffix)) ? LockFileForm::OldMark
                                                                         : LockFileForm::None;
    const std::size_t prefixLength = std::strlen(kRunPrefix);
    if (length <= prefixLength || std::strncmp(name, kRunPrefix, prefixLength) != 0
        || !endsWith(name, length, kRunSuffix))
        return LockFileForm::None;
    // What lies between the prefix and the suffix: "<pid>-XXXXXX".
    const char* pid = name + prefixLength;
    const std::size_t middle = length - prefixLength - std::strlen(kRunSuffix);
    if (middle < kRandomLength + 2 || pid[middle - kRandomLength - 1] != '-')
        return LockFileForm::None;
    for (std::size_t i = 0; i < middle - kRandomLength - 1; ++i) {
        if (pid[i] < '0' || pid[i] > '9')
            return LockFileForm::None;
    }
    return isRandomPart(pid + middle - kRandomLength, kRandomLength) ? LockFileForm::Run
                                                                     : LockFileForm::None;
}

QByteArray newRunFileName()
{
    QByteArray name = kRunPrefix + QByteArray::number(qint64(getpid())) + '-';
    QRandomGenerator* pRandom = QRandomGenerator::global();
    for (int i = 0; i < kRandomLength; ++i)
        name += kNameCharacters[pRandom->bounded(int(sizeof(kNameCharacters) - 1))];
    return name + kRunSuffix;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether name in the folder still names the file open on fd.
bool namesOpenFile(int folderFd, const char* name, int fd)
{
    struct stat opened{};
    struct stat named{};
    return fstat(fd, &opened) == 0
        && fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named);
}

int openFolder(const QString& folder)
{
    return open(QFile::encodeName(QDir::cleanPath(folder)).constData(),
                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// What the file is, for a person looking at the folder. Whether it was all
// written.
bool describeRun(int fd)
{
    const QByteArray text = "pid " + QByteArray::number(qint64(getpid())) + "\nstarted "
        + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
    return write(fd, text.constData(), std::size_t(text.size())) == text.size();
}

// Removes one file of a lock-file name when it is provably a dead run's.
void removeIfStale(int folderFd, const char* name, const QString& folder,
                   const CTqRunLock::LockTakenHook& onLockTaken)
{
    const LockFileForm form = lockFileForm(name);
    if (form == LockFileForm::None)
        return;
    // Looked at before it is opened: opening a pipe or a device of that
    // name could block or act on the device.
    struct stat named{};
    if (fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return;
    const int fd =
        openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened{};
    const bool bCandidate = fstat(fd, &opened) == 0 && sameFile(named, opened)
        && S_ISREG(opened.st_mode) && opened.st_uid == geteuid()
        // Earlier versions' marks were always empty; a file of that name
        // with something in it was not made as a mark.
        && (form != LockFileForm::OldMark || opened.st_size == 0);
    // A live run holds its lock, this run's own file included: the lock
    // belongs to the open file description, so this second open conflicts.
    if (bCandidate && flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (onLockTaken)
            onLockTaken(folder + QLatin1Char('/') + QFile::decodeName(name));
        // While this lock is held no run removes or reuses the name, so a
        // name that still names the locked file goes with that file only.
        if (namesOpenFile(folderFd, name, fd))
            unlinkat(folderFd, name, 0);
    }
    close(fd);
}

// A new file of a fresh run-lock name in the folder, locked: its
// descriptor, with *pName set; -1 with *pReason set when none can be had.
int createLockedFile(int folderFd, QByteArray* pName, QString* pReason)
{
    for (int attempt = 0; attempt < kAcquireAttempts; ++attempt) {
        const QByteArray name = newRunFileName();
        const int fd = openat(folderFd, name.constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            *pReason = systemError();
            return -1;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            close(fd);
            // Another run's sweep found the file in the instant before this
            // lock and is removing it; a fresh name is free of it.
            if (lockError == EWOULDBLOCK)
                continue;
            // Nobody else can lock it either, so nobody else would remove it.
            unlinkat(folderFd, name.constData(), 0);
            *pReason = QString::fromLocal8Bit(std::strerror(lockError));
            return -1;
        }
        // The same sweep may have removed the file before the lock was on
        // it; a lock on a file without a name protects nothing.
        if (!namesOpenFile(folderFd, name.constData(), fd)) {
            close(fd);
            continue;
        }
        *pName = name;
        return fd;
    }
    *pReason = tr("every new file was taken by another run");
    return -1;
}

} // namespace

CTqRunLock::~CTqRunLock()
{
    Release();
}

bool CTqRunLock::Acquire(const QString& folder, QString* pError)
{
    Release();
    const int folderFd = openFolder(folder);
    if (folderFd < 0) {
        if (pError)
            *pError = tr("the folder \"%1\" cannot be opened: %2").arg(folder, systemError());
        return false;
    }
    QByteArray name;
    QString reason;
    const int fd = createLockedFile(folderFd, &name, &reason);
    close(folderFd);
    if (fd < 0) {
        if (pError)
            *pError = tr("no lock file can be kept in \"%1\": %2").arg(folder, reason);
        return false;
    }
    // The lock alone tells runs apart; a description that could not be
    // written costs nothing.
    describeRun(fd);
    m_fd = fd;
    m_path = QDir::cleanPath(folder) + QLatin1Char('/') + QFile::decodeName(name);
    return true;
}

void CTqRunLock::Release()
{
    if (m_fd < 0)
        return;
    const QByteArray path = QFile::encodeName(m_path);
    // Someone may have replaced the file or its folder; only our own file
    // goes.
    if (namesOpenFile(AT_FDCWD, path.constData(), m_fd))
        unlink(path.constData());
    close(m_fd);
    m_fd = -1;
    m_path.clear();
}

void CTqRunLock::RemoveStale(const QString& folder, const LockTakenHook& onLockTaken)
{
    const int folderFd = openFolder(folder);
    if (folderFd < 0)
        return;
    DIR* pFolder = fdopendir(folderFd);
    if (!pFolder) {
        close(folderFd);
        return;
    }
    // In a folder of someone else's the files are theirs, locked or not.
    struct stat status{};
    if (fstat(folderFd, &status) != 0 || status.st_uid != geteuid()) {
        closedir(pFolder);
        return;
    }
    // The names first: removing entries while reading the folder may make
    // the reading skip or repeat some.
    std::vector<QByteArray> names;
    while (const dirent* pEntry = readdir(pFolder)) {
        if (lockFileForm(pEntry->d_name) != LockFileForm::None)
            names.emplace_back(pEntry->d_name);
    }
    const QString cleanFolder = QDir::cleanPath(folder);
    for (const QByteArray& name : names)
        removeIfStale(folderFd, name.constData(), cleanFolder, onLockTaken);
    closedir(pFolder);
}
