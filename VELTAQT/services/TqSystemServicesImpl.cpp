#include "TqSystemServicesImpl.h"

#include "TqHostAppServicesImpl.h"
#include "TqVersion.h"
#include "docwindows/TqDocumentWindowManager.h"
#include "settings/TqPrivateFolder.h"
#include "settings/TqUserVersions.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqFileData.h>
#include <kernel/TqHelpMacNative.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferences.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqProfile.h>
#include <kernel/TqProfileManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemFiles.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqView.h>

#include <kit/OdRxClass.h>
#include <kit/OdRxDictionary.h>

#include <macos/TqUIImplEventHandler.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>

void (*g_pRegisterCOM)() = nullptr;
void (*g_pUnRegisterCOM)() = nullptr;
void* (*g_pGetIApplication)() = nullptr;

void LogDebugMessage(const CTqString& /*text*/) {}

namespace {

// The open dialog's first extension by OPENFILTERINDEX; 5 is the native
// format's, when the product has one.
const OdChar* const kOpenExtensions[] = {L".dwg", L".dxf", L".dwf", L".dws", L".dwt"};
constexpr int kNativeFormatFilterIndex = 5;

// The variable that remembers the folder of each kind of file dialog, by
// CTqSystemServices::InitialDir; saving shares the open dialog's.
struct InitialDirVariable
{
    OdString (CTqHostAppServices::*get)() const;
    void (CTqHostAppServices::*set)(OdString);
};

const InitialDirVariable kInitialDirVariables[] = {
    {&CTqHostAppServices::getLASTOPENFOLDER, &CTqHostAppServices::setLASTOPENFOLDER},
    {&CTqHostAppServices::getLASTATTACHFOLDER, &CTqHostAppServices::setLASTATTACHFOLDER},
    {&CTqHostAppServices::getLASTINSERTFOLDER, &CTqHostAppServices::setLASTINSERTFOLDER},
    {&CTqHostAppServices::getLASTSHAPEFOLDER, &CTqHostAppServices::setLASTSHAPEFOLDER},
    {&CTqHostAppServices::getLASTSCRIPTFOLDER, &CTqHostAppServices::setLASTSCRIPTFOLDER},
    {&CTqHostAppServices::getLASTLISPFOLDER, &CTqHostAppServices::setLASTLISPFOLDER},
    {&CTqHostAppServices::getLASTOPENFOLDER, &CTqHostAppServices::setLASTOPENFOLDER},
};

// The row of a kind, or null for a value outside the enumeration.
const InitialDirVariable* initialDirVariable(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(std::size(kInitialDirVariables)))
        return nullptr;
    return &kInitialDirVariables[kind];
}

bool isDrawingFolderKind(int kind)
{
    return kind == CTqSystemServices::kOpenDrawingDir
        || kind == CTqSystemServices::kSaveDrawingDir;
}

CTqString firstOf(const std::vector<CTqString>& folders)
{
    return folders.empty() ? CTqString() : folders.front();
}

// Where the kit keeps its solid modeller, and the class names of the two
// modellers it knows.
constexpr const OdChar* kModelerServiceName = L"OdModelerGeometryCreator";
constexpr const OdChar* kModelerClassNames[] = {L"OdModelerGeometryCreatorABImpl",
                                                 L"OdSpaModelerCreatorImpl"};
constexpr int kOtherModeler = 3;

constexpr int kDotNetNotInstalled = 2;

// The variables the main window's creation announces to the editor's
// reactors, as if each had just been set.
const OdChar* const kVariablesAnnouncedAtMainFrame[] = {L"DYNASNAP", L"OSMODE", L"DYNMODE"};
constexpr const OdChar* kLockUiVariable = L"LOCKUI";

