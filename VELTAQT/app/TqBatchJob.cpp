#include "TqBatchJob.h"

#include "mainwindow/TqStartupSwitches.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqScriptEngine.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdSmartPtr.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The job's own reports go to standard error: standard output carries what
// the command line shows, for the caller to read and log.
void report(const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

// The pipe from the signal handler to the event loop: [0] read, [1] write.
int s_signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: the signal's number goes down the
// pipe. The handler is reset as it runs (SA_RESETHAND), so a second signal
// ends a job at once that is stuck where nothing takes the first.
void onStopSignal(int number)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    if (::write(s_signalPipe[1], &byte, 1) < 0) {
        // A full pipe already holds a signal for the loop to take.
    }
    errno = savedErrno;
}

QString fileNameOf(const CTqDocument* pDocument)
{
    const auto* pDb = dynamic_cast<const CTqDatabase*>(pDocument->baseDatabase());
    return pDb ? QFileInfo(pDb->GetFileData()->GetFileName().toQString()).fileName() : QString();
}

} // namespace

CTqBatchJob::CTqBatchJob(bool bHeadless, bool bScriptAsked, QObject* pParent)
    : QObject(pParent), m_bHeadless(bHeadless), m_bScriptAsked(bScriptAsked)
{
    if (!m_bHeadless)
        return;
    // Nobody answers for the whole run.
    CTqTestUtils::SetUnattended(true);
    TqSetScriptEndListener([this](TqScriptEnd end, const CTqString& at) {
        OnScriptEnd(end, at.toQString());
    });
    WatchStopSignals();
}

CTqBatchJob::~CTqBatchJob()
{
    // Unattended stays: nobody answers the shut-down's questions either.
    if (m_bHeadless) {
        TqSetScriptEndListener(nullptr);
        UnwatchStopSignals();
    }
}

void CTqBatchJob::WatchStopSignals()
{
    if (::pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        report(tr("SIGINT and SIGTERM will end this job at once, without closing its drawings: "
                  "no pipe for them (%1).")
                   .arg(QString::fromLocal8Bit(std::strerror(errno))));
        s_signalPipe[0] = s_signalPipe[1] = -1;
        return;
    }
    m_pSignalNotifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, this);
    connect(m_pSignalNotifier, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (::read(s_signalPipe[0], &byte, 1) == 1)
            OnStopSignal(byte);
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGINT, &action, &m_oldInterrupt);
    ::sigaction(SIGTERM, &action, &m_oldTerminate);
}

void CTqBatchJob::UnwatchStopSignals()
{
    if (!m_pSignalNotifier)
        return;
    // The handlers go before the pipe they write to.
    ::sigaction(SIGINT, &m_oldInterrupt, nullptr);
    ::sigaction(SIGTERM, &m_oldTerminate, nullptr);
    delete m_pSignalNotifier;
    m_pSignalNotifier = nullptr;
    ::close(s_signalPipe[0]);
    ::close(s_signalPipe[1]);
    s_signalPipe[0] = s_signalPipe[1] = -1;
}

void CTqBatchJob::OnStopSignal(int number)
{
    if (m_nStopSignal != 0)
        return;
    m_nStopSignal = number;
    if (!m_bScriptRunning) {
        Finish(kAbandoned, StopMessage());
        return;
    }
    // The script ends where it is: a LISP evaluation takes the break as the
    // user's Esc, and no line of the script runs after the current one. Its
    // end then finishes the job.
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->SetUserBreak(true);
    if (CTqDocumentManager* pManager = documentManager()) {
        for (unsigned short index = 0; index < pManager->GetDocumentCount(); ++index) {
            if (CTqScriptEngine* pEngine = pManager->GetDocumentByIndex(index)->GetTqScriptEngine())
                pEngine->StopScript();
        }
    }
}

QString CTqBatchJob::StopMessage() const
{
    const QString name = m_nStopSignal == SIGINT ? QStringLiteral("SIGINT")
                                                 : QStringLiteral("SIGTERM");
    return tr("The job was stopped by %1: the rest of its script was not run.").arg(name);
}

bool CTqBatchJob::TakeScript(CTqStartupSwitches& switches)
{
    // Looked up now: a missing script is reported by the look-up itself.
    m_script = switches.GetScript().toQString();
    if (!m_bHeadless) {
        m_bWasUnattended = CTqTestUtils::IsUnattended();
        if (!m_script.isEmpty())
            CTqTestUtils::SetUnattended(true);
        return true;
    }
    switches.SetScript(CTqString());
    if (!m_script.isEmpty())
        return true;
    if (!m_bScriptAsked) {
        QString message = tr("Nothing to do: a run without a screen runs a script, given as "
                             "-b script.");
        QStringList drawings;
        for (const CTqString& name : switches.GetDrawingFiles())
            drawings << name.toQString();
        if (!drawings.isEmpty())
            message += QLatin1Char(' ')
                       + tr("Not opened: %1.").arg(drawings.join(QStringLiteral(", ")));
        Finish(kCouldNotStart, message);
    } else {
        Finish(kCouldNotStart, tr("The job did not start: it has no script to run."));
    }
    return false;
}

