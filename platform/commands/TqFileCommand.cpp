#include "TqFileCommand.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExpressionParser.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFileFormat.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqScriptEngine.h>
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
// The save dialog offers each version as a type of its own, after the two
// above, which keep the drawing's own version.
const char* const kVersionFilter =
    QT_TRANSLATE_NOOP("CTqFileCommand", "Drawing Exchange Format %1 (*.dxf)");

// The versions a drawing is saved in: the keyword typed at the command line,
// its name and its number, newest first.
struct SaveVersion
{
    const char* keyword;
    const char* name;
    int number;
};
constexpr SaveVersion kSaveVersions[] = {
    {"2018", "R2018", OdDb::kDHL_1032}, {"2013", "R2013", OdDb::kDHL_1027},
    {"2010", "R2010", OdDb::kDHL_1024}, {"2007", "R2007", OdDb::kDHL_1021},
    {"2004", "R2004", OdDb::kDHL_1018}, {"2000", "R2000", OdDb::kDHL_1015},
    {"R12", "R12", OdDb::kDHL_1009},
};

// The version a number is saved in: the newest at or below it.
const SaveVersion& saveVersionOf(int number)
{
    for (const SaveVersion& version : kSaveVersions) {
        if (number >= version.number)
            return version;
    }
    return kSaveVersions[0];
}

QString versionFilter(const SaveVersion& version)
{
    return QCoreApplication::translate("CTqFileCommand", kVersionFilter)
        .arg(QLatin1String(version.name));
}

// The version a typed answer names ("R12", "2000", "_2018" ...); null
// when it names none, and is a file name.
const SaveVersion* typedVersion(const QString& answer)
{
    QString keyword = answer.trimmed();
    if (keyword.startsWith(QLatin1Char('_')))
        keyword.remove(0, 1);
    for (const SaveVersion& version : kSaveVersions) {
        if (keyword.compare(QLatin1String(version.keyword), Qt::CaseInsensitive) == 0
            || keyword.compare(QLatin1String(version.name), Qt::CaseInsensitive) == 0)
            return &version;
    }
    return nullptr;
}

CTqHostAppServices* hostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

// The file type a name is saved as: DXF, binary when that filter was
// chosen; -1 for a suffix the kit writes no drawing as (DWG and its
// template and standards forms among them).
// A filter of one version sets *pVersion to it.
int fileTypeFor(const QString& path, const QString& chosenFilter, int* pVersion)
{
    const CTqFileFormat* pFormat = TqFileFormatForSuffix(QFileInfo(path).suffix());
    if (!pFormat || pFormat->saveType != CTqFileData::kDxf)
        return -1;
    for (const SaveVersion& version : kSaveVersions) {
        if (chosenFilter == versionFilter(version))
            *pVersion = version.number;
    }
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

void CTqFileCommand::NewDrawingFrom(const QString& templatePath)
{
    CTqDocumentManager* pManager = DocumentManager();
    if (!pManager)
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    // The new-drawing modes are the measurement: 1 English, 0 metric;
    // MEASUREINIT says 0 for English.
    const unsigned long mode = pHost && pHost->getMEASUREINIT() != 0 ? 0 : 1;
    if (!pManager->NewDocument(CTqString(templatePath), mode, OdString(), CTqString()))
        WriteLine(Text("The new drawing could not be made."));
}

void CTqFileCommand::WriteLine(const QString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text));
}

