#include "TqApplicationsImpl.h"

#include "TqApplication.h"

#include "commands/TqCommandDocument.h"
#include "commands/TqLISPKernelImpl.h"
#include "commands/TqSendCommand.h"
#include "mainwindow/TqStartupSwitches.h"

#include <kernel/TqCommandToken.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqLispString.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqSystemServices.h>

#include <macos/TqUIMenuMac.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

CTqStartupSwitches* s_pSwitches = nullptr;

// The switches of this start; null when a test's plain application object
// runs and none were set.
CTqStartupSwitches* startupSwitches()
{
    if (s_pSwitches)
        return s_pSwitches;
    CTqApplication* pApplication = GetApp();
    return pApplication ? &pApplication->GetStartupSwitches() : nullptr;
}

bool isHidden()
{
    const CTqStartupSwitches* pSwitches = startupSwitches();
    return pSwitches && pSwitches->IsHidden();
}

int typeOfExtension(const QString& suffix)
{
    if (suffix.compare(QLatin1String("lsp"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("mnl"), Qt::CaseInsensitive) == 0)
        return CTqApplicationsImpl::kLispFile;
    if (suffix.compare(QLatin1String("dylib"), Qt::CaseInsensitive) == 0)
        return CTqApplicationsImpl::kNativeLibrary;
    if (suffix.compare(QLatin1String("tx"), Qt::CaseInsensitive) == 0)
        return CTqApplicationsImpl::kKitModule;
    return CTqApplicationsImpl::kOtherType;
}

// Tries the record in the document; its status tells the outcome.
void loadRecord(CTqApplicationsImpl::Record& record, CTqDocument* pDocument)
{
    if (record.type == CTqApplicationsImpl::kLispFile
        && (!pDocument || !pDocument->GetTqAPI())) {
        // Nothing to run it in: the record counts as loaded.
        record.status = CTqApplicationsImpl::kLoaded;
        return;
    }
    // TODO(add-in applications): LISP files through the document's extension
    // interface and native libraries through the kernel's add-on manager.
    // Kit modules and extended-interface modules are never loaded into a
    // document.
    record.status = CTqApplicationsImpl::kFailed;
}

// Pops the token it pushed on every way out.
class TokenScope
{
public:
    explicit TokenScope(CTqCommandDocument* pDocument) : m_pDocument(pDocument)
    {
        m_pDocument->PushToken(CTqCommandToken());
    }
    ~TokenScope() { m_pDocument->PopToken(); }
    TokenScope(const TokenScope&) = delete;
    TokenScope& operator=(const TokenScope&) = delete;

private:
    CTqCommandDocument* m_pDocument;
};

// The folder of the drawing's file; empty for a drawing that has none yet.
QString drawingFolder(const OdDbDatabase* pDatabase)
{
    const QFileInfo file(pDatabase->getFilename().toQString());
    return file.filePath().isEmpty() || file.isRelative() ? QString() : file.absolutePath();
}

// The file a drawing's LSPALOAD names, cleaned: an absolute name as it is,
// a relative one inside the drawing's folder. The value comes with the
// drawing, so a relative name must not climb out of that folder; empty
// when it does, or when the drawing has no folder to look in.
QString confinedDrawingPath(const QString& value, const QString& folder)
{
    if (QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    if (folder.isEmpty())
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + value);
    const QString inside = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return path.startsWith(inside) && path.size() > inside.size() ? path : QString();
}

void writeLine(const QString& text, CTqDocument* pDocument)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text), pDocument);
}

} // namespace

CTqApplicationsImpl::CTqApplicationsImpl() = default;

CTqApplicationsImpl::~CTqApplicationsImpl() = default;

CTqApplicationsImpl::Record* CTqApplicationsImpl::Add(const CTqString& fileName)
{
    const QFileInfo file(fileName.toQString());
    QString name = file.completeBaseName();
    if (!file.suffix().isEmpty())
        name += QLatin1Char('.') + file.suffix();
    auto pRecord = std::make_unique<Record>();
    pRecord->fileName = fileName;
    pRecord->appName = CTqString(name.toUpper());
    pRecord->type = typeOfExtension(file.suffix());
    m_records.push_back(std::move(pRecord));
    return m_records.back().get();
}

