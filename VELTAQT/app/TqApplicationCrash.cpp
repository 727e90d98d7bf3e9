#include "TqApplication.h"

#include "commands/TqCommandDocument.h"
#include "services/TqSystemServicesImpl.h"
#include "settings/TqPrivateFolder.h"

#include <crashrpt/TqCrashManager.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHistoryObject.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMemoryPools.h>
#include <kernel/TqOsmeriaBrowser.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqRasterImageCache.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>
#include <renderbase/TqDriverBlacklist.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

// What the crash path writes and does, in the order the crash reporter's
// callback runs it. Each step stands alone: a file that cannot be written
// is skipped and the next step still runs.

namespace {

constexpr double kBytesPerMegabyte = 1048576.0;

CTqSystemFiles* CurrentSystemFiles(CTqSystemServices* pServices)
{
    CTqProfileManager* pProfiles = pServices ? pServices->GetTqProfileManager() : nullptr;
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    return pProfile ? pProfile->GetSystemFiles() : nullptr;
}

// A folder of the profile with the separator its files are named after.
QString AsFolder(const CTqString& path)
{
    QString folder = QDir::toNativeSeparators(path.toQString());
    if (!folder.isEmpty() && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

// After an allocation failed: what the drawings cache and keep for undo is
// given back, so that the rest of the crash path has room to run.
void RelieveMemory(CTqSystemServices* pServices)
{
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (pHost) {
        const bool bRasterPreview = pHost->getRASTERPREVIEW();
        pHost->setRASTERPREVIEW(false);
        try {
            if (CTqRasterImageCache* pCache = GetTqRasterImageCache())
                pCache->FreeImages();
            CTqDocumentManager* pManager = pServices->GetTqDocumentManager();
            const OdUInt16 count = pManager ? pManager->GetDocumentCount() : 0;
            for (OdUInt16 index = 0; index < count; ++index) {
                CTqDocument* pDocument = pManager->GetDocumentByIndex(index);
                OdDbDatabase* pDatabase = pDocument ? pDocument->baseDatabase() : nullptr;
                if (!pDatabase)
                    continue;
                pDatabase->clearUndo();
                if (auto* pProgramDatabase = dynamic_cast<CTqDatabase*>(pDatabase))
                    pProgramDatabase->ReleaseGraphics();
            }
        } catch (...) {
            // Relief is a try: whatever fails here, the crash data still
            // follow.
        }
        try {
            pHost->setRASTERPREVIEW(bRasterPreview);
        } catch (...) {
        }
    }
    tqShrinkAllPools();
}

// One text file per open drawing in the profile's temporary folder, named
// after the drawing: what it is, and the commands the session ran.
void WriteDrawingFiles(CTqSystemServices* pServices, CTqDocumentManager* pManager)
{
    const QString folder = AsFolder(CurrentSystemFiles(pServices)
                                        ? CurrentSystemFiles(pServices)->GetTempPath()
                                        : CTqString());
    if (folder.isEmpty())
        return;
    const CTqDocument* pActive = pManager->GetActiveDocument();
    for (CTqDocumentIteratorPtr pIterator = pManager->CreateDocumentIterator();
         !pIterator.isNull() && !pIterator->Done(); pIterator->Step()) {
        CTqDocument* pDocument = pIterator->Document();
        auto* pDatabase = pDocument ? dynamic_cast<CTqDatabase*>(pDocument->baseDatabase())
                                    : nullptr;
        if (!pDatabase)
            continue;
        const CTqFileData* pFileData = pDatabase->GetFileData();
        const QFileInfo drawing(pFileData ? pFileData->GetFileName().toQString() : QString());
        QFile file(folder + drawing.completeBaseName() + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            continue;
        const qint64 size = drawing.exists() ? drawing.size() : 0;
        const double megabytes = size > 0 ? double(size) / kBytesPerMegabyte : double(size);
        QString text;
        text += QStringLiteral("File Name : %1\n").arg(drawing.completeBaseName());
        text += QStringLiteral("File Path : %1\n").arg(drawing.absoluteFilePath());
        text += QStringLiteral("File Extension : %1\n").arg(drawing.suffix());
        text += QStringLiteral("File Version: %1\n")
                    .arg(CTqUtils::getDWGVersion(pDatabase->originalFileVersion(), false));
        text += QStringLiteral("File SavedByVersion: %1\n")
                    .arg(CTqUtils::getDWGVersion(pDatabase->lastSavedAsVersion(), false));
        text += QStringLiteral("File Size : %1 MB\n").arg(megabytes, 0, 'g', 6);
        text += QStringLiteral("Was Active : %1\n")
                    .arg(pDocument == pActive ? QStringLiteral("True") : QStringLiteral("False"));
        text += QStringLiteral("History : \n");
        if (const CTqUnitsFormatter* pFormatter = pDatabase->GetUnitsFormatter()) {
            for (const CTqHistoryObject* pEntry : pDocument->GetHistory())
                text += pEntry->ConvertToString(pFormatter).toQString() + QLatin1Char('\n');
        }
        file.write(text.toUtf8());
        file.close();
        if (GetCrashManager()->isInstalled())
            GetCrashManager()->addFile(file.fileName(), QStringLiteral("command history"));
    }
}

// "variables.txt" in the profile's log folder: the locale and the
// variables that change how the program behaves.
void WriteVariables(CTqSystemServices* pServices)
{
    CTqSystemFiles* pFiles = CurrentSystemFiles(pServices);
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    if (!pFiles || !pHost)
        return;
    QFile file(AsFolder(pFiles->GetLogFilePath()) + QStringLiteral("variables.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QString text = QStringLiteral("System locale: %1\n").arg(QLocale::system().name())
                       + QStringLiteral("LANGUAGE = %1\n").arg(pHost->getLANGUAGE())
                       + QStringLiteral("DEBUGMODE = %1\n").arg(pHost->getDEBUGMODE())
                       + QStringLiteral("DISPLAYOPTIONS = %1\n").arg(pHost->getDISPLAYOPTIONS())
                       + QStringLiteral("DEVOPTIONS = %1\n").arg(pHost->getDEVOPTIONS());
    file.write(text.toLocal8Bit());
    file.close();
    if (GetCrashManager()->isInstalled())
        GetCrashManager()->addFile(file.fileName(), QStringLiteral("Application's variables"));
}

// "crash.xml" for the automated-test harness, in its folder of this run.
// The folder lies in the shared temporary folder: the file is written only
// into a real folder of this user, never through a link another user put
// there.
void WriteTestHarnessReport(CTqDocumentManager* pManager)
{
    const QStringList temporary = QStandardPaths::standardLocations(QStandardPaths::TempLocation);
    if (temporary.isEmpty())
        return;
    const QString folder = QStringLiteral("%1/VeltaATF").arg(temporary.first())
                         + QString::fromLocal8Bit(qgetenv("ATFINSTANCEID"));
    if (CTqPrivateFolder::Inspect(folder) != CTqPrivateFolder::Private)
        return;
    QFile file(QStringLiteral("%1/crash.xml").arg(folder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<crash_report written_by=\"CTqApplication::CrashCallback()\">\n");
    text += QStringLiteral("<time>%1</time>\n")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
    CTqDocument* pActive = pManager ? pManager->GetActiveDocument() : nullptr;
    if (const CTqCommandDocument* pContext = CTqCommandDocument::Of(pActive)) {
        // A command name is the user's text: escaped, it cannot break the
        // file.
        text += QStringLiteral("<active_command>%1</active_command>\n")
                    .arg(pContext->GetActiveCommandName().toQString().toHtmlEscaped());
    }
    text += QStringLiteral("</crash_report>\n");
    file.write(text.toUtf8());
}

} // namespace

bool CTqApplication::CrashCallback(void* /*pContext*/)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (IsOutOfMemory())
        RelieveMemory(pServices);
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (pManager)
        WriteDrawingFiles(pServices, pManager);
    WriteVariables(pServices);
    WriteTestHarnessReport(pManager);
    if (CTqOsmeriaBrowser* pBrowser = GetOsmeriaBrowser())
        pBrowser->ApplicationCrashed();
    // The recovery copies are offered with message boxes, which only the
    // GUI thread may show; a crash elsewhere leaves the crash data alone.
    CTqApplication* pApplication = GetApp();
    if (!IsOutOfMemory() && pApplication && QThread::currentThread() == pApplication->thread()) {
        if (CTqSystemServicesImpl* pHub = pApplication->GetTqSystemServicesImpl())
            pHub->SaveEmergency();
    }
    if (!CTqDriverBlacklist::WaitForGLInfoFileReady(10000, false))
        CTqDriverBlacklist::WaitForGLInfoFileReady(0, true);
    return true;
}