bool CTqFileCommand::AskFileName(bool bSave, const QString& caption, const QString& initialName,
                                 QString& path, QString& chosenFilter, int* pVersion)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return false;
    const CTqUserIO::_FileNameType type =
        bSave ? CTqUserIO::kFileNameSave : CTqUserIO::kFileNameOpen;
    QString filters = Text(kDxfFilter);
    if (bSave) {
        filters += QStringLiteral(";;") + Text(kBinaryDxfFilter);
        for (const SaveVersion& version : kSaveVersions)
            filters += QStringLiteral(";;") + versionFilter(version);
    }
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
    // Typed, a save says the version it writes and takes another one's
    // keyword in place of the name, then asks for the name again.
    const bool bAskVersion = pUserIO && pVersion;
    QString prompt = caption;
    if (bAskVersion) {
        WriteLine(Text("Current file format: DXF %1")
                      .arg(QLatin1String(saveVersionOf(*pVersion).name)));
        QStringList keywords;
        for (const SaveVersion& version : kSaveVersions)
            keywords.prepend(QLatin1String(version.keyword));
        prompt = Text("%1 or file format [%2]").arg(caption, keywords.join(QLatin1Char('/')));
    }
    int code = 0;
    for (;;) {
        code = pUserIO && !bUseDialog
                   ? pUserIO->GetFileName(bUseDialog, CTqString(prompt), CTqString(initialName),
                                          &answer, &result, 0, type, CTqString(caption),
                                          CTqString(L"dxf"), filter, CTqString(initialName),
                                          nullptr, &chosen, CTqUserIO::kFileNameNoFlags, nullptr)
                   : pServices->FileDialog(&answer, &result, 0, type, CTqString(caption),
                                           CTqString(L"dxf"), filter, CTqString(initialName),
                                           nullptr, &chosen, CTqUserIO::kFileNameNoFlags,
                                           nullptr);
        const SaveVersion* pTyped =
            bAskVersion && !bUseDialog && code == kNameGiven ? typedVersion(result.toQString())
                                                             : nullptr;
        if (!pTyped)
            break;
        *pVersion = pTyped->number;
        WriteLine(Text("Saving as DXF %1.").arg(QLatin1String(pTyped->name)));
    }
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
        // A drawing keeps its version unless another is chosen.
        int version = pOwn->GetDwgVersion() > 0 ? pOwn->GetDwgVersion()
                                                : static_cast<int>(OdDb::kDHL_CURRENT);
        int chosenVersion = version;
        if (!AskFileName(true, Text("Save Drawing As"), offeredName(pDb), path, chosenFilter,
                         &chosenVersion))
            return SaveResult::Cancelled;
        if (QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".dxf");
        int filterVersion = 0;
        const int fileType = fileTypeFor(path, chosenFilter, &filterVersion);
        const bool bVersionChosen = filterVersion != 0 || chosenVersion != version;
        if (filterVersion != 0)
            chosenVersion = filterVersion;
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
        // A version chosen is written; else a drawing keeps its version in
        // its own format, and in another gets the newest.
        if (!bVersionChosen && fileType != pOwn->GetFileType())
            chosenVersion = static_cast<int>(OdDb::kDHL_CURRENT);
        target.SetDwgVersion(chosenVersion);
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
    OdResBufPtr pRest;
    CTqExpressionParser* pParser = CTqExpressionParser::GetStaticExpressionParser();
    if (pParser && pParser->GetTqDocument() == pDocument) {
        pRest = pParser->GetBuffer();
        pParser->SetBuffer(OdResBufPtr(), false);
    }
    const CTqScriptEngine* pScript = pDocument->GetTqScriptEngine();
    const bool bScript = pScript && pScript->IsActive();
    QTimer::singleShot(0, [pKeep, pRest, bScript]() {
        const std::vector<OdSmartPtr<CTqDocument>> documents = OpenDocuments();
        if (std::find(documents.begin(), documents.end(), pKeep) == documents.end())
            return;
        CTqDocumentManager* pManager = DocumentManager();
        pManager->CloseDocument(pKeep.get());
        CTqDocument* pNext = pManager->GetActiveDocument();
        CTqSystemServices* pServices = GetTqSystemServices();
        if (pRest.isNull() || !pNext || pNext == pKeep.get() || !pServices)
            return;
        CTqScriptEngine* pNextScript = pNext->GetTqScriptEngine();
        if (bScript && pNextScript) {
            pNextScript->ContinueScript(pRest);
            return;
        }
        using Data = CTqSystemServices::CTqExpressionParserData;
        Data data;
        data.Set(Data::kHiddenCommandAllowed);
        pServices->SendStringToExecute(pNext, &data, pRest);
    });
}
