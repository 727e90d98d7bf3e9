#pragma once

#include <kit/TqExport.h>

#include <QString>
#include <QVariantList>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The crash reporter. Installed, it catches the signals that end a process
// by a fault (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) on an alternate
// stack, so that a stack overflow is caught too. A crash runs the program's
// callback once, which writes the program's crash data and adds its files;
// a fault inside the callback goes straight on to the report. The report,
// a folder of its own below the user's crash folder, holds "report.txt"
// (what crashed, the values the program installed the reporter with, the
// added files and their descriptions) and a copy of each added file. Then
// the signal is raised again with its default action, so that whoever
// waits for the process sees the crash it died of.
//
// The report is written with plain system calls into buffers prepared at
// installation: after a fault the heap may be what is broken.
class TQ_EXPORT CTqCrashManager
{
public:
    // Called with null; its result is not used.
    using Callback = bool (*)(void* pContext);
    static constexpr int kOptionCount = 5;

    CTqCrashManager();
    ~CTqCrashManager();
    CTqCrashManager(const CTqCrashManager&) = delete;
    CTqCrashManager& operator=(const CTqCrashManager&) = delete;

    // The fifteen values in the order the program passes them. The texts
    // are only written into reports; pOptions points to kOptionCount
    // integers (copied). A second install replaces the first. False when
    // the signal handlers could not be set (nothing is installed then).
    bool install(const QString& applicationName, const QString& version, Callback pCallback,
                 const QString& reportAddress, const QString& reportSubject,
                 const QString& reportMessage, const int* pOptions, int flags,
                 const QString& reserved, const QString& messagesFolder,
                 const QString& temporaryFolder, const QString& proxySettingsFile,
                 const QString& usageDataText, const QString& oemVersion,
                 const QString& organisation);
    // Gives the old signal actions back; added files are forgotten.
    void uninstall();
    bool isInstalled() const { return m_bInstalled; }

    // A file for the next report (copied into it), with what it holds.
    void addFile(const QString& path, const QString& description);

    // The fifteen values of the last install, in order: texts as QString,
    // the callback as a quintptr, the options as a list of ints, the flags
    // as an int. Empty before the first install.
    QVariantList installValues() const { return m_values; }
    // "<user data>/<application name>/CrashReports": the folder each report
    // goes into, one folder per report.
    QString reportsFolder() const { return QString::fromLocal8Bit(m_reportsFolder.c_str()); }

    // A report made on purpose, the process going on: the callback runs,
    // then the report names reason. Returns the report's folder; empty when
    // nothing is installed or the report could not be written.
    QString report(const QString& reason);

    // The signal handler's work: callback and report for signal number.
    // Returns the report's folder (empty when it could not be written).
    std::string HandleSignal(int signal);

private:
    void RunCallbackOnce();
    std::string WriteReport(const char* reason);

    bool m_bInstalled = false;
    Callback m_pCallback = nullptr;
    QVariantList m_values;
    std::string m_reportsFolder;   // local 8-bit
    std::string m_reportHead;      // the install values as the report lists them
    // Added files: path (local 8-bit) and description (UTF-8).
    std::vector<std::pair<std::string, std::string>> m_files;
    std::unique_ptr<char[]> m_pAlternateStack;
};

// The reporter of this process; never null.
TQ_EXPORT CTqCrashManager* GetCrashManager();
