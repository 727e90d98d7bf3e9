#include "TqSystemServicesImpl.h"

#include "TqHostAppServicesImpl.h"
#include "TqVersion.h"
#include "settings/TqPrivateFolder.h"
#include "settings/TqUserVersions.h"

#include <kernel/TqResources.h>
#include <kernel/TqTestUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <iterator>

void (*g_pRegisterCOM)() = nullptr;
void (*g_pUnRegisterCOM)() = nullptr;

namespace {

// The open dialog's first extension by OPENFILTERINDEX; 5 is the native
// format's, when the product has one.
const OdChar* const kOpenExtensions[] = {L".dwg", L".dxf", L".dwf", L".dws", L".dwt"};
constexpr int kNativeFormatFilterIndex = 5;

// OPENFILTERINDEX joins the variable store with the system variables; until
// then nothing can change it from its initial value.
constexpr int kInitialOpenFilterIndex = 0;

// The variables the main window's creation announces to the editor's
// reactors, as if each had just been set.
const OdChar* const kVariablesAnnouncedAtMainFrame[] = {L"DYNASNAP", L"OSMODE", L"DYNMODE"};
constexpr const OdChar* kLockUiVariable = L"LOCKUI";

} // namespace

// ---------------------------------------------------------------------------
// Main window and extension modules

void CTqSystemServicesImpl::OnMainFrameCreated()
{
    m_profileManager.OnMainFrameCreated();
    // The document windows' settings, the
    // customisation with its menus, toolbars and layouts, and the main
    // window's state come here with the main window and the user-interface
    // manager.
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
    // The document windows' settings are saved here with the document
    // windows, and the customisation after the profile manager's hook.
    m_documentManager.Destroy();
    m_profileManager.OnMainFrameAboutToDestroy();
}

void CTqSystemServicesImpl::OnArxDllInitialized()
{
    // The add-in list is marked ready here with the add-in applications.
}

void CTqSystemServicesImpl::OnArxDllUninitialized()
{
    // The active document's add-ins are unloaded here with the add-in
    // applications.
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

bool CTqSystemServicesImpl::userBreak()
{
    if (m_bUserBreak) {
        m_bUserBreak = false;
        return true;
    }
    // The user-input monitor's own test joins here with it.
    return false;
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
    return OpenExtensionOfFilterIndex(kInitialOpenFilterIndex);
}

CTqString CTqSystemServicesImpl::GetCleanFileName(const CTqString& path)
{
    return CTqString(QFileInfo(QDir::cleanPath(path.toQString())).fileName().toUpper());
}

bool CTqSystemServicesImpl::LockTempFolder(const CTqString& folder)
{
    m_pTempFolderLock.reset();
    // In a folder someone else controls, the mark would tell them about this
    // run and could be replaced under it.
    if (CTqPrivateFolder::Inspect(folder.toQString()) != CTqPrivateFolder::Private)
        return false;
    const QString pattern = QDir::toNativeSeparators(
        QDir::cleanPath(folder.toQString() + QStringLiteral("/XXXXXX.tmp")));
    auto pLock = std::make_unique<QTemporaryFile>(pattern);
    pLock->setAutoRemove(true);
    // A folder that refuses the file is simply not marked; nothing depends
    // on the mark but other runs looking for folders in use.
    if (!pLock->open())
        return false;
    // Qt may keep an open temporary file nameless until its name is asked
    // for; the mark is only seen by others once it has one.
    if (pLock->fileName().isEmpty())
        return false;
    m_pTempFolderLock = std::move(pLock);
    return true;
}

void CTqSystemServicesImpl::RemoveTemporaryFiles()
{
    // A copy the user already deleted is simply not there any more.
    for (const auto& reference : m_httpReferences)
        QFile::remove(reference.second.toQString());
    m_pTempFolderLock.reset();
}
