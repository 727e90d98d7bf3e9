#include "TqFileCommand.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUserIO.h>

#include <kit/OdError.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

constexpr unsigned int kYesNoCancelWarning = 0x33;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
// The code of a file-name request that gave a name.
constexpr int kNameGiven = 5100;

// The kit reads and writes drawings as DXF only, as text or binary, both
// under the ".dxf" suffix: the dialogs offer nothing else. Which of the two
// a save writes is the filter chosen.
const char* const kDxfFilter =
    QT_TRANSLATE_NOOP("CTqFileCommand", "Drawing Exchange Format (*.dxf)");
const char* const kBinaryDxfFilter =
    QT_TRANSLATE_NOOP("CTqFileCommand", "Binary Drawing Exchange Format (*.dxf)");

CTqHostAppServices* hostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

// The file type a name is saved as: DXF, binary when that filter was
// chosen; -1 for a suffix the kit writes no drawing as (DWG and its
// template and standards forms among them).
int fileTypeFor(const QString& path, const QString& chosenFilter)
{
    const CTqFileFormat* pFormat = TqFileFormatForSuffix(QFileInfo(path).suffix());
    if (!pFormat || pFormat->saveType != CTqFileData::kDxf)
        return -1;
    const QString binary = QCoreApplication::translate("CTqFileCommand", kBinaryDxfFilter);
    return chosenFilter == binary ? CTqFileData::kBinaryDxf : CTqFileData::kDxf;
}

// The name offered when a drawing is saved under a new name: its own, as
// DXF when it never was saved.
QString offeredName(CTqDatabase* pDb)
{
    const QString own = pDb->GetFileData()->GetFileName().toQString();
    if (pDb->getDWGTITLED())
        return own;
    const QFileInfo info(own);
    const QString base = info.completeBaseName().isEmpty() ? QStringLiteral("Drawing1")
                                                            : info.completeBaseName();
    return (info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/'))
        + base + QStringLiteral(".dxf");
}

} // namespace

CTqDocument* CTqFileCommand::CommandDocument()
{
    if (CTqExpressionParser* pParser = CTqExpressionParser::GetStaticExpressionParser()) {
        if (CTqDocument* pDocument = pParser->GetTqDocument())
            return pDocument;
    }
    CTqDocumentManager* pManager = DocumentManager();
    return pManager ? pManager->GetActiveDocument() : nullptr;
}

CTqDatabase* CTqFileCommand::DatabaseOf(const CTqDocument* pDocument)
{
    return pDocument ? dynamic_cast<CTqDatabase*>(pDocument->baseDatabase()) : nullptr;
}

std::vector<OdSmartPtr<CTqDocument>> CTqFileCommand::OpenDocuments()
{
    std::vector<OdSmartPtr<CTqDocument>> documents;
    if (CTqDocumentManager* pManager = DocumentManager()) {
        for (unsigned short index = 0; index < pManager->GetDocumentCount(); ++index)
            documents.emplace_back(pManager->GetDocumentByIndex(index));
    }
    return documents;
}

QString CTqFileCommand::Text(const char* text)
{
    return QCoreApplication::translate("CTqFileCommand", text);
}

void CTqFileCommand::WriteLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

bool CTqFileCommand::AskFileName(bool bSave, const QString& caption, const QString& initialName,
                                 QString& path, QString& chosenFilter)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return false;
    const CTqUserIO::_FileNameType type =
        bSave ? CTqUserIO::kFileNameSave : CTqUserIO::kFileNameOpen;
    QString filters = Text(kDxfFilter);
    if (bSave)
        filters += QStringLiteral(";;") + Text(kBinaryDxfFilter);
    const CTqString filter(filters);
    CTqUserIO::_FileNameRetVal answer = CTqUserIO::kFileNameNone;
    CTqString result;
    CTqString chosen;
    // With FILEDIA 0 a name is typed at the command line of the drawing the
    // command runs in; with none open only the dialog can ask. Input queued
    // behind the command is no name for the dialog: it goes on as commands.
    CTqDocument* pDocument = CommandDocument();
    CTqHostAppServices* pHost = hostServices();
    // Nobody can answer a dialog in an unattended run: the name is typed.
    bool bUseDialog = (!pHost || pHost->getFILEDIA())
                      && !(pDocument && CTqTestUtils::IsUnattended());
    CTqUserIO* pUserIO = pDocument && !bUseDialog ? pDocument->GetTqUserIO() : nullptr;
    const int code =
        pUserIO ? pUserIO->GetFileName(bUseDialog, CTqString(caption), CTqString(initialName),
                                       &answer, &result, 0, type, CTqString(caption),
                                       CTqString(L"dxf"), filter, CTqString(initialName), nullptr,
                                       &chosen, CTqUserIO::kFileNameNoFlags, nullptr)
                : pServices->FileDialog(&answer, &result, 0, type, CTqString(caption),
                                        CTqString(L"dxf"), filter, CTqString(initialName),
                                        nullptr, &chosen, CTqUserIO::kFileNameNoFlags, nullptr);
    if (code != kNameGiven || result.isEmpty())
        return false;
    path = result.toQString();
    chosenFilter = chosen.toQString();
    return true;
}