void CTqBatchJob::Start(const QStringList& failed)
{
    if (!m_bHeadless) {
        // The first drawing's start-up has run the script by now; a run
        // with nobody at its screen stays unattended.
        CTqTestUtils::SetUnattended(m_bWasUnattended);
        return;
    }
    if (m_bDecided)
        return;
    if (!failed.isEmpty()) {
        Finish(kCouldNotStart, tr("The job did not start: the drawing %1 could not be opened.")
                                   .arg(failed.join(QStringLiteral(", "))));
        return;
    }
    CTqDocumentManager* pManager = documentManager();
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocument* pFirst =
        pManager && pManager->GetDocumentCount() > 0 ? pManager->GetDocumentByIndex(0) : nullptr;
    if (!pFirst || !pServices) {
        Finish(kCouldNotStart, tr("The job did not start: no drawing is open to run its "
                                  "script in."));
        return;
    }
    // The script belongs to the first drawing, as on a start with a screen.
    pManager->SetActiveDocument(pFirst);
    // The job's own command is no line of the script: it is not echoed.
    using Data = CTqSystemServices::CTqExpressionParserData;
    Data data;
    data.Set(Data::kRawInput);
    data.Set(Data::kSuppressCommandNames);
    data.Set(Data::kSuppressSystemOutput);
    data.Set(Data::kDisableHistory);
    m_bScriptRunning = true;
    {
        const CTqIncrementalTimerHelper scope("job::script");
        pServices->SendStringToExecute(
            CTqString(QStringLiteral("_LOADSCRIPT ") + m_script + QLatin1Char('\n')), &data);
    }
    m_bScriptRunning = false;
    // The script ran while it was sent; a script that could not be read
    // never began, and its reason has been written already.
    if (!m_bScriptEnded)
        Finish(kCouldNotStart, tr("The job did not start: its script %1 was not run.")
                                   .arg(m_script));
}

int CTqBatchJob::ExitCode(int loopCode) const
{
    return m_bDecided ? m_nExitCode : loopCode;
}

void CTqBatchJob::OnScriptEnd(TqScriptEnd end, const QString& at)
{
    // A script that closes its drawing goes on in the next one after the
    // close, a second run of it: its end decides the job unless the first
    // part failed already.
    const bool bGoesOn = m_bScriptEnded && m_nExitCode == kSucceeded && end != TqScriptEnd::kFinished;
    if (m_bScriptEnded && !bGoesOn)
        return;
    if (bGoesOn)
        m_bDecided = false;
    m_bScriptEnded = true;
    if (m_nStopSignal != 0) {
        Finish(kAbandoned, StopMessage());
        return;
    }
    switch (end) {
    case TqScriptEnd::kFinished:
        Finish(kSucceeded, QString());
        break;
    case TqScriptEnd::kCommandFailed:
        Finish(kCommandFailed,
               tr("The job's script stopped at \"%1\": it failed. The rest of the script was not "
                  "run.")
                   .arg(at.trimmed()));
        break;
    case TqScriptEnd::kCancelled:
        Finish(kAbandoned, tr("The job's script was abandoned at \"%1\": the command was "
                              "cancelled, or asked for more input than the script gave.")
                               .arg(at.trimmed()));
        break;
    }
}

void CTqBatchJob::Finish(int code, const QString& message)
{
    if (m_bDecided)
        return;
    m_bDecided = true;
    m_nExitCode = code;
    if (!message.isEmpty())
        report(message);
    // Later: the script's commands are still on the stack here.
    if (m_bExitQueued)
        return;
    m_bExitQueued = true;
    QTimer::singleShot(0, this, [this] {
        if (CTqDocumentManager* pManager = documentManager()) {
            std::vector<OdSmartPtr<CTqDocument>> documents;
            for (unsigned short index = 0; index < pManager->GetDocumentCount(); ++index)
                documents.emplace_back(pManager->GetDocumentByIndex(index));
            // Last opened first, as the program closes them at its end.
            for (auto it = documents.rbegin(); it != documents.rend(); ++it) {
                const auto* pDb = dynamic_cast<const CTqDatabase*>((*it)->baseDatabase());
                if (pDb && pDb->getDBMOD() != 0)
                    report(tr("The changes to %1 were not saved.").arg(fileNameOf(it->get())));
                pManager->CloseDocument(it->get());
            }
        }
        if (CTqSystemServices* pServices = GetTqSystemServices())
            pServices->ExitApplication(m_nExitCode);
    });
}