CTqApplicationsImpl::Record* CTqApplicationsImpl::FindApplication(const CTqString& name) const
{
    for (const std::unique_ptr<Record>& pRecord : m_records) {
        if (pRecord->fileName.iCompare(name.c_str()) == 0)
            return pRecord.get();
    }
    const CTqString withExtension(name.toQString() + QStringLiteral(".TX"));
    for (const std::unique_ptr<Record>& pRecord : m_records) {
        if (pRecord->type == kKitModule
            && (pRecord->appName.iCompare(name.c_str()) == 0
                || pRecord->appName.iCompare(withExtension.c_str()) == 0))
            return pRecord.get();
    }
    return nullptr;
}

CTqApplicationsImpl::Record* CTqApplicationsImpl::GetAppInfo(int index) const
{
    return index >= 0 && index < GetAppCount() ? m_records[static_cast<std::size_t>(index)].get()
                                               : nullptr;
}

void CTqApplicationsImpl::LoadModules(CTqDocument* pDocument, int typeMask, int reasonsMask)
{
    if (!m_bInitialized)
        return;
    for (const std::unique_ptr<Record>& pRecord : m_records) {
        if ((pRecord->type & typeMask) == 0 || (pRecord->loadReasons & reasonsMask) == 0)
            continue;
        loadRecord(*pRecord, pDocument);
        AddToMapping(pDocument, pRecord.get());
    }
}

bool CTqApplicationsImpl::WasLoadTried(const CTqDocument* pDocument, const Record* pRecord) const
{
    return std::find(m_mapping.begin(), m_mapping.end(), std::make_pair(pDocument, pRecord))
           != m_mapping.end();
}

void CTqApplicationsImpl::AddToMapping(CTqDocument* pDocument, Record* pRecord)
{
    if (!WasLoadTried(pDocument, pRecord))
        m_mapping.emplace_back(pDocument, pRecord);
}

void CTqApplicationsImpl::LoadStartupRx(OdDbDatabase* pDatabase)
{
    if (isHidden())
        return;
    AddModulesOf(QStringLiteral("startup.rx"), QStringLiteral("tx"), kKitModule, pDatabase);
}

void CTqApplicationsImpl::LoadAcadRx(OdDbDatabase* pDatabase)
{
    AddModulesOf(QStringLiteral("acad.rx"), QStringLiteral("arx"), kExtendedApiModule,
                 pDatabase);
}

void CTqApplicationsImpl::AddModulesOf(const QString& listFile, const QString& extension,
                                       int type, OdDbDatabase* pDatabase)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pServices)
        return;
    const bool bReport = pDatabase != nullptr;
    const QString found = pServices->FindFile(CTqString(listFile), bReport, nullptr, 0);
    if (found.isEmpty())
        return;
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        QString name = stream.readLine().trimmed();
        if (name.isEmpty())
            continue;
        if (QFileInfo(name).suffix().compare(extension, Qt::CaseInsensitive) != 0)
            name += QLatin1Char('.') + extension;
        const CTqString key(QFileInfo(name).fileName());
        const CTqString path = pServices->FindFile(CTqString(name), bReport, nullptr, 0);
        if (path.isEmpty() || FindApplication(key))
            continue;
        Record* pRecord = Add(key);
        pRecord->type = type;
        pRecord->loadReasons = kLoad;
        pRecord->fileName = path;
    }
}

