#pragma once

#include <kit/TqExport.h>

#include <QtGlobal>

#include <QStringList>

#include <functional>
#include <vector>

class CTqMainWindowImpl;
class CTqSystemServicesImpl;
class CTqStartupSwitches;
class CTqString;
class QByteArray;
class QDir;
class QFileInfo;
class QMessageLogContext;
class QString;

// The whole run of the program, from the first start-up step to the last
// shut-down step; main() only calls it. Returns the process's exit code:
// 0 for "--version" and for a start handed over to a running instance, 1
// when the configuration folder cannot be written, the code the program
// was ended with when that happened before the event loop, and the event
// loop's code after a full run.
TQ_EXPORT int TqRunApplication(int argc, char** argv);

// Told the name of each shut-down step as it runs ("S1" .. "S13"), of the
// exit path taken ("path A" .. "path F") and "loop" as the event loop is
// about to run; for tests that check which steps a way out runs, or look
// at the program once it is up. Returns the previous observer.
using TqStartupObserver = std::function<void(const char* step)>;
TQ_EXPORT TqStartupObserver TqSetStartupObserver(TqStartupObserver observer);

// Qt message handler of the program: a fatal message becomes an exception
// (delivery of the current event fails, the session survives), every other
// message is dropped.
void tqQtMesssageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// The main window's geometry saved in the current profile's settings;
// empty when none was saved (or there is no profile).
TQ_EXPORT QByteArray TqSavedMainWindowGeometry();

// Brings the main window on screen at the end of the start, as the switches
// and the saved geometry say: a hidden start leaves it, and every other
// window, unshown. Marks the window initialised.
TQ_EXPORT void TqShowMainWindow(CTqMainWindowImpl* pWindow, const CTqStartupSwitches& switches);

// The three version lines of this build on standard output.
void printfVersionInformation();

// The address crash reports go to: the entry of the ";"-separated list at
// the system language's id, else the first entry; empty for an empty list.
TQ_EXPORT QString GenerateCrashReportMail(const QString& addresses);
// The same for the language of that id.
TQ_EXPORT QString GenerateCrashReportMail(const QString& addresses, int language);
// Installs the crash reporter with the program's callback and the texts its
// reports carry; programPath is the program's first argument. Nothing is
// installed in the test utilities' silent crash-report mode or once an
// exit was asked for. True when it was installed.
TQ_EXPORT bool TqInstallCrashReporter(CTqSystemServicesImpl* pHub, const QString& programPath);
// Settings of an outside heap allocator used on another platform; nothing to
// do on Linux.
void doSmartHeapFix();

// The first entry below folder (itself and its parent included, at every
// level visited) that cannot be written, down to depth 10; empty when all
// can.
TQ_EXPORT QString WriteProtected(QDir folder, int depth);
// Whether WriteProtected may take an entry as writable; by default the file
// system's answer. For tests that need a protected entry where no file
// system would refuse one (a test run as root may write anything). An empty
// function restores the default; returns the previous probe.
using TqWritableProbe = std::function<bool(const QFileInfo& entry)>;
TQ_EXPORT TqWritableProbe TqSetWritableProbe(TqWritableProbe probe);

// Whether the user data root, its parent and everything below it can be
// written; otherwise path names the first that cannot. A root that does not
// exist passes.
bool checkConfigPathIsAccessable(QString& path);

// The arguments a start hands over to a running instance: the effective
// argument vector as text, with the drawings named relative to this start's
// working folder made absolute (the running instance has another one).
// Linear in the number of arguments: a file manager may hand over a whole
// folder of drawings.
TQ_EXPORT QStringList TqHandOverArguments(int argc, char** argv, const std::vector<CTqString>& drawings);

// Whether the comma-separated list of excluded language ids holds the
// language: the update check is not made for it.
TQ_EXPORT bool TqIsLanguageExcluded(const QString& excludedLanguages, int languageId);
