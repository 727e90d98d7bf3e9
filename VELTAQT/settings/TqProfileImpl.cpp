#include "TqProfileImpl.h"

#include "TqProfileManagerImpl.h"
#include "TqProfilePatch.h"
#include "TqProfileStorageImpl.h"
#include "TqSettingsImpl.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqMainFrame.h>
#include <kernel/TqPreferencesSystem.h>
#include <kernel/TqResources.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace {

const CTqString kProfileGroup(QStringLiteral("profile"));
const CTqString kNameKey(QStringLiteral("name"));
const CTqString kDescriptionKey(QStringLiteral("description"));
const CTqString kWorkspaceGroup(QStringLiteral("Current Workspace"));
const CTqString kWorkspaceKey(QStringLiteral("Workspace Name"));
const CTqString kProfileNamesGroup(QStringLiteral("profile_names"));
const CTqString kPreviousVersionGroup(QStringLiteral("prev_user_version"));
const CTqString kVersionKey(QStringLiteral("version"));
const CTqString kVariablesGroup(QStringLiteral("variables"));
const CTqString kStartProfileKey(QStringLiteral("CPROFILE"));
const CTqString kWindowModeGroup(QStringLiteral("mac_ui"));
const CTqString kWindowModeKey(QStringLiteral("top_mode"));
const CTqString kNextWindowModeKey(QStringLiteral("top_mode_next"));
const CTqString kFilesGroup(QStringLiteral("files"));
const CTqString kCipGroup(QStringLiteral("cip"));
const CTqString kCipIntegerKeys[] = {CTqString(QStringLiteral("CIPCONTROL")),
                                     CTqString(QStringLiteral("CIPCONFIRM"))};
const CTqString kCipTextKeys[] = {CTqString(QStringLiteral("CIPBUILDS")),
                                  CTqString(QStringLiteral("CIPGUID"))};

// An automated-test worker shares its profiles with the other workers and
// the controlling process, so it must leave every profile file as it is.
bool isWorker()
{
    return CTqTestUtils::IsATFMPWorker();
}

// The table of profile names is keyed like the settings store, whose group
// and key names ignore case: "Work" and "work" are one entry in the file, so
// they are one entry in memory too.
CTqString folderKey(const CTqString& folder)
{
    CTqString key(folder);
    key.makeLower();
    return key;
}

// Every value of a group, keyed by its path below the group, exactly as
// stored (texts keep their path tokens).
QMap<QString, QVariant> groupValues(CTqSettingsImpl* pSettings, const CTqString& group)
{
    QMap<QString, QVariant> values;
    if (!pSettings)
        return values;
    for (const CTqString& key : pSettings->GetKeys(group))
        values.insert(key.toQString(), pSettings->Read<QVariant>(group, key));
    return values;
}

// A folder name an ordinary profile can keep its files under: "." and ".."
// would put them beside or above the other profiles' folders, and an empty
// name would take the fixed profile's files.
bool isOwnFolder(const CTqString& folder)
{
    return CTqProfileManagerImpl::IsPlainFolderName(folder.toQString());
}

CTqProfileImpl::FileRemover& fileRemover()
{
    static CTqProfileImpl::FileRemover s_remover;
    return s_remover;
}

bool removeFile(const QString& path)
{
    return fileRemover() ? fileRemover()(path) : QFile::remove(path);
}

void writeGroupValues(CTqSettingsImpl* pSettings, const CTqString& group,
                      const QMap<QString, QVariant>& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        pSettings->Write<QVariant>(group, CTqString(it.key()), it.value());
}

} // namespace

CTqProfileImpl::CTqProfileImpl(const CTqString& name, bool bFixed) : m_bFixed(bFixed)
{
    if (bFixed || isOwnFolder(name))
        MakeSettings(name);
}

CTqProfileImpl::~CTqProfileImpl()
{
    m_pSettings.reset();
    m_pSettingsCopy.reset();
    m_pStorage.reset();
}

CTqSettings* CTqProfileImpl::GetSettings()
{
    return m_pSettings.get();
}

CTqProfileStorage* CTqProfileImpl::GetStorage(bool create)
{
    return GetStorageImpl(create);
}

CTqProfileStorageImpl* CTqProfileImpl::GetStorageImpl(bool create)
{
    if (!m_pStorage && create)
        m_pStorage = std::make_unique<CTqProfileStorageImpl>();
    return m_pStorage.get();
}

