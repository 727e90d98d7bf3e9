// The hub's file search and its caches: the file-name cache of the run and
// each drawing's own cache of its images and references.
#include "TqSystemServicesImpl.h"

#include "HTTPServices.h"
#include "TqHostAppServicesImpl.h"
#include "settings/TqPrivateFolder.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseHistory.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqFindFileDatabaseData.h>
#include <kernel/TqHistoryStack.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqOsmeriaBrowser.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqModule.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqUtils.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// ---------------------------------------------------------------------------
// File search

namespace {

enum SearchHint
{
    kHintDefault = 0,
    kHintFont = 1,
    kHintShape = 2,
    kHintTrueType = 3,
    kHintImage = 4,
    kHintXref = 5,
    kHintPattern = 6,
    kHintFontMap = 8,
    kHintUnderlay = 9,
    kHintLast = 11,
};

QString absoluteNative(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

bool endsWithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator());
}

QString joinFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || endsWithSeparator(folder))
        return folder + name;
    return folder + QDir::separator() + name;
}

bool isFontHint(int hint)
{
    return hint == kHintFont || hint == kHintShape || hint == kHintTrueType
        || hint == kHintFontMap;
}

void appendList(QStringList& folders, const std::vector<CTqString>& list)
{
    for (const CTqString& entry : list)
        folders << entry.toQString();
}

CTqFindFileDatabaseData* findFileData(CTqDatabase* pDatabase)
{
    CTqDatabaseHistory* pHistory = pDatabase ? pDatabase->GetDatabaseHistory() : nullptr;
    CTqHistoryStack* pStack = pHistory ? pHistory->Get(CTqString(L"FINDFILEDATA")) : nullptr;
    if (!pStack || pStack->IsEmpty())
        return nullptr;
    return dynamic_cast<CTqFindFileDatabaseData*>(&pStack->Top());
}

} // namespace

CTqString CTqSystemServicesImpl::GetCleanPath(const CTqString& name)
{
    CTqString clean(QDir::toNativeSeparators(QDir::cleanPath(name.toQString())));
    return clean.makeUpper();
}

CTqResolvedFileData* CTqSystemServicesImpl::GetFileData(const CTqString& name)
{
    if (!m_bFileNameCacheEnabled)
        return nullptr;
    const auto it = m_fileNameCache.find(GetCleanPath(name));
    return it == m_fileNameCache.end() ? nullptr : &it->second;
}

