#include "TqBatchJob.h"

#include "TqStartupSwitches.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqString.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <kit/OdSmartPtr.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <vector>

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
}

CTqBatchJob::~CTqBatchJob()
{
    // Unattended stays: nobody answers the shut-down's questions either.
    if (m_bHeadless)
        TqSetScriptEndListener(nullptr);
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
    pServices->SendStringToExecute(
        CTqString(QStringLiteral("_LOADSCRIPT ") + m_script + QLatin1Char('\n')), &data);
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
    if (m_bScriptEnded)
        return;
    m_bScriptEnded = true;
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
    QTimer::singleShot(0, this, [code] {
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
            pServices->ExitApplication(code);
    });
}