// The main window's manager of the drawing windows; null without a main
// window.
CTqDocumentWindowManager* documentWindowManager(CTqMainFrame* pMainFrame)
{
    return pMainFrame
               ? qobject_cast<CTqDocumentWindowManager*>(pMainFrame->GetDocumentWindowManager())
               : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Main window and extension modules

void CTqSystemServicesImpl::OnMainFrameCreated()
{
    if (m_parts.pProfileManager)
        m_parts.pProfileManager->OnMainFrameCreated();
    // The frames of drawings in windows of their own open where the last
    // one closed.
    if (CTqDocumentWindowManager* pWindows = documentWindowManager(GetMainFrame()))
        pWindows->LoadSettings();
    // The customisation with its menus, toolbars and layouts, and the main
    // window's state come here with the user-interface manager.
    const OdEditorImplPtr pEditor = odedEditor();
    if (!pEditor)
        return;
    for (const OdChar* name : kVariablesAnnouncedAtMainFrame) {
        pEditor->fire_sysVarWillChange(nullptr, name);
        pEditor->fire_sysVarChanged(nullptr, name);
    }
    pEditor->fire_sysVarChanged(nullptr, kLockUiVariable);
}

void CTqSystemServicesImpl::OnMainFrameAboutToDestroy()
{
    // The geometry the last frame of a drawing left, for the next start.
    if (CTqDocumentWindowManager* pWindows = documentWindowManager(GetMainFrame()))
        pWindows->SaveSettings();
    // The customisation is saved here after the profile manager's hook,
    // with the user-interface manager.
    if (m_parts.pDocumentManager)
        m_parts.pDocumentManager->Destroy();
    if (m_parts.pProfileManager)
        m_parts.pProfileManager->OnMainFrameAboutToDestroy();
}

void CTqSystemServicesImpl::OnArxDllInitialized()
{
    if (m_parts.setApplicationsReady)
        m_parts.setApplicationsReady(true);
}

void CTqSystemServicesImpl::OnArxDllUninitialized()
{
    // The active document's add-ins go with the extension modules.
    if (m_parts.setApplicationsReady)
        m_parts.setApplicationsReady(false);
}

// ---------------------------------------------------------------------------
// Small services

CTqHostAppServices* CTqSystemServicesImpl::GetHostAppServices()
{
    return m_pHostAppServices.get();
}

CTqHostAppServicesImpl* CTqSystemServicesImpl::GetHostAppServicesImpl() const
{
    return m_pHostAppServices.get();
}

bool CTqSystemServicesImpl::ActivateRibbon(bool /*bActivate*/)
{
    return CTqTestUtils::IsGUIEnabled();
}

void* CTqSystemServicesImpl::GetIApplication()
{
    return g_pGetIApplication ? g_pGetIApplication() : nullptr;
}

void CTqSystemServicesImpl::Help(const CTqString& /*topic*/)
{
    // Topic 0 is the help's index, the general help.
    NTqHelpMacNative::help_open_id(0, false);
}

void CTqSystemServicesImpl::ShowPropertiesWindow(bool bShow)
{
    if (CTqMainFrame* pMainFrame = GetMainFrame())
        pMainFrame->ShowPropertiesWindow(bShow);
}

CTqAPI* CTqSystemServicesImpl::GetTqAPI(CTqDocument* pDocument)
{
    return pDocument ? pDocument->GetTqAPI() : &m_systemApi;
}

CTqExtendedApi* CTqSystemServicesImpl::GetTqExtendedApi()
{
    return m_pExtendedApi;
}

void CTqSystemServicesImpl::StopATFBomb()
{
    if (m_parts.stopStartupWatchdog)
        m_parts.stopStartupWatchdog();
}

void CTqSystemServicesImpl::OnIdle()
{
    if (m_parts.pDocumentManager)
        m_parts.pDocumentManager->OnIdle();
}

CTqUIImpl* CTqSystemServicesImpl::GetTqUIImpl() const
{
    // TODO(customization): the manager the hub owns, once it owns one.
    return m_parts.userInterface ? m_parts.userInterface() : nullptr;
}

bool CTqSystemServicesImpl::DotNetInstalled()
{
    if (m_nDotNetState == 0)
        m_nDotNetState = kDotNetNotInstalled;
    return false;
}

OdSmartPtr<CTqGeometryClipperImpl> CTqSystemServicesImpl::CreateGeometryClipper()
{
    return CTqGeometryClipperImpl::createObject();
}

OdSmartPtr<CTqBagFiler> CTqSystemServicesImpl::CreateBagFiler(OdDbDatabase* pDatabase,
                                                              OdDb::DwgVersion version,
                                                              OdResBuf* pList,
                                                              bool bIncludeDefaults)
{
    return CTqBagFilerImpl::Create(pDatabase, version, pList, bIncludeDefaults);
}

int CTqSystemServicesImpl::GetModelerManufacture()
{
    // TODO(kit): odrxGetModelerGeometryCreatorService, once the kit offers
    // it, in place of the look-up by the service's name.
    OdRxDictionary* pRegistry = odrxSysRegistry();
    const OdRxObjectPtr pService =
        pRegistry ? pRegistry->getAt(kModelerServiceName) : OdRxObjectPtr();
    if (pService.isNull())
        return 0;
    const OdString className = pService->isA() ? pService->isA()->name() : OdString();
    for (int i = 0; i < static_cast<int>(std::size(kModelerClassNames)); ++i) {
        if (className == OdString(kModelerClassNames[i]))
            return i + 1;
    }
    return kOtherModeler;
}

bool CTqSystemServicesImpl::userBreak()
{
    if (m_bUserBreak) {
        m_bUserBreak = false;
        return true;
    }
    // The Esc of a running expression sets the flag above; the system's own
    // break, where it has one, comes through here.
    return UserBreak() != 0;
}

bool CTqSystemServicesImpl::DoVerb(const OdDbObjectId& /*objectId*/)
{
    return false;
}

bool CTqSystemServicesImpl::AddOleDataToClipboard(QMimeData* /*pMimeData*/,
                                                  OdDbDatabase* /*pDatabase*/, int /*x*/,
                                                  int /*y*/)
{
    return false;
}

void CTqSystemServicesImpl::ParseVersion(const QString& text, int numbers[4])
{
    std::fill(numbers, numbers + 4, 0);
    const QStringList parts = text.section(QLatin1Char(' '), 0, 0).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return;
    numbers[0] = parts[0].right(2).toInt();
    for (int i = 1; i < 4; ++i)
        numbers[i] = parts[i].toInt();
}

bool CTqSystemServicesImpl::GetVersion(int* pMajor, int* pMinor, int* pPatch, int* pBuild)
{
    int numbers[4];
    ParseVersion(QStringLiteral(TQ_PRODUCT_VERSION_TEXT), numbers);
    int* const outputs[] = {pMajor, pMinor, pPatch, pBuild};
    for (int i = 0; i < 4; ++i) {
        if (outputs[i])
            *outputs[i] = numbers[i];
    }
    return true;
}

CTqString CTqSystemServicesImpl::GetVersion()
{
    int numbers[4];
    ParseVersion(QStringLiteral(TQ_PRODUCT_VERSION_TEXT), numbers);
    return CTqString(QStringLiteral("%1.%2.%3.%4")
                         .arg(numbers[0])
                         .arg(numbers[1])
                         .arg(numbers[2])
                         .arg(numbers[3]));
}

CTqString CTqSystemServicesImpl::GetAppDataVersion()
{
    return CTqUserVersions::ReadShippedVersion();
}

CTqString CTqSystemServicesImpl::OpenExtensionOfFilterIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(std::size(kOpenExtensions)))
        return CTqString(kOpenExtensions[index]);
    if (index == kNativeFormatFilterIndex) {
        const CTqResources* pResources = GetTqResources();
        if (pResources && pResources->IsNativeFormatEnabled())
            return pResources->GetNativeDrawingExtension();
    }
    return CTqString(kOpenExtensions[0]);
}

