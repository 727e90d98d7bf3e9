#include "TqApplicationsImpl.h"

#include "TqApplication.h"

#include "commands/TqCommandDocument.h"
#include "commands/TqLISPKernelImpl.h"
#include "commands/TqSendCommand.h"
#include "mainwindow/TqStartupSwitches.h"

#include <kernel/TqCIP.h>
#include <kernel/TqCommandToken.h>
#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqExtensionNotify.h>
#include <kernel/TqLispString.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqResources.h>
#include <kernel/TqSettings.h>
#include <kernel/TqSystemServices.h>

#include <macos/TqUIMenuMac.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QWidget>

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

// Every type, and every load reason.
constexpr int kAllTypes = 15;
constexpr int kAllReasons = 63;

bool selected(const CTqAppInfoImpl* pRecord, int typeMask, int reasonsMask)
{
    return (pRecord->GetType() & typeMask) != 0 && (pRecord->GetLoadReasons() & reasonsMask) != 0;
}

CTqDocument* activeDocument()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    return pManager ? pManager->GetActiveDocument() : nullptr;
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

// ---------------------------------------------------------------------------
// The mapping

void CTqApplicationsImpl::App2DocMapping::add(CTqDocument* pDocument, CTqAppInfoImpl* pRecord)
{
    m_pairs.emplace_back(pDocument, pRecord);
}

bool CTqApplicationsImpl::App2DocMapping::contains(const CTqDocument* pDocument,
                                                   const CTqAppInfoImpl* pRecord) const
{
    return std::any_of(m_pairs.begin(), m_pairs.end(), [&](const Pair& pair) {
        return pair.first == pDocument && pair.second == pRecord;
    });
}

void CTqApplicationsImpl::App2DocMapping::remove(const CTqDocument* pDocument,
                                                 const CTqAppInfoImpl* pRecord)
{
    const auto found = std::find_if(m_pairs.begin(), m_pairs.end(), [&](const Pair& pair) {
        return pair.first == pDocument && pair.second == pRecord;
    });
    if (found != m_pairs.end())
        m_pairs.erase(found);
}

std::vector<CTqAppInfoImpl*>
CTqApplicationsImpl::App2DocMapping::findAppsByDoc(const CTqDocument* pDocument) const
{
    std::vector<CTqAppInfoImpl*> records;
    for (const Pair& pair : m_pairs) {
        if (pair.first == pDocument)
            records.push_back(pair.second);
    }
    return records;
}

std::vector<CTqDocument*>
CTqApplicationsImpl::App2DocMapping::findDocsByApp(const CTqAppInfoImpl* pRecord) const
{
    std::vector<CTqDocument*> documents;
    for (const Pair& pair : m_pairs) {
        if (pair.second == pRecord)
            documents.push_back(pair.first);
    }
    return documents;
}

void CTqApplicationsImpl::App2DocMapping::removeApp(const CTqAppInfoImpl* pRecord)
{
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                                 [pRecord](const Pair& pair) { return pair.second == pRecord; }),
                  m_pairs.end());
}

void CTqApplicationsImpl::App2DocMapping::removeDoc(const CTqDocument* pDocument)
{
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                                 [pDocument](const Pair& pair) { return pair.first == pDocument; }),
                  m_pairs.end());
}

// ---------------------------------------------------------------------------
// The list

CTqApplicationsImpl::CTqApplicationsImpl() = default;

CTqApplicationsImpl::~CTqApplicationsImpl()
{
    if (m_bRecorderRegistered) {
        if (CTqCIP* pCollector = GetTqCIP()) {
            m_pluginRecorder.StopRecording();
            pCollector->RemoveRecorder(&m_pluginRecorder);
        }
    }
    Clear();
}

void CTqApplicationsImpl::Uninitialize()
{
    UnloadModules(activeDocument(), kAllTypes, kAllReasons);
    m_bInitialized = false;
}

void CTqApplicationsImpl::LoadModules(CTqDocument* pDocument, int typeMask, int reasonsMask)
{
    if (!m_bInitialized)
        return;
    // A load may run LISP that adds records: walk a copy.
    const std::vector<CTqAppInfoImpl*> records = m_records;
    for (CTqAppInfoImpl* pRecord : records) {
        if (!selected(pRecord, typeMask, reasonsMask))
            continue;
        pRecord->Load(pDocument);
        updateMapping(pDocument, pRecord);
    }
}