CTqRecentFiles* CTqProfileImpl::GetRecentFiles()
{
    return m_bFixed ? &m_recentFiles : nullptr;
}

CTqString CTqProfileImpl::ResolveAlias(const CTqString& text)
{
    return m_aliases.Resolve(text);
}

void CTqProfileImpl::LoadAliases()
{
    m_aliases.Load(m_systemFiles.GetAliasPath().toQString());
    for (const QString& problem : m_aliases.Problems())
        CTqProfileManagerImpl::ReportProblem(problem);
}

bool CTqProfileImpl::LoadAliasFile(const QString& path, CTqProfileAliases::Table& table)
{
    return CTqProfileAliases::LoadFile(path, table);
}

bool CTqProfileImpl::Flush()
{
    // Nothing is to be written in a worker, so there is nothing that failed.
    if (isWorker())
        return true;
    CTqProfileManagerImpl* pManager = CTqProfileManagerImpl::Instance();
    if (!pManager || !m_pSettings)
        return false;

    CTqSettingsImpl* pSettings = BeginSave();
    const bool bCurrent = pManager->GetCurrentProfile() == this;
    pManager->FireEvent(bCurrent ? CTqProfileManagerImpl::kCurrentProfileWillBeSaved
                                 : CTqProfileManagerImpl::kProfileWillBeSaved,
                        m_name, pSettings);
    pManager->FireEvent(bCurrent ? CTqProfileManagerImpl::kCurrentProfileSaved
                                 : CTqProfileManagerImpl::kProfileSaved,
                        m_name, nullptr);
    return EndSave();
}

void CTqProfileImpl::MakeSettings(const CTqString& folder)
{
    m_pSettings = std::make_unique<CTqSettingsImpl>(QSettings::UserScope, folder, false);
    m_pSettingsCopy = std::make_unique<CTqSettingsImpl>(QSettings::UserScope, folder, true);
}

void CTqProfileImpl::SetName(const CTqString& name)
{
    const CTqString folder = CTqProfileManagerImpl::GetFileName(name);
    // The settings store hands out the current profile's main settings; a
    // renamed current profile must go on being found there.
    const bool bWasCurrentSettings = m_pSettings && GetSettingsImpl() == ::GetSettingsImpl();

    m_pSettings.reset();
    m_pSettingsCopy.reset();
    m_pStorage.reset();
    if (m_bFixed)
        MakeSettings(CTqString());
    else if (isOwnFolder(folder))
        MakeSettings(folder);
    if (bWasCurrentSettings)
        SetCurrentSettingsImpl(m_pSettings.get());

    m_name = name;

    if (m_bFixed || !isOwnFolder(folder))
        return;
    // On the first start the ordinary profiles are made before the fixed
    // one; they are recorded when the fixed profile saves the table later.
    CTqProfileManagerImpl* pManager = CTqProfileManagerImpl::Instance();
    CTqProfileImpl* pFixed = pManager ? pManager->GetFixedProfile() : nullptr;
    if (pFixed && pFixed != this)
        pFixed->SetName(folder, name);
}

CTqString CTqProfileImpl::GetName(const CTqString& folder) const
{
    const auto it = m_profileNames.find(folderKey(folder));
    return it == m_profileNames.end() ? CTqString() : it->second;
}

void CTqProfileImpl::SetName(const CTqString& folder, const CTqString& name)
{
    m_profileNames[folderKey(folder)] = name;
}

void CTqProfileImpl::RemoveProfileName(const CTqString& folder)
{
    m_profileNames.erase(folderKey(folder));
}

CTqSettingsImpl* CTqProfileImpl::BeginLoad(int flags)
{
    if (!m_pSettings)
        return nullptr;
    m_pSettings->BeginLoad();

    CTqProfileManagerImpl* pManager = CTqProfileManagerImpl::Instance();
    if ((flags & kApplyOverrides) && !m_bFixed && pManager) {
        const CTqResources* pResources = GetTqResources();
        const CTqString folder =
            pResources ? CTqProfileManagerImpl::GetProgramDataFolder(
                             pResources->GetCommonDataFolderName(),
                             pResources->GetOrganizationName())
                       : CTqString();
        // Without the shared folder there is no override list: a relative
        // folder would take one from whatever the working folder is.
        const QString shared = folder.toQString();
        if (!shared.isEmpty() && QDir::isAbsolutePath(shared)) {
            const CTqProfileManagerImpl::Paths& paths = CTqProfileManagerImpl::s_Paths;
            const QString overrides = QDir::toNativeSeparators(
                shared + QDir::separator() + paths.overridesBase + paths.extension);
            const QStringList files =
                pManager->Get3PPatchFiles(overrides, pManager->GetUserVersion());
            for (const QString& file : files)
                Apply3PPatch(file);
        }
    }

    Load(m_pSettings.get(), flags);
    return m_pSettings.get();
}