CTqString CTqSystemServicesImpl::GetOpenDefaultExtension()
{
    const CTqHostAppServices* pHost = GetHostAppServices();
    return OpenExtensionOfFilterIndex(pHost ? pHost->getOPENFILTERINDEX() : 0);
}

// ---------------------------------------------------------------------------
// The folders file dialogs start in

bool CTqSystemServicesImpl::HasNoFileOfItsOwn(const CTqFileData& fileData)
{
    // A drawing made in this run carries no file type until it is saved.
    return fileData.GetFileName().isEmpty() || fileData.GetFileType() < 0;
}

bool CTqSystemServicesImpl::IsTemplate(const CTqFileData& fileData)
{
    // A template opens as a drawing; only its name tells it apart.
    return fileData.GetFileType() == CTqFileData::kTemplate
        || QFileInfo(fileData.GetFileName().toQString())
                   .suffix()
                   .compare(QLatin1String("dwt"), Qt::CaseInsensitive)
               == 0;
}

CTqString CTqSystemServicesImpl::FirstDrawingsFolder()
{
    CTqProfileManager* pProfiles = GetTqProfileManager();
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    return pFiles ? firstOf(pFiles->GetDrawingsPath()) : CTqString();
}

CTqString CTqSystemServicesImpl::FallbackFolder(InitialDir kind)
{
    CTqProfileManager* pProfiles = GetTqProfileManager();
    CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
    CTqSystemFiles* pFiles = pProfile ? pProfile->GetSystemFiles() : nullptr;
    if (!pFiles)
        return CTqString();
    switch (kind) {
    case kOpenDrawingDir:
    case kInsertBlockDir:
        return firstOf(pFiles->GetDrawingsPath());
    case kAttachXrefDir:
        return pFiles->GetXRefPath();
    case kShapeFileDir:
    case kScriptDir:
    case kLispFileDir:
        return firstOf(pFiles->GetSupportPath());
    case kSaveDrawingDir:
        break;
    }
    return CTqString();
}