void CTqApplicationsImpl::UnloadModules(CTqDocument* pDocument, int typeMask, int reasonsMask)
{
    if (!m_bInitialized)
        return;
    for (CTqAppInfoImpl* pRecord : m_records) {
        if (!selected(pRecord, typeMask, reasonsMask))
            continue;
        pRecord->Unload(pDocument);
        m_mapping.remove(pDocument, pRecord);
    }
}

CTqAppInfoImpl* CTqApplicationsImpl::Add(const CTqString& fileName, CTqDocument* /*pDocument*/)
{
    m_records.push_back(new CTqAppInfoImpl(fileName));
    return m_records.back();
}

void CTqApplicationsImpl::Remove(CTqAppInfoImpl* pRecord, CTqDocument* /*pDocument*/)
{
    const auto found = std::find(m_records.begin(), m_records.end(), pRecord);
    if (found == m_records.end())
        return;
    removeFromMapping(pRecord);
    m_records.erase(found);
    delete pRecord;
}

void CTqApplicationsImpl::RemoveAll(int reasonsMask)
{
    std::vector<CTqAppInfoImpl*> kept;
    for (CTqAppInfoImpl* pRecord : m_records) {
        if ((pRecord->GetLoadReasons() & reasonsMask) == 0) {
            kept.push_back(pRecord);
            continue;
        }
        removeFromMapping(pRecord);
        delete pRecord;
    }
    m_records = std::move(kept);
}

void CTqApplicationsImpl::Clear()
{
    for (CTqAppInfoImpl* pRecord : m_records)
        delete pRecord;
    m_records.clear();
    m_mapping.clear();
}

void CTqApplicationsImpl::updateMapping(CTqDocument* pDocument, CTqAppInfoImpl* pRecord)
{
    if (!m_mapping.contains(pDocument, pRecord))
        m_mapping.add(pDocument, pRecord);
}

void CTqApplicationsImpl::removeFromMapping(const CTqAppInfoImpl* pRecord)
{
    m_mapping.removeApp(pRecord);
}

void CTqApplicationsImpl::removeFromMapping(const CTqDocument* pDocument)
{
    m_mapping.removeDoc(pDocument);
}

CTqCIPPluginRecorder* CTqApplicationsImpl::GetPluginRecorder()
{
    CTqCIP* pCollector = GetTqCIP();
    if (!pCollector)
        return nullptr;
    if (!m_bRecorderRegistered) {
        pCollector->AddRecorder(&m_pluginRecorder);
        m_bRecorderRegistered = true;
        m_pluginRecorder.StartRecording();
    }
    return &m_pluginRecorder;
}

bool CTqApplicationsImpl::Save(CTqSettings* pSettings, const CTqString& key)
{
    if (!pSettings)
        return false;
    // Group names are compared without regard to case: this is the group
    // the profile passes as "/Applications".
    pSettings->RemoveGroup(CTqString(L"/applications"));
    int n = 1;
    for (CTqAppInfoImpl* pRecord : m_records) {
        // Loaded by command in this session only.
        if (pRecord->GetLoadReasons() == CTqAppInfo::kCommand)
            continue;
        pRecord->Save(pSettings, CTqString(key.toQString() + QStringLiteral("/Item")
                                           + QString::number(n)));
        ++n;
    }
    return true;
}

bool CTqApplicationsImpl::Load(CTqSettings* pSettings, const CTqString& key)
{
    RemoveAll(kAllReasons & ~CTqAppInfo::kCommand);
    if (pSettings) {
        CTqDocument* pActive = activeDocument();
        for (const CTqString& child : pSettings->GetGroups(key)) {
            const CTqString group(key.toQString() + QLatin1Char('/') + child.toQString());
            const OdResBufPtr pName =
                pSettings->Read(group, CTqAppInfoImpl::GetAppNameKey(), CTqSettings::kString);
            CTqAppInfoImpl* pRecord =
                Add(pName.isNull() ? CTqString() : CTqString(pName->getString()), pActive);
            pRecord->Load(pSettings, group);
            updateMapping(pActive, pRecord);
        }
    }
    LoadStartupRx(nullptr);
    return true;
}