void CTqProfileImpl::Load(CTqSettingsImpl* pSettings, int flags)
{
    if (!pSettings)
        return;

    if (pSettings->HasKey(kProfileGroup, kNameKey)) {
        const QString name = pSettings->Read<QString>(kProfileGroup, kNameKey);
        if (!name.isEmpty())
            m_name = name;
    }
    if (pSettings->HasKey(kProfileGroup, kDescriptionKey))
        m_description = pSettings->Read<QString>(kProfileGroup, kDescriptionKey);

    if (!m_bImportPathInfo) {
        pSettings->RemoveGroup(kFilesGroup);
        pSettings->RemoveGroup(kWorkspaceGroup);
        m_bImportPathInfo = true;
    }

    CTqProfileManagerImpl* pManager = CTqProfileManagerImpl::Instance();
    if (m_bFixed) {
        for (const CTqString& folder : pSettings->GetKeys(kProfileNamesGroup))
            SetName(folder, pSettings->Read<QString>(kProfileNamesGroup, folder));
        m_recentFiles.Load(pSettings);
        if (pManager)
            pManager->SetPreviousUserVersion(
                pSettings->Read<QString>(kPreviousVersionGroup, kVersionKey));
        return;
    }

    if (pSettings->HasKey(kWorkspaceGroup, kWorkspaceKey))
        m_currentWorkspace = pSettings->Read<QString>(kWorkspaceGroup, kWorkspaceKey);
    m_preferences.Load(pSettings);
    m_systemFiles.Load(pSettings);

    if (pManager && pManager->GetCurrentProfile() == this)
        LoadUserInterface(pSettings, flags);

    if (m_pSettings && pSettings != m_pSettings.get()) {
        for (const CTqString& key : kCipIntegerKeys) {
            if (pSettings->HasKey(kCipGroup, key))
                m_pSettings->Write<int>(kCipGroup, key, pSettings->Read<int>(kCipGroup, key));
        }
        for (const CTqString& key : kCipTextKeys) {
            if (pSettings->HasKey(kCipGroup, key))
                m_pSettings->Write<QString>(kCipGroup, key,
                                            pSettings->Read<QString>(kCipGroup, key));
        }
    }

    m_systemFiles.SetAdditioinalSupportPaths(
        m_preferences.System()->GetAdditionalSupportPaths());
}

void CTqProfileImpl::LoadUserInterface(CTqSettingsImpl* pSettings, int flags)
{
    CTqUI* pUI = GetTqUI();
    if (!pUI)
        return;

    if (pUI->HasWorkspace(m_currentWorkspace)
        && pUI->GetCurrentWorkspaceName() != m_currentWorkspace)
        pUI->ResetWorkspace(m_currentWorkspace);
    if (!pUI->HasCurrentWorkspace())
        return;

    pUI->Load(pSettings);
    pUI->LoadToolBarLayout(pSettings, m_systemFiles.GetMenuFile());
    if (flags & kLayoutFromWorkspace)
        pUI->TakeLayoutFromWorkspace();
    pUI->RestoreState();
    // Sent, not posted: the interface is rebuilt from this profile before
    // the load returns, so whoever loaded it finds the new screen.
    if (QWidget* pMainWindow = GetTqMainWindow()) {
        QEvent rebuild(static_cast<QEvent::Type>(CTqUI::kRebuildEvent));
        QCoreApplication::sendEvent(pMainWindow, &rebuild);
    }
}

void CTqProfileImpl::EndLoad()
{
    if (m_pSettings)
        m_pSettings->EndLoad();
}

CTqSettingsImpl* CTqProfileImpl::BeginSave()
{
    if (!m_pSettings)
        return nullptr;
    m_pSettings->BeginSave();
    if (isWorker())
        return m_pSettings.get();

    Save(m_pSettings.get());
    // The first saved state is the baseline a reset goes back to, until the
    // copy file itself exists.
    if (!m_bFixed && m_pSettingsCopy && !QFileInfo::exists(m_pSettingsCopy->FileName()))
        Save(m_pSettingsCopy.get());
    return m_pSettings.get();
}