void CTqSystemServicesImpl::GetInitialDirPath(InitialDir kind, CTqString& folder,
                                              const CTqFileData* pFileData)
{
    const InitialDirVariable* pVariable = initialDirVariable(kind);
    if (!pVariable)
        return;
    const CTqHostAppServices* pHost = GetHostAppServices();
    CTqString remembered;
    if (pHost && pHost->getREMEMBERFOLDERS() == 1 && !m_bInitialDirSet)
        remembered = CTqString(QDir::currentPath());
    else if (pHost)
        remembered = (pHost->*pVariable->get)();

    if (kind != kSaveDrawingDir) {
        folder = remembered.isEmpty() ? FallbackFolder(kind) : remembered;
        return;
    }
    if (!pFileData)
        return;
    const bool bNoFile = HasNoFileOfItsOwn(*pFileData);
    const bool bTemplate = IsTemplate(*pFileData);
    if (bNoFile || bTemplate) {
        CTqProfileManager* pProfiles = GetTqProfileManager();
        CTqProfile* pProfile = pProfiles ? pProfiles->ProfileGetCurrent() : nullptr;
        CTqPreferences* pPreferences = pProfile ? pProfile->GetPreferences() : nullptr;
        CTqPreferencesSystem* pSystem = pPreferences ? pPreferences->System() : nullptr;
        const bool bDefaultLocation = pSystem && pSystem->GetUseDefaultFileLocationSetting() != 0;
        folder = bDefaultLocation || m_initialDirPath.isEmpty() || bTemplate
                     ? FirstDrawingsFolder()
                     : m_initialDirPath;
        return;
    }
    // The drawing's own folder; saving into it must not fail because it
    // went away since the drawing was opened.
    const QString own = QFileInfo(pFileData->GetFileName().toQString()).absolutePath();
    QDir().mkpath(own);
    folder = CTqString(own);
}

void CTqSystemServicesImpl::SetInitialDirPath(InitialDir kind, const CTqString& path)
{
    QString folder;
    if (!path.isEmpty())
        folder = QDir::toNativeSeparators(QFileInfo(path.toQString()).absolutePath()
                                          + QLatin1Char('/'));
    if (const InitialDirVariable* pVariable = initialDirVariable(kind)) {
        if (isDrawingFolderKind(kind)
            && QDir(folder).absolutePath() != QDir(m_initialDirPath.toQString()).absolutePath())
            m_initialDirPath = CTqString(folder);
        if (CTqHostAppServices* pHost = GetHostAppServices()) {
            (pHost->*pVariable->set)(OdString(folder));
            if (kind == kSaveDrawingDir)
                pHost->setSAVENAME(path);
        }
    }
    m_bInitialDirSet = true;
}

CTqString CTqSystemServicesImpl::GetCleanFileName(const CTqString& path)
{
    return CTqString(QFileInfo(QDir::cleanPath(path.toQString())).fileName().toUpper());
}

bool CTqSystemServicesImpl::LockTempFolder(const CTqString& folder)
{
    m_tempFolderLock.Release();
    // In a folder someone else controls, the lock file would tell them about
    // this run and could be replaced under it, and the files are not ours
    // to clean.
    if (CTqPrivateFolder::Inspect(folder.toQString()) != CTqPrivateFolder::Private)
        return false;
    // Our own lock first: a run starting at the same moment then finds this
    // run live, whichever of the two cleans first. Nothing depends on the
    // lock but the cleaning of other runs, so a folder that refuses it is
    // still cleaned.
    const bool bLocked = m_tempFolderLock.Acquire(folder.toQString());
    CTqRunLock::RemoveStale(folder.toQString());
    return bLocked;
}

void CTqSystemServicesImpl::RemoveTemporaryFiles()
{
    // A copy the user already deleted is simply not there any more. Its
    // folder was made for it alone; rmdir leaves a folder someone filled
    // since. Forgotten too, so that a search after a kit restart fetches
    // the reference again rather than answering with a removed copy.
    for (const auto& reference : m_httpReferences) {
        const QString copy = reference.second.toQString();
        QFile::remove(copy);
        QDir().rmdir(QFileInfo(copy).absolutePath());
    }
    m_httpReferences.clear();
    m_tempFolderLock.Release();
}
