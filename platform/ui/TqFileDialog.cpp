#include "TqFileDialog.h"

#include <kernel/TqModalScript.h>
#include <kernel/TqTestUtils.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>

namespace {

struct Request
{
    OdInt64 nDialogId = 0;
    CTqUserIO::_FileNameType type = CTqUserIO::kFileNameOpen;
    QString caption;
    QString defaultExtension;
    QString filter;
    QString initialName;
    int* pFilterIndex = nullptr;
    CTqString* pChosenFilter = nullptr;
    CTqUserIO::_FileNameFlags flags = CTqUserIO::kFileNameNoFlags;
    bool bMultiple = false;
};

// The folder of the last choice per dialog number, until Destroy.
std::map<OdInt64, QString>& lastFolders()
{
    static std::map<OdInt64, QString> s_folders;
    return s_folders;
}

bool s_bCreated = false;

QString kindText(CTqUserIO::_FileNameType type)
{
    switch (type) {
    case CTqUserIO::kFileNameSave:
        return QStringLiteral("save");
    case CTqUserIO::kFileNameFolder:
        return QStringLiteral("folder");
    case CTqUserIO::kFileNameOpen:
        break;
    }
    return QStringLiteral("open");
}

QStringList qtFilters(const QString& filter)
{
    const QString converted = CTqFileDialog::ToQtFilter(filter);
    return converted.isEmpty() ? QStringList() : converted.split(QStringLiteral(";;"));
}

int runScripted(const Request& request, QStringList& names)
{
    CTqModalScript& script = CTqModalScript::Instance();
    CTqModalScript::CTqBox box;
    box.kind = CTqModalScript::Kind::FileDialog;
    box.title = request.caption;
    box.text = kindText(request.type) + QLatin1Char(' ') + request.filter;
    const auto answer = script.Next(box);
    if (!answer)
        return CTqFileDialog::kCancelled;   // what closing the dialog gives
    if (answer->result == CTqFileDialog::kDone) {
        if (answer->fileNames.isEmpty()) {
            script.Report(box, QStringLiteral("the queued answer chose no file"));
            return CTqFileDialog::kCancelled;
        }
        if (!request.bMultiple && answer->fileNames.size() > 1) {
            script.Report(box, QStringLiteral("the queued answer chose several files where "
                                              "the dialog takes one"));
            return CTqFileDialog::kCancelled;
        }
        names = answer->fileNames;
    }
    if (request.pChosenFilter) {
        const QStringList filters = qtFilters(request.filter);
        const int index = request.pFilterIndex ? *request.pFilterIndex : 0;
        *request.pChosenFilter =
            CTqString(index >= 0 && index < filters.size() ? filters[index] : QString());
    }
    return answer->result;
}

int runDialog(const Request& request, QStringList& names)
{
    QFileDialog dialog(QApplication::activeWindow(), request.caption);
    const QStringList filters = qtFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (request.pFilterIndex && *request.pFilterIndex >= 0
        && *request.pFilterIndex < filters.size())
        dialog.selectNameFilter(filters[*request.pFilterIndex]);

    if (!request.initialName.isEmpty()) {
        const QFileInfo initial(request.initialName);
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    } else {
        const auto remembered = lastFolders().find(request.nDialogId);
        if (remembered != lastFolders().end())
            dialog.setDirectory(remembered->second);
    }

    switch (request.type) {
    case CTqUserIO::kFileNameOpen:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.bMultiple ? QFileDialog::ExistingFiles
                                             : QFileDialog::ExistingFile);
        break;
    case CTqUserIO::kFileNameSave:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite,
                         (request.flags & CTqUserIO::kFileNameNoOverwritePrompt) != 0);
        break;
    case CTqUserIO::kFileNameFolder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }

    if (dialog.exec() != QDialog::Accepted)
        return CTqFileDialog::kCancelled;
    names = dialog.selectedFiles();
    if (names.isEmpty())
        return CTqFileDialog::kCancelled;
    if (request.pFilterIndex && !filters.isEmpty())
        *request.pFilterIndex = filters.indexOf(dialog.selectedNameFilter());
    if (request.pChosenFilter)
        *request.pChosenFilter = CTqString(dialog.selectedNameFilter());
    return CTqFileDialog::kDone;
}