void CTqProfileImpl::Save(CTqSettingsImpl* pSettings)
{
    if (!pSettings || isWorker())
        return;

    pSettings->Write<QString>(kProfileGroup, kDescriptionKey, m_description.toQString());
    pSettings->Write<QString>(kProfileGroup, kNameKey, m_name.toQString());

    CTqProfileManagerImpl* pManager = CTqProfileManagerImpl::Instance();
    if (m_bFixed) {
        pSettings->RemoveGroup(kProfileNamesGroup);
        for (const auto& entry : m_profileNames)
            pSettings->Write<QString>(kProfileNamesGroup, entry.first, entry.second.toQString());
        m_recentFiles.Save(pSettings);
        if (pManager) {
            // Without a current profile the stored start name stays as it is.
            if (CTqProfileImpl* pCurrent = pManager->GetCurrentProfile())
                pSettings->Write<QString>(kVariablesGroup, kStartProfileKey,
                                          pCurrent->GetName().toQString());
            pSettings->Write<QString>(kPreviousVersionGroup, kVersionKey,
                                      pManager->GetPreviousUserVersion().toQString());
        }
        // A window mode chosen during this run takes effect at the next start.
        if (pSettings->HasKey(kWindowModeGroup, kNextWindowModeKey)) {
            const int next = pSettings->Read<int>(kWindowModeGroup, kNextWindowModeKey);
            pSettings->RemoveKey(kWindowModeGroup, kNextWindowModeKey);
            pSettings->Write<int>(kWindowModeGroup, kWindowModeKey, next != 0 ? 1 : 0);
        }
        return;
    }

    if (!m_currentWorkspace.isEmpty())
        pSettings->Write<QString>(kWorkspaceGroup, kWorkspaceKey,
                                  m_currentWorkspace.toQString());
    m_preferences.Save(pSettings);
    m_systemFiles.Save(pSettings);
    if (pManager && pManager->GetCurrentProfile() == this)
        SaveUserInterface(pSettings);
}

void CTqProfileImpl::SaveUserInterface(CTqSettingsImpl* pSettings)
{
    CTqUI* pUI = GetTqUI();
    if (!pUI)
        return;
    pUI->SaveState(pSettings);
    pUI->Save(pSettings);
    pUI->SaveToolBarLayout(pSettings, m_systemFiles.GetMenuFile());
}

bool CTqProfileImpl::EndSave()
{
    if (!m_pSettings)
        return false;
    // The in-memory tree of a worker may differ from the shared file; writing
    // it back would change the file all the same.
    if (isWorker())
        return true;
    // Without a Profiles folder (no user version) the profile has no file;
    // the start has said so once, and every save would only say it again.
    if (m_pSettings->FileName().isEmpty())
        return false;
    return m_pSettings->EndSave();
}

bool CTqProfileImpl::Reset()
{
    if (CTqUI* pUI = GetTqUI())
        pUI->SetCleanScreenState(false);

    // Loading from a missing or damaged baseline would put every preference
    // back to its default and save that: refuse, and keep the profile as it is.
    if (!m_pSettings || !m_pSettingsCopy || !QFileInfo::exists(m_pSettingsCopy->FileName()))
        return false;
    if (!m_pSettingsCopy->SyncRead())
        return false;

    // While loading, the baseline stands in as the main settings, so what the
    // load writes into "its own" settings stays in the baseline's tree.
    struct SwapBack
    {
        std::unique_ptr<CTqSettingsImpl>& main;
        std::unique_ptr<CTqSettingsImpl>& copy;
        ~SwapBack() { std::swap(main, copy); }
    };
    {
        std::swap(m_pSettings, m_pSettingsCopy);
        SwapBack swapBack{m_pSettings, m_pSettingsCopy};
        Load(m_pSettings.get(), kLayoutFromWorkspace);
    }

    Save(m_pSettings.get());
    // The reloaded layout may have moved the focus away from the drawing.
    if (CTqMainFrame* pFrame = GetTqMainFrame())
        pFrame->ActivateDocumentWindow(ACTIVE_DOCUMENT());
    return true;
}

bool CTqProfileImpl::SaveToCopy()
{
    if (!m_pSettingsCopy)
        return false;
    Save(m_pSettingsCopy.get());
    return true;
}

