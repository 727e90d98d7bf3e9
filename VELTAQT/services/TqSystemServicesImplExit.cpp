#include "TqSystemServicesImpl.h"

#include "TqHostAppServicesImpl.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqModalScript.h>
#include <kernel/TqTestUtils.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdTimeStamp.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <memory>

// ---------------------------------------------------------------------------
// Application exit

void CTqSystemServicesImpl::ExitApplication(int code)
{
    if (const OdEditorImplPtr pEditor = odedEditor()) {
        // true: a reactor vetoed, and every reactor has heard quitAborted.
        if (pEditor->fire_beginQuit())
            return;
        pEditor->fire_quitWillStart();
    }
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(code);
    } else if (QCoreApplication* pApplication = QCoreApplication::instance()) {
        // Qt's exec() forgets an exit asked for before it runs; asked again
        // from inside the loop, it ends as soon as it is entered.
        QMetaObject::invokeMethod(
            pApplication, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    }
    m_bExiting = true;
    m_nExitCode = code;
}

// ---------------------------------------------------------------------------
// Emergency save

bool CTqSystemServicesImpl::s_bEmergencySaveDone = false;

namespace {

constexpr unsigned int kYesNoCritical = 20;
constexpr unsigned int kOkCritical = 16;
constexpr int kAnswerYes = 6;

// The formats a recovery copy keeps: the kit writes only these.
bool IsKitWritable(int fileType)
{
    return fileType == CTqFileData::kDxf || fileType == CTqFileData::kBinaryDxf;
}

// Nobody can answer the question: a run without a screen or a job's
// script, unless a test scripts the answers.
bool NobodyToAsk()
{
    return !CTqModalScript::Instance().IsScripted()
        && (!CTqTestUtils::IsGUIEnabled() || CTqTestUtils::IsUnattended());
}

} // namespace

QString CTqSystemServicesImpl::RecoveryName(const QString& folder, const QString& fileName,
                                            const QString& extension, const QString& date)
{
    const QString base = folder + QFileInfo(fileName).completeBaseName();
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    QString name = base + QStringLiteral("_recover_") + date + suffix;
    for (int n = 0; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("_recover_%1_").arg(n) + date + suffix;
    return name;
}

void CTqSystemServicesImpl::SaveEmergency()
{
    if (s_bEmergencySaveDone)
        return;
    s_bEmergencySaveDone = true;

    CTqHostAppServicesImpl* pHost = GetHostAppServicesImpl();
    const QString program =
        pHost ? pHost->program().toQString() : QCoreApplication::applicationName();
    const CTqString title(tr("%1 Alert").arg(program));
    // A recovery copy is the user's choice; where nobody can choose, the
    // drawings are left as they are, and standard error says so.
    if (NobodyToAsk()) {
        CTqTestUtils::ReportNotShown(title.toQString());
        return;
    }

    OdTimeStamp today(OdTimeStamp::kInitLocalTime);
    const QString date = today.strftime(OdString(L"%Y-%m-%d")).toQString();
    CTqDocumentManager* pManager = GetTqDocumentManager();
    const OdUInt16 count = pManager ? pManager->GetDocumentCount() : 0;
    bool bSaved = false;
    for (OdUInt16 index = 0; index < count; ++index) {
        CTqDocument* pDocument = pManager->GetDocumentByIndex(index);
        CTqDatabase* pDatabase =
            pDocument ? CTqDatabase::cast(pDocument->baseDatabase()).get() : nullptr;
        const CTqFileData* pFileData = pDatabase ? pDatabase->GetFileData() : nullptr;
        if (!pFileData)
            continue;

        const QString fileName = pFileData->GetFileName().toQString();
        const QFileInfo file(fileName);
        QString folder;
        if (!fileName.isEmpty() && QFileInfo(file.absolutePath()).isDir())
            folder = QDir::toNativeSeparators(file.absolutePath() + QLatin1Char('/'));
        else
            folder = FirstDrawingsFolder().toQString();
        // With no folder to save to, there is nothing to offer.
        if (folder.isEmpty())
            continue;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        // The kit writes DXF alone: a drawing of another format is saved as
        // DXF, under a name that says so.
        const bool bKeepFormat = IsKitWritable(pFileData->GetFileType());
        const QString extension = bKeepFormat ? file.suffix() : QStringLiteral("dxf");
        const QString recovery = RecoveryName(folder, file.fileName(), extension, date);

        const QString question =
            tr("The program must close. Before the program closes, you can try to save "
               "changes in:\n\n%1\n\nAny changes that are saved are those prior to the last "
               "command you used.\n\nDo you want to try to save changes?")
                .arg(recovery);
        if (MessageBox(CTqString(question), title, kYesNoCritical) != kAnswerYes)
            continue;

        std::unique_ptr<CTqFileData> pRecord = CTqFileData::Create(CTqString());
        *pRecord = *pFileData;
        pRecord->SetFileName(CTqString(recovery));
        if (!bKeepFormat) {
            pRecord->SetFileType(CTqFileData::kDxf);
            pRecord->SetDwgVersion(OdDb::kDHL_1032);
        }
        bool bWritten = false;
        try {
            bWritten = pDatabase->SaveFile(pRecord.get(), true);
        } catch (...) {
            // The drawing that cannot be written is reported below; the
            // others are still offered.
        }
        if (bWritten)
            bSaved = true;
        else
            MessageBox(CTqString(tr("The recovery copy %1 could not be saved.").arg(recovery)),
                       title, kOkCritical);
    }
    if (bSaved)
        MessageBox(CTqString(tr("Saving Completed. %1 will now create a crash report.").arg(program)),
                   title, kOkCritical);
}
