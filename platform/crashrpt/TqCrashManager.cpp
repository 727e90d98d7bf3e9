#include "TqCrashManager.h"

#include <QStandardPaths>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kSignalCount = std::size(kFatalSignals);
// The callback runs on this stack too, message boxes and all: it gets room
// for that, of which only the pages it touches are ever made.
constexpr std::size_t kAlternateStackSize = std::size_t(4) << 20;

struct sigaction s_previousActions[kSignalCount];

// While the callback runs: its thread, and where a fault of that thread
// goes on from (the report).
std::atomic<bool> s_bInCallback{false};
pthread_t s_callbackThread;
sigjmp_buf s_callbackEscape;

// The first thread that crashes owns the crash; another one that crashes
// meanwhile waits for it to end the process.
std::atomic<bool> s_bCrashing{false};
std::atomic<pthread_t> s_crashingThread{};

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGILL:
        return "SIGILL (illegal instruction)";
    case SIGABRT:
        return "SIGABRT (aborted)";
    default:
        return "unknown signal";
    }
}

// Ends the process by signal as if no handler had been there.
[[noreturn]] void DieOf(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void OnFatalSignal(int signal, siginfo_t* /*pInfo*/, void* /*pContext*/)
{
    if (s_bInCallback.load() && pthread_equal(s_callbackThread, pthread_self()))
        siglongjmp(s_callbackEscape, signal);
    bool bCrashing = false;
    if (!s_bCrashing.compare_exchange_strong(bCrashing, true)) {
        if (pthread_equal(s_crashingThread.load(), pthread_self()))
            DieOf(signal);   // the report itself failed: nothing more to save
        for (;;)
            pause();
    }
    s_crashingThread.store(pthread_self());
    GetCrashManager()->HandleSignal(signal);
    DieOf(signal);
}

// Creates path and its missing parents, each readable by its owner only.
bool MakeFolders(const char* pPath)
{
    char path[PATH_MAX] = {};
    std::strncpy(path, pPath, sizeof(path) - 1);
    for (char* pSlash = std::strchr(path + 1, '/'); pSlash; pSlash = std::strchr(pSlash + 1, '/')) {
        *pSlash = '\0';
        mkdir(path, 0700);
        *pSlash = '/';
    }
    mkdir(path, 0700);
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool WriteAll(int file, const char* pData, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(file, pData, size);
        if (written <= 0)
            return false;
        pData += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void WriteText(int file, const char* pText)
{
    WriteAll(file, pText, std::strlen(pText));
}

const char* BaseName(const char* pPath)
{
    const char* pSlash = std::strrchr(pPath, '/');
    return pSlash ? pSlash + 1 : pPath;
}

enum class Copy { kDone, kTaken, kFailed };

// Copies the file; a file already at pTo is left alone (kTaken).
Copy CopyFile(const char* pFrom, const char* pTo)
{
    const int from = open(pFrom, O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return Copy::kFailed;
    const int to = open(pTo, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (to < 0) {
        const bool bTaken = errno == EEXIST;
        close(from);
        return bTaken ? Copy::kTaken : Copy::kFailed;
    }
    bool bCopied = true;
    char buffer[8192];
    for (;;) {
        const ssize_t count = read(from, buffer, sizeof(buffer));
        if (count <= 0) {
            bCopied = count == 0;
            break;
        }
        if (!WriteAll(to, buffer, static_cast<std::size_t>(count))) {
            bCopied = false;
            break;
        }
    }
    close(to);
    close(from);
    return bCopied ? Copy::kDone : Copy::kFailed;
}

// Copies pFrom into folder under its own name, or "2-name", "3-name" ...
// when that is taken; the copy's path goes into pCopy. False when it
// could not be copied.
bool CopyInto(const char* pFrom, const char* pFolder, char* pCopy, std::size_t size)
{
    for (int number = 1; number < 100; ++number) {
        const int length =
            number == 1 ? std::snprintf(pCopy, size, "%s/%s", pFolder, BaseName(pFrom))
                        : std::snprintf(pCopy, size, "%s/%d-%s", pFolder, number, BaseName(pFrom));
        if (length < 0 || static_cast<std::size_t>(length) >= size)
            return false;
        const Copy result = CopyFile(pFrom, pCopy);
        if (result != Copy::kTaken)
            return result == Copy::kDone;
    }
    return false;
}

} // namespace

CTqCrashManager::CTqCrashManager() = default;

CTqCrashManager::~CTqCrashManager()
{
    uninstall();
}

bool CTqCrashManager::install(const QString& applicationName, const QString& version,
                              Callback pCallback, const QString& reportAddress,
                              const QString& reportSubject, const QString& reportMessage,
                              const int* pOptions, int flags, const QString& reserved,
                              const QString& messagesFolder, const QString& temporaryFolder,
                              const QString& proxySettingsFile, const QString& usageDataText,
                              const QString& oemVersion, const QString& organisation)
{
    uninstall();

    QVariantList options;
    QStringList optionTexts;
    for (int i = 0; i < kOptionCount; ++i) {
        const int value = pOptions ? pOptions[i] : 0;
        options << value;
        optionTexts << QString::number(value);
    }
    m_values = {applicationName, version,      QVariant::fromValue(quintptr(pCallback)),
                reportAddress,   reportSubject, reportMessage,
                options,         flags,         reserved,
                messagesFolder,  temporaryFolder, proxySettingsFile,
                usageDataText,   oemVersion,   organisation};
    m_pCallback = pCallback;

    const QString name = applicationName.isEmpty() ? QStringLiteral("Unnamed") : applicationName;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    m_reportsFolder =
        data.isEmpty() ? std::string()
                       : (data + QLatin1Char('/') + name + QStringLiteral("/CrashReports"))
                             .toLocal8Bit()
                             .toStdString();
    const QStringList head = {
        QStringLiteral("Application: ") + applicationName,
        QStringLiteral("Version: ") + version,
        QStringLiteral("Crash callback: ") + (pCallback ? QStringLiteral("set") : QStringLiteral("none")),
        QStringLiteral("Report address: ") + reportAddress,
        QStringLiteral("Report subject: ") + reportSubject,
        QStringLiteral("Report message: ") + reportMessage,
        QStringLiteral("Options: ") + optionTexts.join(QStringLiteral(", ")),
        QStringLiteral("Flags: ") + QString::number(flags),
        QStringLiteral("Reserved: ") + reserved,
        QStringLiteral("Messages folder: ") + messagesFolder,
        QStringLiteral("Temporary folder: ") + temporaryFolder,
        QStringLiteral("Proxy settings file: ") + proxySettingsFile,
        QStringLiteral("Usage data: ") + usageDataText,
        QStringLiteral("OEM version: ") + oemVersion,
        QStringLiteral("Organisation: ") + organisation,
    };
    m_reportHead = (head.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8().toStdString();

    if (!m_pAlternateStack)
        m_pAlternateStack.reset(new char[kAlternateStackSize]);
    stack_t stack = {};
    stack.ss_sp = m_pAlternateStack.get();
    stack.ss_size = kAlternateStackSize;
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    // No deferring: a fault inside the callback must reach the handler,
    // which goes on to the report.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (sigaction(kFatalSignals[i], &action, &s_previousActions[i]) != 0) {
            for (std::size_t j = 0; j < i; ++j)
                sigaction(kFatalSignals[j], &s_previousActions[j], nullptr);
            return false;
        }
    }
    m_bInstalled = true;
    return true;
}

void CTqCrashManager::uninstall()
{
    if (!m_bInstalled)
        return;
    for (std::size_t i = 0; i < kSignalCount; ++i)
        sigaction(kFatalSignals[i], &s_previousActions[i], nullptr);
    stack_t stack = {};
    stack.ss_flags = SS_DISABLE;
    sigaltstack(&stack, nullptr);
    m_pAlternateStack.reset();
    m_files.clear();
    m_bInstalled = false;
}

void CTqCrashManager::addFile(const QString& path, const QString& description)
{
    m_files.emplace_back(path.toLocal8Bit().toStdString(), description.toUtf8().toStdString());
}

QString CTqCrashManager::report(const QString& reason)
{
    if (!m_bInstalled)
        return QString();
    RunCallbackOnce();
    const std::string folder = WriteReport(reason.toUtf8().constData());
    return QString::fromLocal8Bit(folder.c_str());
}

std::string CTqCrashManager::HandleSignal(int signal)
{
    RunCallbackOnce();
    return WriteReport(SignalName(signal));
}

void CTqCrashManager::RunCallbackOnce()
{
    if (!m_pCallback)
        return;
    // Another thread's callback already writes the data.
    bool bRunning = false;
    if (!s_bInCallback.compare_exchange_strong(bRunning, true))
        return;
    s_callbackThread = pthread_self();
    if (sigsetjmp(s_callbackEscape, 1) == 0)
        m_pCallback(nullptr);
    s_bInCallback.store(false);
}

std::string CTqCrashManager::WriteReport(const char* pReason)
{
    if (m_reportsFolder.empty() || !MakeFolders(m_reportsFolder.c_str()))
        return std::string();

    // "<reports>/<UTC time>-<process>", with a number after it when a report
    // of the same second exists.
    const std::time_t now = std::time(nullptr);
    std::tm utc = {};
    gmtime_r(&now, &utc);
    char stamp[64];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &utc);
    char folder[PATH_MAX];
    bool bMade = false;
    const int process = static_cast<int>(getpid());
    for (int attempt = 0; attempt < 100 && !bMade; ++attempt) {
        const int length =
            attempt == 0 ? std::snprintf(folder, sizeof(folder), "%s/%s-%d",
                                         m_reportsFolder.c_str(), stamp, process)
                         : std::snprintf(folder, sizeof(folder), "%s/%s-%d-%d",
                                         m_reportsFolder.c_str(), stamp, process, attempt);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof(folder))
            return std::string();
        bMade = mkdir(folder, 0700) == 0;
    }
    if (!bMade)
        return std::string();

    char path[PATH_MAX];
    const int length = std::snprintf(path, sizeof(path), "%s/report.txt", folder);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof(path))
        return std::string();
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return std::string();
    char line[512];
    std::strftime(line, sizeof(line), "Time: %Y-%m-%d %H:%M:%S UTC\n", &utc);
    WriteText(file, "Crash report\nReason: ");
    WriteText(file, pReason);
    WriteText(file, "\n");
    WriteText(file, line);
    std::snprintf(line, sizeof(line), "Process: %d\n", process);
    WriteText(file, line);
    WriteText(file, m_reportHead.c_str());
    WriteText(file, "Files:\n");
    for (const auto& [filePath, description] : m_files) {
        WriteText(file, description.c_str());
        WriteText(file, ": ");
        WriteText(file, filePath.c_str());
        char copy[PATH_MAX];
        if (CopyInto(filePath.c_str(), folder, copy, sizeof(copy))) {
            WriteText(file, " (copied as ");
            WriteText(file, BaseName(copy));
            WriteText(file, ")\n");
        } else {
            WriteText(file, " (could not be read)\n");
        }
    }
    close(file);
    m_files.clear();
    return folder;
}

CTqCrashManager* GetCrashManager()
{
    static CTqCrashManager s_manager;
    return &s_manager;
}