void CTqApplicationsImpl::ExecuteDocumentStartup(CTqDocument* pDocument)
{
    OdDbDatabase* pDatabase = pDocument ? pDocument->baseDatabase() : nullptr;
    if (!pDatabase)
        return;
    CTqSystemServices* pServices = GetTqSystemServices();
    const bool bHidden = isHidden();

    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    CTqLISPKernelImpl* pLisp = pCommandDocument ? pCommandDocument->GetLISPProcessor() : nullptr;
    if (!bHidden && pLisp) {
        const TokenScope token(pCommandDocument);
        pLisp->RunStartup();
    }

    if (!bHidden) {
        CTqApplicationsImpl* pList = pServices ? pServices->GetTqApplicationsImpl() : nullptr;
        if (pList)
            pList->LoadModules(pDocument, kLispFile, kStartup);
        // The application menu's hidden menu joins the main window's bar
        // once per bar; a later drawing finds it there already. It needs no
        // add-in list: the program runs without one until add-ins load.
        if (CTqMainFrame* pFrame = GetTqMainFrame())
            CTqUIMenuMac::instance()->installMenuShadow(pFrame->GetMenuBar());
        if (pList) {
            pList->LoadStartupRx(pDatabase);
            pList->LoadModules(pDocument, kKitModule, kLoad);
        }
        LoadDrawingLisp(pDocument);
    }

    // The script belongs to the first drawing that starts: it leaves the
    // switches as it is sent.
    CTqStartupSwitches* pSwitches = startupSwitches();
    const CTqString script = pSwitches ? pSwitches->GetScript() : CTqString();
    if (!script.isEmpty()) {
        pSwitches->SetScript(CTqString());
        if (pServices) {
            const QString text = QStringLiteral("_LOADSCRIPT ") + script.toQString()
                                 + QLatin1Char('\n');
            CTqSystemServices::CTqExpressionParserData data;
            data.Set(CTqSystemServices::CTqExpressionParserData::kRawInput);
            pServices->SendStringToExecute(CTqString(text), &data);
        }
    }

    if (!bHidden)
        LoadMNL(pDocument);
}

void CTqApplicationsImpl::LoadDrawingLisp(CTqDocument* pDocument)
{
    const auto* pDatabase = dynamic_cast<const CTqDatabase*>(pDocument->baseDatabase());
    const QString value = pDatabase ? pDatabase->getLSPALOAD().toQString() : QString();
    if (value.isEmpty())
        return;
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    CTqLISPKernelImpl* pLisp = pCommandDocument ? pCommandDocument->GetLISPProcessor() : nullptr;
    if (!pLisp)
        return;
    const QString path = confinedDrawingPath(value, drawingFolder(pDatabase));
    if (path.isEmpty()) {
        writeLine(tr("The LISP file \"%1\" named by LSPALOAD is not in the drawing's folder; "
                     "it was not loaded.")
                      .arg(value),
                  pDocument);
        return;
    }
    // TODO(extension interface): evaluated through the document's extension
    // interface (zpk_invoke_lispW) once it evaluates LISP. The engine
    // reports its own errors; the value is not looked at.
    OdResBufPtr pIgnored;
    pLisp->ExecuteLISP(TqLispLoadExpression(CTqString(path)), pIgnored, false);
}

void CTqApplicationsImpl::LoadMNL(CTqDocument* pDocument)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    if (!pDocument || !pServices || !pServices->GetTqUI())
        return;
    // TODO(user-interface manager): walk the customisation groups of the
    // manager's group iterator, in its order, and SendMenuLispLoad with each
    // group's file name.
}

QString CTqApplicationsImpl::MenuLispPath(const QString& customizationFile)
{
    const QFileInfo file(customizationFile);
    return QDir::fromNativeSeparators(file.path() + QDir::separator() + file.baseName()
                                      + QStringLiteral(".mnl"));
}

bool CTqApplicationsImpl::SendMenuLispLoad(CTqDocument* pDocument,
                                           const QString& customizationFile)
{
    const QString path = MenuLispPath(customizationFile);
    // TODO(extension interface): whether the document's extension-interface
    // object has a drawing; until it says, the document's own drawing.
    if (!pDocument || !pDocument->GetTqAPI() || !pDocument->baseDatabase()
        || !QFileInfo(path).isFile())
        return false;
    using Data = CTqSystemServices::CTqExpressionParserData;
    Data data;
    data.Set(Data::kSuppressCommandNames);
    data.Set(Data::kDisableHistory);
    data.Set(Data::kHiddenCommandAllowed);
    const std::wstring load = TqLispLoadExpression(CTqString(path)).toStdWString();
    TqSendCommand(true, pDocument, &data, 5005, load.c_str(), 5000);
    return true;
}

void CTqApplicationsImpl::SetStartupSwitches(CTqStartupSwitches* pSwitches)
{
    s_pSwitches = pSwitches;
}