void CTqApplicationsImpl::GetStartupSuite(std::vector<CTqAppInfo*>& apps)
{
    apps.clear();
    for (CTqAppInfoImpl* pRecord : m_records) {
        if (pRecord->GetLoadReasons() & CTqAppInfo::kStartup)
            apps.push_back(pRecord);
    }
}

void CTqApplicationsImpl::GetApplicationsByDocument(CTqDocument* pDocument,
                                                    std::vector<CTqAppInfo*>& apps)
{
    apps.clear();
    for (CTqAppInfoImpl* pRecord : m_mapping.findAppsByDoc(pDocument))
        apps.push_back(pRecord);
}

void CTqApplicationsImpl::GetExtendedApiModules(std::vector<CTqAppInfo*>& apps)
{
    apps.clear();
    for (CTqAppInfoImpl* pRecord : m_records) {
        if (pRecord->GetType() == CTqAppInfo::kExtendedApiModule)
            apps.push_back(pRecord);
    }
}

CTqAppInfoImpl* CTqApplicationsImpl::LoadApplication(CTqDocument* pDocument,
                                                     const CTqString& name)
{
    CTqAppInfoImpl* pRecord = FindApplication(name);
    const bool bCreated = pRecord == nullptr;
    if (bCreated)
        pRecord = Add(name, pDocument);
    const bool bLoaded = pRecord->Load(pDocument);
    updateMapping(pDocument, pRecord);
    if (bLoaded) {
        if (CTqCIPPluginRecorder* pRecorder = GetPluginRecorder())
            pRecorder->OnPluginLoaded(pRecord);
    }
    if (bCreated)
        pRecord->SetLoadReasons(CTqAppInfo::kCommand);
    return pRecord;
}

bool CTqApplicationsImpl::UnloadApplication(CTqDocument* pDocument, const CTqString& name)
{
    CTqAppInfoImpl* pRecord = FindApplication(name);
    if (!pRecord)
        return false;
    const bool bUnloaded = pRecord->Unload(pDocument);
    m_mapping.remove(pDocument, pRecord);
    return bUnloaded;
}

CTqAppInfoImpl* CTqApplicationsImpl::FindApplication(const CTqString& name) const
{
    for (CTqAppInfoImpl* pRecord : m_records) {
        if (pRecord->GetFileName().iCompare(name.c_str()) == 0)
            return pRecord;
    }
    const CTqString withExtension(name.toQString() + QStringLiteral(".TX"));
    for (CTqAppInfoImpl* pRecord : m_records) {
        if (pRecord->GetType() != CTqAppInfo::kKitModule)
            continue;
        const CTqString appName = pRecord->GetAppName();
        if (appName.iCompare(name.c_str()) == 0 || appName.iCompare(withExtension.c_str()) == 0)
            return pRecord;
    }
    return nullptr;
}

CTqAppInfoImpl* CTqApplicationsImpl::GetAppInfo(int index) const
{
    return index >= 0 && index < GetAppCount() ? m_records[static_cast<std::size_t>(index)]
                                               : nullptr;
}

CTqString CTqApplicationsImpl::FormatsFilterString() const
{
    QString filter = tr("Lisp Files (*.lsp *.mnl)") + QStringLiteral("&*.lsp;*.mnl&");
    const CTqResources* pResources = GetTqResources();
    if (pResources && pResources->IsAutomationEnabled())
        filter += tr("Add-ins (*.so)") + QStringLiteral("&*.so&");
    filter += QLatin1Char('&');
    return CTqString(filter);
}

CTqString CTqApplicationsImpl::FileDescription(const CTqString& fileName) const
{
    const QString suffix = QFileInfo(fileName.toQString()).suffix();
    const auto is = [&suffix](const char* extension) {
        return suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
    };
    if (is("lsp") || is("mnl") || is("vlx") || is("fas"))
        return CTqString(tr("Lisp file"));
    if (is("so") || is("dylib"))
        return CTqString(tr("ZPK dylib library"));
    if (is("tx"))
        return CTqString(tr("TX file"));
    return CTqString(suffix);
}

// ---------------------------------------------------------------------------
// Profile and document notifications