CTqString CTqSystemServicesImpl::FindFile(const CTqString& name, bool report,
                                          OdRxObject* pHintObject, int hint)
{
    if (name.isEmpty())
        return CTqString();
    CTqIncrementalTimerHelper timing("CTqSystemServicesImpl::FindFile");

    const CTqString cleanPath = GetCleanPath(name);
    const bool bPerDrawing = (hint == kHintImage || hint == kHintXref) && pHintObject;
    CTqDatabase* pHintDb = dynamic_cast<CTqDatabase*>(pHintObject);
    CTqDatabase* pXrefRoot =
        m_parts.pEditorReactor ? m_parts.pEditorReactor->GetXrefRootDatabase() : nullptr;

    if (m_bFileNameCacheEnabled) {
        if (bPerDrawing) {
            CTqString cached = pHintDb ? LookInDatabaseCache(pHintDb, name) : CTqString();
            if (cached.isEmpty() && pXrefRoot)
                cached = LookInDatabaseCache(pXrefRoot, name);
            if (!cached.isEmpty())
                return cached;
        } else if (const CTqResolvedFileData* pRecord = GetFileData(name)) {
            if (pRecord->IsValid())
                return pRecord->ResolvedPath();
        }
    }

    // A cloud drawing's references live beside its local copy.
    CTqOsmeriaBrowser* pBrowser = GetOsmeriaBrowser();
    const CTqFileData* pFileData = pHintDb ? pHintDb->GetFileData() : nullptr;
    if ((hint == kHintImage || hint == kHintXref || hint == kHintUnderlay) && pBrowser
        && pFileData && pFileData->IsCloudFile()) {
        const QVariant file = pFileData->GetCloudMetadata().value(QStringLiteral("file"));
        if (file.type() != QVariant::Map)
            return CTqString();
        const QVariantMap fields = file.toMap();
        const auto idField = fields.find(QStringLiteral("_id"));
        if (idField == fields.end() || !idField->canConvert<QByteArray>())
            return CTqString();
        const QByteArray id = idField->toByteArray();
        if (pBrowser->KnowsFile(id)) {
            const QString local = pBrowser->ResolveRelativePath(id, name.toQString());
            if (!local.isEmpty()) {
                AddToDatabaseCache(pHintDb, name, CTqString(local));
                return CTqString(local);
            }
            return pBrowser->StorageHasFile(name.toQString()) ? name : CTqString();
        }
    }

    // The kit's own search, not the host services' override (which is this
    // search).
    if (CTqHostAppServicesImpl* pHost = m_pHostAppServices.get()) {
        const auto kitHint = hint >= kHintDefault && hint <= kHintLast
                                 ? static_cast<OdDbBaseHostAppServices::FindFileHint>(hint)
                                 : OdDbBaseHostAppServices::kDefault;
        const OdString kitFound = pHost->OdDbHostAppServices::findFile(name, pHintObject, kitHint);
        if (!kitFound.isEmpty()) {
            const CTqString path(absoluteNative(kitFound.toQString()));
            if (bPerDrawing) {
                AddToDatabaseCache(pHintDb, name, path);
                AddToDatabaseCache(pXrefRoot, name, path);
            } else if (m_bFileNameCacheEnabled) {
                m_fileNameCache[cleanPath] = CTqResolvedFileData(name, path, CTqResolvedFileData::Flag::Found);
            }
            return path;
        }
    }

    // The program's own search, with the kind's default extension.
    CTqString copy = name;
    const bool bHasExtension = !QFileInfo(name.toQString()).suffix().isEmpty();
    const auto addExtension = [&](const wchar_t* extension) {
        if (!bHasExtension)
            copy = CTqString(copy.toQString() + QString::fromWCharArray(extension));
    };
    switch (hint) {
    case kHintDefault: {
        CTqString local;
        GetFileByHTTPRef(copy, local);
        copy = local;
        break;
    }
    case kHintFont:
    case kHintShape:
        addExtension(L".SHX");
        break;
    case kHintTrueType:
        addExtension(L".TTF");
        break;
    case kHintImage: {
        // An image whose download fails is looked for by its bare name.
        CTqString local;
        if (GetFileByHTTPRef(copy, local) == kFindFileFail)
            copy = CTqString(QFileInfo(local.toQString()).fileName());
        else
            copy = local;
        break;
    }
    case kHintXref:
        addExtension(L".DWG");
        break;
    case kHintPattern:
        addExtension(L".PAT");
        break;
    case kHintFontMap:
        addExtension(L".FMP");
        break;
    default:
        break;
    }

    CTqString found;
    if (FCU_file_find(copy, found, hint) == 0) {
        if (!found.isEmpty())
            found = CTqString(absoluteNative(found.toQString()));
        // A drawing's image or reference found here goes into no cache.
        if (!bPerDrawing && m_bFileNameCacheEnabled)
            m_fileNameCache[cleanPath] = CTqResolvedFileData(name, found, CTqResolvedFileData::Flag::Found);
        return found;
    }

    bool bDue = false;
    if (const CTqResolvedFileData* pRecord = GetFileData(name)) {
        bDue = report && !pRecord->IsReported();
    } else {
        m_fileNameCache[cleanPath] = CTqResolvedFileData(
            name, CTqString(),
            report ? CTqResolvedFileData::Flag::Reported : CTqResolvedFileData::Flags());
        bDue = report;
    }
    if (CTqResolvedFileData* pRecord = GetFileData(name))
        pRecord->SetReported(true);
    if (bDue && ShowErrorMessage(copy))
        Write(CTqString(tr("\nFile not found - %1\n").arg(name.toQString())));
    return CTqString();
}

bool CTqSystemServicesImpl::IsValidFileName(const CTqString& name)
{
    return FCUI_Valid_File_Name(name, true) == 0 || FCUI_Valid_File_Name(name, false) == 0;
}

bool CTqSystemServicesImpl::ShowErrorMessage(const CTqString& name)
{
    static const QStringList silent{QStringLiteral("ACAD.RX"), QStringLiteral("STARTUP.RX"),
                                    QStringLiteral("ACAD.PAT"), QStringLiteral("ACADISO.PAT"),
                                    QStringLiteral("TXT.SHX")};
    return !silent.contains(QFileInfo(name.toQString()).fileName().toUpper());
}