bool CTqProfileImpl::CopyFrom(CTqProfileImpl* pSource)
{
    if (!pSource || !pSource->m_pSettings)
        return false;

    m_bFixed = pSource->m_bFixed;
    const CTqString name = m_name;
    m_pStorage.reset();

    CTqSettingsImpl* pSourceSettings = pSource->m_pSettings.get();
    Load(pSourceSettings, 0);

    // The rename below replaces the settings objects (the source's too, when
    // a profile is copied onto itself), so what is to survive into this
    // profile's file is taken now: the application-wide variables, which
    // reach the file only (the running session keeps its own values), and
    // the settings the load takes over from the source.
    const QMap<QString, QVariant> variables = groupValues(pSourceSettings, kVariablesGroup);
    QMap<QString, QVariant> cip;
    for (const CTqString& key : kCipIntegerKeys) {
        if (pSourceSettings->HasKey(kCipGroup, key))
            cip.insert(key.toQString(), pSourceSettings->Read<QVariant>(kCipGroup, key));
    }
    for (const CTqString& key : kCipTextKeys) {
        if (pSourceSettings->HasKey(kCipGroup, key))
            cip.insert(key.toQString(), pSourceSettings->Read<QVariant>(kCipGroup, key));
    }

    SetName(name);
    if (m_pSettings) {
        writeGroupValues(m_pSettings.get(), kVariablesGroup, variables);
        writeGroupValues(m_pSettings.get(), kCipGroup, cip);
    }

    SaveDefaultCopy(pSource);
    return true;
}

bool CTqProfileImpl::SaveDefaultCopy(CTqProfileImpl* pSource)
{
    if (isWorker())
        return true;
    if (!m_pSettingsCopy)
        return false;

    if (!pSource || !pSource->m_pSettingsCopy) {
        Save(m_pSettingsCopy.get());
        return true;
    }

    QMap<QString, QVariant> values;
    QFile file(pSource->m_pSettingsCopy->FileName());
    if (file.open(QIODevice::ReadOnly))
        CTqSettingsImpl::ReadXmlFile(file, values);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString& path = it.key();
        const int last = path.lastIndexOf(QLatin1Char('/'));
        const QString group = last < 0 ? QString() : path.left(last);
        const QString key = last < 0 ? path : path.mid(last + 1);
        m_pSettingsCopy->Write<QVariant>(CTqString(group), CTqString(key), it.value());
    }
    m_pSettingsCopy->Write<QString>(kProfileGroup, kDescriptionKey, m_description.toQString());
    m_pSettingsCopy->Write<QString>(kProfileGroup, kNameKey, m_name.toQString());
    return true;
}

bool CTqProfileImpl::Delete()
{
    if (!m_pSettings)
        return false;

    // A profile that was never saved has no main file; that one is gone.
    const QString mainPath = m_pSettings->FileName();
    if (QFileInfo::exists(mainPath) && !removeFile(mainPath))
        return false;
    if (m_pSettingsCopy) {
        const QString copyPath = m_pSettingsCopy->FileName();
        if (QFileInfo::exists(copyPath) && !removeFile(copyPath))
            return false;
    }
    if (m_bFixed)
        return true;

    // Only the profile's own folder goes, and only when nothing else is left
    // in it: a file given by its full path lies in no profile folder.
    const QString profiles = CTqProfileManagerImpl::GetPath(QSettings::UserScope, false);
    if (profiles.isEmpty())
        return true;
    const QFileInfo mainFile(mainPath);
    const QString folder = QDir::cleanPath(mainFile.absolutePath());
    if (QDir::cleanPath(QFileInfo(folder).absolutePath()) != QDir::cleanPath(profiles))
        return true;
    return QDir().rmdir(folder);
}

void CTqProfileImpl::SetFileRemover(FileRemover remover)
{
    fileRemover() = std::move(remover);
}

void CTqProfileImpl::CreatePatch(const QString& baseFile, const QString& patchFile,
                                 const CTqMigrationSettings* pMigration)
{
    CTqProfilePatch(m_pSettings.get()).CreatePatch(baseFile, patchFile, pMigration);
}

void CTqProfileImpl::ApplyPatch(const QString& patchFile)
{
    CTqProfilePatch(m_pSettings.get()).ApplyPatch(patchFile);
}

void CTqProfileImpl::Apply3PPatch(const QString& overrideFile)
{
    CTqProfilePatch(m_pSettings.get()).Apply3PPatch(overrideFile);
}

bool CTqProfileImpl::FindKey(const QString& path, const QSet<QString>& keys)
{
    return CTqProfilePatch(m_pSettings.get()).FindKey(path, keys);
}