QString withDefaultExtension(const Request& request, const QString& name)
{
    QString extension = request.defaultExtension;
    while (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    if (request.type != CTqUserIO::kFileNameSave || extension.isEmpty()
        || (request.flags & CTqUserIO::kFileNameAnyExtension)
        || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + extension;
}

// Nobody can choose a file: the dialog's title goes to standard error, so
// the request is not lost, and the dialog ends as if closed.
int runUnattended(const Request& request)
{
    CTqTestUtils::ReportNotShown(request.caption.isEmpty() ? QStringLiteral("File dialog")
                                                           : request.caption);
    return CTqFileDialog::kCancelled;
}

// The names chosen, or the status that says why there are none.
int run(const Request& request, QStringList& names)
{
    int status = CTqFileDialog::kCancelled;
    if (CTqModalScript::Instance().IsScripted())
        status = runScripted(request, names);
    else if (CTqTestUtils::IsUnattended())
        status = runUnattended(request);
    else
        status = runDialog(request, names);
    if (status != CTqFileDialog::kDone)
        return status;
    for (QString& name : names)
        name = QDir::toNativeSeparators(withDefaultExtension(request, name));
    const QFileInfo first(names.front());
    lastFolders()[request.nDialogId] =
        request.type == CTqUserIO::kFileNameFolder ? first.absoluteFilePath()
                                                   : first.absolutePath();
    return status;
}

CTqUserIO::_FileNameRetVal retValOf(int status)
{
    if (status == CTqFileDialog::kDone)
        return CTqUserIO::kFileNameChosen;
    if (status == CTqFileDialog::kCancelled)
        return CTqUserIO::kFileNameCancelled;
    return CTqUserIO::kFileNameNone;
}

} // namespace

void CTqFileDialog::Create()
{
    lastFolders().clear();
    s_bCreated = true;
}

void CTqFileDialog::Destroy()
{
    lastFolders().clear();
    s_bCreated = false;
}

bool CTqFileDialog::IsCreated()
{
    return s_bCreated;
}

int CTqFileDialog::GetFileName(CTqUserIO::_FileNameRetVal* pRetVal, CTqString* pResult,
                               OdInt64 nDialogId, CTqUserIO::_FileNameType type,
                               const CTqString& caption, const CTqString& defaultExtension,
                               const CTqString& filter, const CTqString& initialName,
                               int* pFilterIndex, CTqString* pChosenFilter,
                               CTqUserIO::_FileNameFlags flags, OdCodePageId** /*ppCodePage*/)
{
    if (!pResult) {
        if (pRetVal)
            *pRetVal = CTqUserIO::kFileNameNone;
        return kError;
    }
    pResult->empty();
    const Request request{nDialogId, type, caption, defaultExtension, filter, initialName,
                          pFilterIndex, pChosenFilter, flags, false};
    QStringList names;
    const int status = run(request, names);
    if (status == kDone)
        *pResult = CTqString(names.front());
    if (pRetVal)
        *pRetVal = retValOf(status);
    return status;
}

int CTqFileDialog::GetFileNames(CTqUserIO::_FileNameRetVal* pRetVal,
                                std::vector<CTqString>* pResults, OdInt64 nDialogId,
                                CTqUserIO::_FileNameType type, const CTqString& caption,
                                const CTqString& defaultExtension, const CTqString& filter,
                                const CTqString& initialName, int* pFilterIndex,
                                CTqString* pChosenFilter, CTqUserIO::_FileNameFlags flags,
                                OdCodePageId** /*ppCodePage*/)
{
    if (!pResults) {
        if (pRetVal)
            *pRetVal = CTqUserIO::kFileNameNone;
        return kError;
    }
    const Request request{nDialogId, type, caption, defaultExtension, filter, initialName,
                          pFilterIndex, pChosenFilter, flags, type == CTqUserIO::kFileNameOpen};
    QStringList names;
    const int status = run(request, names);
    if (status == kDone) {
        for (const QString& name : names)
            pResults->push_back(CTqString(name));
    }
    if (pRetVal)
        *pRetVal = retValOf(status);
    return status;
}

QString CTqFileDialog::ToQtFilter(const QString& filter)
{
    const QString trimmed = filter.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (trimmed.contains(QLatin1Char('|'))) {
        // "Description|patterns|Description|patterns": the patterns go in
        // parentheses, where QFileDialog reads them.
        const QStringList parts = trimmed.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QStringList filters;
        for (int i = 0; i + 1 < parts.size(); i += 2) {
            QString description = parts[i].trimmed();
            description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
            QString patterns = parts[i + 1].trimmed();
            patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
            filters << QStringLiteral("%1 (%2)").arg(description, patterns.simplified());
        }
        return filters.join(QStringLiteral(";;"));
    }
    if (trimmed.contains(QLatin1Char('(')) || trimmed.contains(QLatin1Char('*')))
        return trimmed;   // already Qt's form
    // Bare extensions: "dwg;dxf".
    QStringList patterns;
    for (QString extension : trimmed.split(QRegularExpression(QStringLiteral("[;,\\s]+")),
                                           Qt::SkipEmptyParts)) {
        while (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        patterns << QStringLiteral("*.") + extension;
    }
    return QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}