namespace {

CTqString tempPathOf(CTqProfileManager* pProfiles)
{
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    return pFiles ? pFiles->GetTempPath() : CTqString();
}

} // namespace

CTqString CTqSystemServicesImpl::ProfileTempPath()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return tempPathOf(pServices ? pServices->GetTqProfileManager() : nullptr);
}

CTqString CTqSystemServicesImpl::GetTempLocation() const
{
    const CTqString folder = tempPathOf(m_parts.pProfileManager.get());
    return folder.isEmpty() ? CTqString(QDir::tempPath()) : folder;
}

CTqString CTqSystemServicesImpl::LookInDatabaseCache(CTqDatabase* pDatabase,
                                                     const CTqString& name)
{
    CTqFindFileDatabaseData* pData = findFileData(pDatabase);
    if (!pData)
        return CTqString();
    const auto it = pData->GetData().find(GetCleanFileName(name));
    if (it == pData->GetData().end())
        return CTqString();
    const QString requested = name.toQString();
    QString result = it->second.toQString();
    // The drawing names a file that exists as it is named: that file wins
    // over where an earlier search found one of the same name.
    if (QFileInfo::exists(requested) && requested.compare(result, Qt::CaseInsensitive) != 0) {
        it->second = name;
        result = requested;
    }
    return QFileInfo::exists(result) ? CTqString(result) : CTqString();
}

void CTqSystemServicesImpl::AddToDatabaseCache(CTqDatabase* pDatabase, const CTqString& name,
                                               const CTqString& path)
{
    if (CTqFindFileDatabaseData* pData = findFileData(pDatabase))
        pData->GetData()[GetCleanFileName(name)] = path;
}

int CTqSystemServicesImpl::GetFileByHTTPRef(const CTqString& reference, CTqString& localPath)
{
    const auto known = m_httpReferences.find(reference);
    if (known != m_httpReferences.end()) {
        localPath = known->second;
        return 0;
    }
    localPath = reference;
    const QString text = reference.toQString();
    if (!text.contains(QLatin1String("://")))
        return kFindFileFail;
    const QString upper = text.toUpper();
    const int httpAt = upper.indexOf(QLatin1String("HTTP://"));
    if (httpAt > 0)
        return kFindFileFail;
    const QUrl url(text, QUrl::TolerantMode);
    if (!HTTPServices::IsWebUrl(url))
        return kFindFileFail;
    // Without the program's HTTP service there is nothing to fetch with,
    // and no folder is made for nothing.
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices || !pServices->GetTqNetworkAccessManager())
        return kFindFileFail;
    // Each copy gets a fresh private folder of its own: in the shared
    // temporary folder a file or link of the same name, made by anyone,
    // would be overwritten, and two references ending in the same name
    // would overwrite each other's copies.
    QString name = url.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("download");
    const QString folder =
        CTqPrivateFolder::CreateUnique(GetTempLocation().toQString(), QStringLiteral("download."));
    if (folder.isEmpty())
        return kFindFileFail;
    const CTqString local(QDir::toNativeSeparators(QDir(folder).filePath(name)));
    HTTPServices download;
    if (download.GetFile(reference, local) < 0) {
        QDir(folder).removeRecursively();
        return kFindFileFail;
    }
    localPath = local;
    m_httpReferences[reference] = local;
    return 0;
}

int CTqSystemServicesImpl::FCU_file_find(const CTqString& name, CTqString& out, int hint)
{
    if (hint > kHintLast || name.isEmpty())
        return -1;
    const int exact = FCU_file_find(name, out, hint, true);
    return exact == 0 ? exact : FCU_file_find(name, out, hint, false);
}

