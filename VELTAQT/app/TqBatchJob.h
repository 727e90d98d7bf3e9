#pragma once

#include <kernel/TqScriptEngine.h>

#include <QObject>
#include <QStringList>

#include <csignal>

class CTqStartupSwitches;
class QSocketNotifier;

// The start's script when nobody is there to answer. A run without a screen
// is a job: its script's end (or a failure before it starts) ends the run,
// its drawings close unsaved and the exit code says how it went; SIGINT and
// SIGTERM end it the same way. With a screen, the start-up script of "-b"
// runs unattended and the program stays.
class CTqBatchJob : public QObject
{
    Q_OBJECT
public:
    // The run's exit codes; the README lists them.
    enum ExitCode
    {
        kSucceeded = 0,       // the script ran to its end (or to EXIT)
        kCouldNotStart = 1,   // no script, or it or a drawing could not be read
        kCommandFailed = 2,   // a command of the script failed; the rest did not run
        kAbandoned = 3,       // a command was cancelled, its input ran out, or a signal came
    };

    // bHeadless: the run has no screen (no display, or the offscreen
    // platform). bScriptAsked: "-b" or "-m" was given, with a value or not.
    CTqBatchJob(bool bHeadless, bool bScriptAsked, QObject* pParent = nullptr);
    ~CTqBatchJob() override;

    bool IsHeadless() const { return m_bHeadless; }

    // Before the start's drawings open. A headless job takes the script
    // from the switches (it starts it itself, once every drawing opened);
    // false when there is none to run: the run then ends. With a screen the
    // script stays where the first drawing's start-up finds it, and input
    // is unattended until the start is over.
    bool TakeScript(CTqStartupSwitches& switches);
    // After the start's drawings opened; failed names those that did not.
    void Start(const QStringList& failed);

    // The code the run ends with: the job's once it decided one, else the
    // event loop's.
    int ExitCode(int loopCode) const;

private:
    // SIGINT and SIGTERM reach the event loop through a pipe; a running LISP
    // evaluation lets the loop's events through often enough to be ended.
    void WatchStopSignals();
    void UnwatchStopSignals();
    void OnStopSignal(int number);
    QString StopMessage() const;
    void OnScriptEnd(TqScriptEnd end, const QString& at);
    // Reports why (when there is a message), closes every drawing without
    // saving, once the stack that decided is back in the event loop, and
    // ends the run with code.
    void Finish(int code, const QString& message);

    bool m_bHeadless;
    bool m_bScriptAsked;
    bool m_bWasUnattended = false;   // before a start-up script with a screen
    QString m_script;
    bool m_bScriptRunning = false;
    bool m_bScriptEnded = false;
    bool m_bDecided = false;
    bool m_bExitQueued = false;   // the end of the run is on its way
    int m_nExitCode = kSucceeded;
    int m_nStopSignal = 0;                        // the signal that ended the job; 0: none
    QSocketNotifier* m_pSignalNotifier = nullptr; // child
    struct sigaction m_oldInterrupt = {};
    struct sigaction m_oldTerminate = {};
};