void CTqApplicationsImpl::ForEachOpenDocument(bool bLoad)
{
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqDocumentManager* pManager = pServices ? pServices->GetTqDocumentManager() : nullptr;
    if (!pManager)
        return;
    for (unsigned short i = 0; i < pManager->GetDocumentCount(); ++i) {
        CTqDocument* pDocument = pManager->GetDocumentByIndex(i);
        if (bLoad)
            LoadModules(pDocument, kAllTypes, CTqAppInfo::kStartup);
        else
            UnloadModules(pDocument, kAllTypes, CTqAppInfo::kStartup);
    }
}

void CTqApplicationsImpl::currentProfileWillChange(const CTqString& /*name*/)
{
    ForEachOpenDocument(false);
}

void CTqApplicationsImpl::currentProfileChanged(const CTqString& /*name*/)
{
    ForEachOpenDocument(true);
}

void CTqApplicationsImpl::currentProfileWillBeReset(const CTqString& /*name*/)
{
    ForEachOpenDocument(false);
}

void CTqApplicationsImpl::currentProfileReset(const CTqString& /*name*/)
{
    ForEachOpenDocument(true);
}

void CTqApplicationsImpl::currentProfileWillBeSaved(const CTqString& /*name*/,
                                                    CTqSettings* pSettings)
{
    Save(pSettings, GetKeyName());
}

void CTqApplicationsImpl::currentProfileWillBeLoaded(const CTqString& /*name*/,
                                                     CTqSettings* pSettings)
{
    Load(pSettings, GetKeyName());
}

void CTqApplicationsImpl::DocumentCreated(CTqDocument* pDocument)
{
    CTqCommandDocument* pCommandDocument = CTqCommandDocument::Of(pDocument);
    if (QWidget* pWindow = pCommandDocument ? pCommandDocument->GetDocumentWindow() : nullptr)
        pWindow->setCursor(Qt::ArrowCursor);
}

void CTqApplicationsImpl::DocumentToBeDestroyed(CTqDocument* pDocument)
{
    const OdDbDatabase* pDatabase = pDocument ? pDocument->baseDatabase() : nullptr;
    if (pDatabase && pDocument->GetTqAPI())
        TqNotifyExtensionInterface(6, CTqString(pDatabase->getFilename()));
    OnDocumentToBeDestroyed(pDocument);
}

void CTqApplicationsImpl::OnDocumentToBeDestroyed(CTqDocument* pDocument)
{
    UnloadModules(pDocument, CTqAppInfo::kLispFile | CTqAppInfo::kNativeLibrary, kAllReasons);
}

void CTqApplicationsImpl::DocumentDestroyed(CTqDocument* pDocument, const CTqString& fileName)
{
    removeFromMapping(pDocument);
    // TODO(extension interface): sent through the closed document's own
    // extension-interface object once the interface keeps one per document
    // past its close; until then the program-wide receiver hears it.
    TqNotifyExtensionInterface(7, fileName);
}

void CTqApplicationsImpl::LoadStartupRx(OdDbDatabase* pDatabase)
{
    if (isHidden())
        return;
    AddModulesOf(QStringLiteral("startup.rx"), QStringLiteral("tx"), CTqAppInfo::kKitModule,
                 pDatabase);
}

void CTqApplicationsImpl::LoadAcadRx(OdDbDatabase* pDatabase)
{
    AddModulesOf(QStringLiteral("acad.rx"), QStringLiteral("arx"),
                 CTqAppInfo::kExtendedApiModule, pDatabase);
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
        CTqAppInfoImpl* pRecord = Add(key);
        pRecord->SetType(type);
        pRecord->SetLoadReasons(CTqAppInfo::kLoad);
        pRecord->SetFileName(path);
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
            pList->LoadModules(pDocument, CTqAppInfo::kLispFile, CTqAppInfo::kStartup);
        // The application menu's hidden menu joins the main window's bar
        // once per bar; a later drawing finds it there already. It needs no
        // add-in list: a hub without parts has none.
        if (CTqMainFrame* pFrame = GetTqMainFrame())
            CTqUIMenuMac::instance()->installMenuShadow(pFrame->GetMenuBar());
        if (pList) {
            pList->LoadStartupRx(pDatabase);
            pList->LoadModules(pDocument, CTqAppInfo::kKitModule, CTqAppInfo::kLoad);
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