int CTqSystemServicesImpl::FCU_file_find(const CTqString& name, CTqString& out, int hint,
                                         bool bExact)
{
    if (hint > kHintLast || name.isEmpty())
        return -1;

    CTqString candidate = name;
    if (FileExists(candidate, bExact)) {
        out = CTqString(QFileInfo(candidate.toQString()).absoluteFilePath());
        return 0;
    }

    // A name in a folder of another system's form that cannot be made here
    // is no file to look for in the search folders.
    const QString text = name.toQString();
    const QString folderPart = QFileInfo(text).path();
    if (!folderPart.isEmpty() && folderPart != QLatin1String(".")
        && FCUI_Valid_File_Name(name, bExact) != 0) {
        static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:[/\\\\]"));
        if (driveLetter.match(folderPart).hasMatch()
            || folderPart.startsWith(QLatin1Char('\\')))
            return -1;
    }

    // The active drawing's own folder.
    CTqDocumentManager* pDocuments = m_parts.pDocumentManager.get();
    if (CTqDocument* pDocument = pDocuments ? pDocuments->GetActiveDocument() : nullptr) {
        auto* pDatabase = dynamic_cast<CTqDatabase*>(pDocument->baseDatabase());
        const QString prefix = pDatabase ? pDatabase->getDWGPREFIX().toQString() : QString();
        if (!prefix.isEmpty()) {
            CTqString inDrawingFolder(joinFolder(prefix, text));
            if (FileExists(inDrawingFolder, bExact)) {
                out = CTqString(QFileInfo(inDrawingFolder.toQString()).absoluteFilePath());
                return 0;
            }
        }
    }

    QStringList folders;
    CTqProfileManager* pProfiles = m_parts.pProfileManager.get();
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    if (pFiles) {
        appendList(folders, pFiles->GetDrawingsPath());
        folders << pFiles->GetTemplateDWGPath().toQString()
                << pFiles->GetPlotStyleTablesPath().toQString();
        appendList(folders, pFiles->GetSupportPath());
        folders << pFiles->GetLinetypesPath().toQString()
                << pFiles->GetMultilineStylePath().toQString() << CTqUtils::applicationDirPath();
        CTqPreferences* pPreferences = pProfile->GetPreferences();
        CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
        if (pSystem)
            folders << QString(pSystem->GetAdditionalSupportPaths())
                           .split(QLatin1Char(';'));
    }
    folders << CTqUtils::workingDirPath();
    if (pFiles) {
        appendList(folders, pFiles->GetMenusPath());
        if (hint == kHintFont || hint == kHintShape || hint == kHintTrueType
            || hint == kHintFontMap)
            appendList(folders, pFiles->GetFontsPath());
        else if (hint == kHintXref)
            folders << pFiles->GetXRefPath().toQString();
    }

    for (const QString& entry : folders) {
        for (const QString& folder : entry.split(QLatin1Char(';'))) {
            CTqString inFolder(joinFolder(folder, text));
            if (!FileExists(inFolder, bExact))
                continue;
            const QFileInfo info(inFolder.toQString());
            if (isFontHint(hint) && info.isDir())
                continue;
            out = CTqString(info.absoluteFilePath());
            return 0;
        }
    }
    return -1;
}

bool CTqSystemServicesImpl::FileExists(CTqString& name, bool bExact)
{
    const QString text = name.toQString();
    if (bExact)
        return QFile::exists(text);
    const QFileInfo info(text);
    const QDir folder = text.contains(QLatin1Char('/')) || text.contains(QDir::separator())
                            ? info.absoluteDir()
                            : QDir::current();
    const QString wanted = info.fileName();
    if (wanted.isEmpty())
        return false;
    // The folder's names, compared without regard to case; only a name that
    // matches is looked at further. Of names that differ only in case, the
    // first in order is taken: the name as given was looked for exactly
    // before, and had it been there the search would have ended.
    QString found;
    QDirIterator entries(folder.path(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString entry = entries.fileName();
        if (entry.compare(wanted, Qt::CaseInsensitive) != 0 || (!found.isEmpty() && found < entry))
            continue;
        const QFileInfo candidate = entries.fileInfo();
        if (candidate.isFile() && !candidate.isSymLink())
            found = entry;
    }
    if (found.isEmpty())
        return false;
    name = CTqString(QFileInfo(folder.filePath(found)).absoluteFilePath());
    return true;
}

int CTqSystemServicesImpl::FCUI_Valid_File_Name(const CTqString& name, bool bExact)
{
    CTqString copy = name;
    if (FileExists(copy, bExact))
        return 0;
    // Only a file this probe makes new is removed again: one that someone
    // else made in the meantime makes the open fail and stays.
    QFile probe(name.toQString());
    if (probe.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        probe.close();
        probe.remove();
        return 0;
    }
    return QFile::exists(name.toQString()) ? 0 : 5;
}