CTqFileCommand::SaveResult CTqFileCommand::SaveDrawing(CTqDatabase* pDb, bool bAskName)
{
    if (!pDb) {
        WriteLine(Text("No drawing is open: nothing was saved."));
        return SaveResult::Failed;
    }
    CTqFileData* pOwn = pDb->GetFileData();
    bool bSaved = false;
    if (!bAskName && pDb->getDWGTITLED() && !pOwn->IsReadOnly()) {
        bSaved = pDb->SaveFile(nullptr, false);
    } else {
        QString path;
        QString chosenFilter;
        if (!AskFileName(true, Text("Save Drawing As"), offeredName(pDb), path, chosenFilter))
            return SaveResult::Cancelled;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".dxf");
        const int fileType = fileTypeFor(path, chosenFilter);
        if (fileType < 0) {
            const QFileInfo named(path);
            WriteLine(Text("%1 files cannot be written: %2. Drawings are saved as DXF (.dxf); "
                           "nothing was saved.")
                          .arg(named.suffix().toUpper(),
                               QDir::toNativeSeparators(named.absoluteFilePath())));
            return SaveResult::Failed;
        }
        const QFileInfo targetInfo(path);
        if (!targetInfo.absoluteDir().exists()) {
            WriteLine(Text("The folder %1 does not exist: %2 was not saved.")
                          .arg(QDir::toNativeSeparators(targetInfo.absolutePath()),
                               targetInfo.fileName()));
            return SaveResult::Failed;
        }
        CTqFileData target{CTqString(path)};
        target.SetFileType(fileType);
        // A drawing keeps its version in its own format; in another it gets
        // the newest.
        target.SetDwgVersion(fileType == pOwn->GetFileType() && pOwn->GetDwgVersion() > 0
                                 ? pOwn->GetDwgVersion()
                                 : static_cast<int>(OdDb::kDHL_CURRENT));
        bSaved = pDb->SaveFile(&target, false);
    }
    if (!bSaved)
        return SaveResult::Failed;
    pDb->setDBMOD(0);
    return SaveResult::Saved;
}

void CTqFileCommand::EndAsSaved(SaveResult result)
{
    if (result == SaveResult::Cancelled)
        throw OdEdCancel();
    if (result == SaveResult::Failed)
        throw OdError(eFileWriteError);
}

CTqFileCommand::Answer CTqFileCommand::SaveChangesBeforeClosing(CTqDocument* pDocument)
{
    CTqDatabase* pDb = DatabaseOf(pDocument);
    if (!pDb || pDb->getDBMOD() == 0)
        return Answer::Discarded;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = hostServices();
    if (!pServices)
        return Answer::Cancelled;
    const QString name = QFileInfo(pDb->GetFileData()->GetFileName().toQString()).fileName();
    // Nobody can answer in an unattended run: what its script did not save
    // is not saved, rather than saved on a guess.
    if (CTqTestUtils::IsUnattended()) {
        WriteLine(Text("The changes to %1 were not saved.").arg(name));
        return Answer::Discarded;
    }
    const int reply = pServices->MessageBox(CTqString(Text("Save changes to %1?").arg(name)),
                                            pHost ? CTqString(pHost->program()) : CTqString(),
                                            kYesNoCancelWarning);
    if (reply == kAnswerNo)
        return Answer::Discarded;
    if (reply == kAnswerYes && SaveDrawing(pDb, false) == SaveResult::Saved)
        return Answer::Saved;
    return Answer::Cancelled;
}

void CTqFileCommand::CloseWhenIdle(CTqDocument* pDocument)
{
    if (!pDocument)
        return;
    // The reference keeps the document alive until the close is tried; by
    // then another command may have closed it already.
    const OdSmartPtr<CTqDocument> pKeep(pDocument);
    QTimer::singleShot(0, [pKeep]() {
        const std::vector<OdSmartPtr<CTqDocument>> documents = OpenDocuments();
        if (std::find(documents.begin(), documents.end(), pKeep) != documents.end())
            DocumentManager()->CloseDocument(pKeep.get());
    });
}
