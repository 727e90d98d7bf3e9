#include "TqProfileManagerImpl.h"

#include "TqMigration.h"
#include "TqNativePath.h"
#include "TqPreferencesImpl.h"
#include "TqProfileImpl.h"
#include "TqProfileSwitches.h"
#include "TqSettingsImpl.h"
#include "TqSystemFilesImpl.h"
#include "TqUserVersions.h"

#include <kernel/TqDocumentManager.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqIncrementalTimerHelper.h>
#include <kernel/TqMessageBox.h>
#include <kernel/TqProfileManagerReactor.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>
#include <kernel/TqUI.h>
#include <kernel/TqUtils.h>
#include <kit/OdEditorImpl.h>
#include <kit/OdError.h>

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <algorithm>

const CTqProfileManagerImpl::Paths CTqProfileManagerImpl::s_Paths = {
    QStringLiteral(".xml"),     QStringLiteral("profile_fixed"),
    QStringLiteral("profile"),  QStringLiteral("Profiles"),
    QStringLiteral("_copy"),    QStringLiteral("profile_overrides"),
};

namespace {

// The kit's result codes of the manager's operations that have no name there.
constexpr int kNoSuchProfile = 359;
constexpr int kProfileIsCurrent = 363;
constexpr int kProfileFileFailed = 366;

const char* const kTranslationContext = "CTqProfileManagerImpl";
const char* const kAppDataOverrideVariable = "TQ_HALVORNE_APPDATA_DIR";
const char* const kMigrationMarker = ".migration";
const char* const kFixedProfileName = "fixed";

// Values the first start after a port puts in place.
constexpr short kPortedRenderEngine = 2;
constexpr short kPortedTableIndicator = 1;
constexpr short kPortedGrips = 2;
constexpr unsigned int kDarkTextWindowBackground = 0x181514;
constexpr unsigned int kDarkTextWindowText = 0xFFFFFF;
constexpr int kOldBigButtonIconSize = 24;
constexpr int kBigButtonIconSize = 32;

struct ManagerSeams
{
    QString sharedDataRoot = QStringLiteral("/usr/local/share");
    CTqProfileManagerImpl::ProblemReporter reporter;
    CTqProfileManagerImpl::FileOwnerReader ownerOf;
    CTqProfileManagerImpl::FileRenamer rename;
};

ManagerSeams& seams()
{
    static ManagerSeams s_seams;
    return s_seams;
}

QString tr(const char* text)
{
    return QCoreApplication::translate(kTranslationContext, text);
}

void report(const QString& problem)
{
    if (const CTqProfileManagerImpl::ProblemReporter& reporter = seams().reporter) {
        reporter(problem);
        return;
    }
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        pServices->WriteLine(CTqString(problem));
        return;
    }
    qWarning("%s", qUtf8Printable(problem));
}

using TqNativePath::native;
using TqNativePath::separator;

bool sameNameIgnoringCase(const CTqString& first, const CTqString& second)
{
    return first.toQString().compare(second.toQString(), Qt::CaseInsensitive) == 0;
}

// Every sub-folder, hidden ones too, in the order the file system gives.
QStringList subfolders(const QString& folder)
{
    if (folder.isEmpty())
        return QStringList();
    return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Unsorted);
}

// A display name that may name a profile folder: not empty once trimmed and
// not one of the two names that would put its files beside or above the
// other profiles.
bool isUsableProfileName(const CTqString& name)
{
    const QString trimmed = name.toQString().trimmed();
    return !trimmed.isEmpty() && trimmed != QLatin1String(".")
           && trimmed != QLatin1String("..")
           && CTqProfileManagerImpl::IsPlainFolderName(
               CTqProfileManagerImpl::GetFileName(name).toQString());
}

void makeOwnerWritable(const QString& path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
}

// A file another account may have planted or may change must not patch the
// user's profile.
bool isSafeSharedFile(const QFileInfo& info, QString* pWhy)
{
    const uint owner = seams().ownerOf ? seams().ownerOf(info) : info.ownerId();
    if (owner != 0 && owner != static_cast<uint>(::getuid())) {
        *pWhy = tr("it belongs to another user");
        return false;
    }
    if (info.permissions() & (QFile::WriteGroup | QFile::WriteOther)) {
        *pWhy = tr("others may change it");
        return false;
    }
    return true;
}

CTqHostAppServices* hostServices()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetHostAppServices() : nullptr;
}

QString programName()
{
    if (CTqHostAppServices* pHost = hostServices())
        return pHost->program().toQString();
    if (const CTqResources* pResources = GetTqResources())
        return pResources->GetProductName().toQString();
    return QCoreApplication::applicationName();
}

QString shippedProfilesFolder()
{
    const QString application = CTqUtils::applicationDirPath();
    if (application.isEmpty())
        return QString();
    return native(QDir::cleanPath(application + separator()
                                  + QStringLiteral("../Default Files/Profiles/")));
}

// The program's document manager; null without a hub or a manager.
CTqDocumentManager* documentManager()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? pServices->GetTqDocumentManager() : nullptr;
}

void withEditor(const std::function<void(OdEditorImpl*)>& action)
{
    try {
        if (const OdEditorImplPtr pEditor = odedEditor())
            action(pEditor.get());
    } catch (const OdError& error) {
        report(tr("The recent-files list is not told of saved drawings: %1")
                   .arg(error.description().toQString()));
    }
}

} // namespace

CTqProfileManagerImpl::CTqProfileManagerImpl() = default;

CTqProfileManagerImpl::~CTqProfileManagerImpl()
{
    // Normally emptied at shut-down; a manager dropped without one must not
    // leave the settings store and the file locations calling into it.
    if (m_pFixedProfile) {
        SetCurrentSettingsImpl(nullptr);
        CTqSystemFilesImpl::SetFixedProfileSettings(nullptr);
        CTqSystemFilesImpl::SetHelpFileNamePreference(nullptr);
        CTqSettingsImpl::SetFileNameResolver(nullptr);
    }
}

bool CTqProfileManagerImpl::IsPlainFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

CTqProfileManagerImpl* CTqProfileManagerImpl::Instance()
{
    CTqSystemServices* pServices = GetTqSystemServices();
    return pServices ? dynamic_cast<CTqProfileManagerImpl*>(pServices->GetTqProfileManager())
                     : nullptr;
}

// ---------------------------------------------------------------- interface

void CTqProfileManagerImpl::ProfileRegistryKey(CTqString& /*key*/, const CTqString& /*name*/) {}

int CTqProfileManagerImpl::ProfileListNames(OdArray<CTqString>& names)
{
    names.resize(static_cast<OdArray<CTqString>::size_type>(m_profiles.size()));
    for (std::size_t i = 0; i < m_profiles.size(); ++i)
        names[static_cast<OdArray<CTqString>::size_type>(i)] = m_profiles[i]->GetName();
    return static_cast<int>(m_profiles.size());
}

int CTqProfileManagerImpl::ProfileExport(const CTqString& name, const CTqString& path)
{
    CTqProfileImpl* pProfile = GetProfile(name);
    if (!pProfile)
        return eInvalidInput;
    CTqSettingsImpl* pSettings = SaveWithNotification(pProfile);
    if (path.isEmpty())
        return eNoFileName;
    if (!pSettings)
        return eCantOpenFile;

    // The whole source is read before the target is opened, so exporting
    // onto the profile's own file cannot truncate it first.
    QFile source(pSettings->FileName());
    if (!source.open(QIODevice::ReadOnly))
        return eCantOpenFile;
    const QByteArray bytes = source.readAll();
    source.close();

    QSaveFile target(path.toQString());
    if (!target.open(QIODevice::WriteOnly))
        return eCantOpenFile;
    if (target.write(bytes) != bytes.size() || !target.commit())
        return eCantOpenFile;
    return eOk;
}

int CTqProfileManagerImpl::ProfileImport(const CTqString& name, const CTqString& path,
                                         const CTqString& description, bool bImportPathInfo)
{
    if (!isUsableProfileName(name))
        return eInvalidInput;
    QFile source(path.toQString());
    if (!source.open(QIODevice::ReadOnly))
        return eCantOpenFile;
    const QByteArray bytes = source.readAll();
    source.close();
    // Scanned, not parsed into a document: a file nested deeper than any
    // settings file would exhaust a recursive parser's stack.
    if (CTqSettingsImpl::CheckXml(bytes, nullptr) != CTqSettingsImpl::XmlShape::WellFormed)
        return eInvalidInput;

    CTqProfileImpl* pProfile = GetProfile(name);
    if (pProfile && pProfile == m_pCurrentProfile)
        return kProfileIsCurrent;
    // The fixed profile's files are not a profile file's place.
    if (pProfile && pProfile == m_pFixedProfile.get())
        return eInvalidInput;
    std::unique_ptr<CTqProfileImpl> pNew;
    // An existing profile of another spelling leaves that spelling's folder
    // once the import has been saved under the new one.
    const QString oldFolder = pProfile ? GetFileName(pProfile->GetName()).toQString() : QString();
    if (!pProfile) {
        pNew = std::make_unique<CTqProfileImpl>(CTqString(), false);
        pProfile = pNew.get();
    }

    const QString profiles = GetPath(QSettings::UserScope, true);
    const QString folder = GetFileName(name).toQString();
    const bool bFolderExisted = !profiles.isEmpty() && QDir(profiles).exists(folder);
    const QString targetPath = GetFileName(QSettings::UserScope, GetFileName(name), false);
    if (targetPath.isEmpty())
        return eCantOpenFile;
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size()
        || !target.commit()) {
        // A folder made for nothing would come back as a profile next start.
        if (!bFolderExisted)
            QDir(profiles).rmdir(folder);
        return eCantOpenFile;
    }

    pProfile->SetName(name);
    pProfile->SetIsImportPathInfo(bImportPathInfo);
    LoadWithNotification(pProfile, 0);
    pProfile->SetName(name);
    pProfile->SetDescription(description);
    pProfile->GetSystemFilesImpl()->BuildPaths();
    pProfile->SaveToCopy();
    SaveWithNotification(pProfile);
    if (!oldFolder.isEmpty())
        RetireFolder(oldFolder, folder);
    if (pNew)
        m_profiles.push_back(std::move(pNew));
    SyncSettingsSeams();
    return eOk;
}

int CTqProfileManagerImpl::ProfileDelete(const CTqString& name)
{
    CTqProfileImpl* pFound = GetProfile(name);
    if (!pFound)
        return kNoSuchProfile;
    if (CTqSettingsImpl* pSettings = pFound->GetSettingsImpl())
        pSettings->EndSave();
    if (pFound == m_pCurrentProfile)
        return kProfileIsCurrent;

    // Only the profile of exactly this name leaves the list, and that one is
    // the profile whose files go: removing one object and deleting another
    // would leave a destroyed profile in the list.
    const int index = IndexOfExactName(name);
    if (index >= 0 && m_profiles[static_cast<std::size_t>(index)].get() == m_pCurrentProfile)
        return kProfileIsCurrent;
    const CTqString folder = GetFileName(name);
    const CTqString recorded = m_pFixedProfile ? m_pFixedProfile->GetName(folder) : CTqString();
    if (m_pFixedProfile)
        m_pFixedProfile->RemoveProfileName(folder);
    if (index < 0)
        return eNotApplicable;

    auto position = m_profiles.begin() + index;
    std::unique_ptr<CTqProfileImpl> pProfile = std::move(*position);
    m_profiles.erase(position);
    if (!pProfile->Delete()) {
        // The files are still there, so the profile stays what it was: in
        // its place in the list and in the table of names.
        m_profiles.insert(m_profiles.begin() + index, std::move(pProfile));
        if (m_pFixedProfile && !recorded.isEmpty())
            m_pFixedProfile->SetName(folder, recorded);
        return kProfileFileFailed;
    }
    return eOk;
}

int CTqProfileManagerImpl::ProfileReset(const CTqString& name)
{
    CTqProfileImpl* pProfile = GetProfile(name);
    if (!pProfile)
        return kNoSuchProfile;
    const bool bCurrent = pProfile == m_pCurrentProfile;
    FireEvent(bCurrent ? kCurrentProfileWillBeReset : kProfileWillReset, name, nullptr);
    if (!pProfile->Reset())
        return kProfileFileFailed;
    // Reset leaves the restored profile in its settings; writing them is
    // ours, so the file holds the baseline from now on.
    if (CTqSettingsImpl* pSettings = pProfile->GetSettingsImpl())
        pSettings->EndSave();
    if (bCurrent) {
        FireEvent(kCurrentProfileReset, name, nullptr);
        // Fresh settings objects for the profile's own folder (the display
        // name keeps the folder: another spelling would name another folder
        // on this file system), filled from the file just written.
        pProfile->SetName(pProfile->GetName());
        if (CTqSettingsImpl* pSettings = pProfile->GetSettingsImpl())
            pSettings->BeginLoad();
        SyncSettingsSeams();
    } else {
        FireEvent(kProfileReset, name, nullptr);
    }
    return eOk;
}

int CTqProfileManagerImpl::ProfileSetCurrent(const CTqString& name)
{
    CTqProfileImpl* pProfile = GetProfile(name);
    // The fixed profile holds what all profiles share; it is never in force.
    if (!pProfile || pProfile == m_pFixedProfile.get())
        return eNotApplicable;
    return ProfileSetCurrent(pProfile);
}

CTqProfile* CTqProfileManagerImpl::ProfileGetCurrent()
{
    return m_pCurrentProfile;
}

CTqProfile* CTqProfileManagerImpl::ProfileGetFixed()
{
    return m_pFixedProfile.get();
}

CTqProfile* CTqProfileManagerImpl::ProfileGet(const CTqString& name)
{
    return GetProfile(name);
}

int CTqProfileManagerImpl::ProfileCopy(const CTqString& target, const CTqString& source,
                                       const CTqString& description)
{
    if (!isUsableProfileName(target))
        return eInvalidInput;
    CTqProfileImpl* pSource = GetProfile(source);
    if (!pSource)
        return kNoSuchProfile;
    CTqProfileImpl* pTarget = GetProfile(target);
    // A copy takes the source's fixed flag and files: neither end may be the
    // fixed profile, or two profiles would write the fixed profile's file.
    if (pSource == m_pFixedProfile.get() || (pTarget && pTarget == m_pFixedProfile.get()))
        return eInvalidInput;

    // An existing target found under another spelling keeps its files in
    // that spelling's folder until the copy has been saved under the new one.
    const QString oldFolder = pTarget ? GetFileName(pTarget->GetName()).toQString() : QString();
    if (pTarget && pTarget == m_pCurrentProfile) {
        if (!sameNameIgnoringCase(target, source))
            return kProfileIsCurrent;
        pTarget->SetDescription(description);
    } else if (!pTarget) {
        auto pNew = std::make_unique<CTqProfileImpl>(CTqString(), false);
        pNew->SetName(target);
        pTarget = pNew.get();
        m_profiles.push_back(std::move(pNew));
    }

    SaveWithNotification(pSource);
    if (!pTarget->CopyFrom(pSource)) {
        SyncSettingsSeams();
        return kProfileFileFailed;
    }
    pTarget->SetName(target);
    pTarget->SetDescription(description);
    SyncSettingsSeams();

    const bool bTargetCurrent = pTarget == m_pCurrentProfile;
    SaveWithNotification(pTarget, [pTarget, bTargetCurrent](CTqSettingsImpl* pSettings) {
        // A copy carries the window and toolbar layout that is on screen.
        CTqUI* pUI = GetTqUI();
        if (bTargetCurrent || !pUI || !pSettings)
            return;
        pUI->SaveState(pSettings);
        pUI->Save(pSettings);
        pUI->SaveToolBarLayout(pSettings, pTarget->GetSystemFilesImpl()->GetMenuFile());
    });
    if (!oldFolder.isEmpty())
        RetireFolder(oldFolder, GetFileName(target).toQString());
    return eOk;
}

int CTqProfileManagerImpl::ProfileRename(const CTqString& newName, const CTqString& oldName,
                                         const CTqString& description)
{
    CTqProfileImpl* pCurrent = m_pCurrentProfile;
    CTqProfileImpl* pOld = GetProfile(oldName);
    const int result = ProfileCopy(newName, oldName, description);
    if (result != eOk)
        return result;
    if (pCurrent && pCurrent == pOld)
        ProfileSetCurrent(newName);
    // Another spelling of the same name: the copy was the profile itself,
    // and its old spelling's folder has gone with the copy.
    if (sameNameIgnoringCase(newName, oldName))
        return eOk;
    return ProfileDelete(oldName);
}

void CTqProfileManagerImpl::RetireFolder(const QString& oldFolder, const QString& newFolder)
{
    // Only where the file system tells the two spellings apart: there the
    // profile was written to a folder of its own and the old one
    // would come back as a second, stale profile at the next start.
    const QString profiles = GetPath(QSettings::UserScope, false);
    if (profiles.isEmpty() || oldFolder == newFolder || !IsPlainFolderName(oldFolder)
        || !IsPlainFolderName(newFolder)) {
        return;
    }
    const QStringList present = subfolders(profiles);
    if (!present.contains(oldFolder, Qt::CaseSensitive)
        || !present.contains(newFolder, Qt::CaseSensitive)) {
        return;
    }
    const QString oldPath = profiles + separator() + oldFolder + separator();
    const QString newPath = profiles + separator() + newFolder + separator();
    const QString copyName = s_Paths.profileBase + s_Paths.copySuffix + s_Paths.extension;
    // The baseline goes with the profile, so a reset still finds it. Where
    // it cannot go, it is the only one left: the old folder keeps it.
    if (QFile::exists(oldPath + copyName) && !QFile::exists(newPath + copyName)) {
        const bool bMoved = seams().rename
                                ? seams().rename(oldPath + copyName, newPath + copyName)
                                : QFile::rename(oldPath + copyName, newPath + copyName);
        if (!bMoved) {
            report(tr("The reset copy of the profile could not be moved to \"%1\"; the "
                      "folder \"%2\" was kept with it.")
                       .arg(native(newPath), native(oldPath)));
            return;
        }
    }
    QFile::remove(oldPath + s_Paths.profileBase + s_Paths.extension);
    QFile::remove(oldPath + copyName);
    QDir(profiles).rmdir(oldFolder);
}

int CTqProfileManagerImpl::ProfileSave(const CTqString& name)
{
    CTqProfileImpl* pProfile = GetProfile(name);
    if (!pProfile)
        return kNoSuchProfile;
    SaveWithNotification(pProfile);
    return eOk;
}

void CTqProfileManagerImpl::addReactor(CTqProfileManagerReactor* pReactor)
{
    if (pReactor && !m_reactors.contains(pReactor))
        m_reactors.append(pReactor);
}

void CTqProfileManagerImpl::removeReactor(CTqProfileManagerReactor* pReactor)
{
    m_reactors.remove(pReactor);
}

int CTqProfileManagerImpl::ProfileSetCurrent(CTqProfileImpl* pProfile)
{
    const CTqIncrementalTimerHelper timing("profile::set current");
    CTqProfileImpl* pOld = m_pCurrentProfile;
    CTqString oldMenuFile;
    if (pOld) {
        const CTqString oldName = pOld->GetName();
        SaveWithNotification(pOld, [pOld, &oldMenuFile](CTqSettingsImpl*) {
            oldMenuFile = pOld->GetSystemFilesImpl()->GetMenuFile();
        });
        FireEvent(kCurrentProfileWillChange, oldName, nullptr);
    }

    m_pCurrentProfile = pProfile;
    SyncSettingsSeams();
    const bool bSwitch = pOld && pProfile;

    CTqString newMenuFile;
    if (pProfile) {
        newMenuFile = pProfile->GetSystemFilesImpl()->GetMenuFile();
        LoadWithNotification(pProfile, pOld ? 0 : CTqProfileImpl::kApplyOverrides);
        FireEvent(kCurrentProfileChanged, pProfile->GetName(), nullptr);
    }

    if (!oldMenuFile.isEmpty() && !newMenuFile.isEmpty() && oldMenuFile != newMenuFile) {
        if (CTqUI* pUI = GetTqUI())
            pUI->Update(true);
    }
    if (bSwitch)
        pProfile->GetPreferencesImpl()->Apply();
    return eOk;
}

// ------------------------------------------------------------ manager's own

CTqProfileImpl* CTqProfileManagerImpl::GetProfile(const CTqString& name)
{
    if (CTqProfileImpl* pProfile = FindListed(name))
        return pProfile;
    if (m_pFixedProfile && sameNameIgnoringCase(name, CTqString(kFixedProfileName)))
        return m_pFixedProfile.get();
    return nullptr;
}

CTqProfileImpl* CTqProfileManagerImpl::FindListed(const CTqString& name) const
{
    for (const auto& pProfile : m_profiles) {
        if (sameNameIgnoringCase(pProfile->GetName(), name))
            return pProfile.get();
    }
    return nullptr;
}

int CTqProfileManagerImpl::IndexOfExactName(const CTqString& name) const
{
    for (std::size_t i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles[i]->GetName().toQString() == name.toQString())
            return static_cast<int>(i);
    }
    return -1;
}

bool CTqProfileManagerImpl::RemoveProfile(const CTqString& name)
{
    if (m_pFixedProfile)
        m_pFixedProfile->RemoveProfileName(GetFileName(name));
    const int index = IndexOfExactName(name);
    if (index < 0)
        return false;
    auto position = m_profiles.begin() + index;
    m_removedProfiles.push_back(std::move(*position));
    m_profiles.erase(position);
    return true;
}

int CTqProfileManagerImpl::FireEvent(_ReactorEvent event, const CTqString& name,
                                     CTqSettingsImpl* pSettings)
{
    if (event == kCurrentProfileWillBeLoaded)
        LoadHostVariables(pSettings, name);
    else if (event == kCurrentProfileWillBeSaved)
        SaveHostVariables(pSettings, name);

    // A copy: an observer that registers or leaves while told must not
    // shift the others under this pass.
    const OdArray<CTqProfileManagerReactor*> reactors = m_reactors;
    if (!reactors.isEmpty() && (event < kCurrentProfileChanged || event > kProfileWillReset))
        return eNotApplicable;
    for (CTqProfileManagerReactor* pReactor : reactors) {
        switch (event) {
        case kCurrentProfileChanged: pReactor->currentProfileChanged(name); break;
        case kCurrentProfileReset: pReactor->currentProfileReset(name); break;
        case kCurrentProfileSaved: pReactor->currentProfileSaved(name); break;
        case kCurrentProfileLoaded: pReactor->currentProfileLoaded(name); break;
        case kCurrentProfileWillBeReset: pReactor->currentProfileWillBeReset(name); break;
        case kCurrentProfileWillBeSaved:
            pReactor->currentProfileWillBeSaved(name, pSettings);
            break;
        case kCurrentProfileWillBeLoaded:
            pReactor->currentProfileWillBeLoaded(name, pSettings);
            break;
        case kCurrentProfileWillChange: pReactor->currentProfileWillChange(name); break;
        case kProfileReset: pReactor->profileReset(name); break;
        case kProfileSaved: pReactor->profileSaved(name); break;
        case kProfileLoaded: pReactor->profileLoaded(name); break;
        case kProfileWillBeSaved: pReactor->profileWillBeSaved(name, pSettings); break;
        case kProfileWillBeLoaded: pReactor->profileWillBeLoaded(name, pSettings); break;
        case kProfileWillReset: pReactor->profileWillReset(name); break;
        }
    }

    if (m_pCurrentProfile) {
        if (event == kCurrentProfileChanged) {
            m_pCurrentProfile->GetSystemFilesImpl()->BuildPaths();
            m_pCurrentProfile->LoadAliases();
        } else if (event == kCurrentProfileReset || event == kProfileReset) {
            m_pCurrentProfile->GetSystemFilesImpl()->BuildPaths();
        }
    }
    return eOk;
}

CTqSettingsImpl* CTqProfileManagerImpl::SaveWithNotification(
    CTqProfileImpl* pProfile, const std::function<void(CTqSettingsImpl*)>& between)
{
    const bool bCurrent = pProfile == m_pCurrentProfile;
    CTqSettingsImpl* pSettings = pProfile->BeginSave();
    if (between)
        between(pSettings);
    FireEvent(bCurrent ? kCurrentProfileWillBeSaved : kProfileWillBeSaved, pProfile->GetName(),
              pSettings);
    pProfile->EndSave();
    FireEvent(bCurrent ? kCurrentProfileSaved : kProfileSaved, pProfile->GetName(), nullptr);
    return pSettings;
}

CTqSettingsImpl* CTqProfileManagerImpl::LoadWithNotification(CTqProfileImpl* pProfile, int flags)
{
    const bool bCurrent = pProfile == m_pCurrentProfile;
    CTqSettingsImpl* pSettings = pProfile->BeginLoad(flags);
    FireEvent(bCurrent ? kCurrentProfileWillBeLoaded : kProfileWillBeLoaded, pProfile->GetName(),
              pSettings);
    pProfile->EndLoad();
    FireEvent(bCurrent ? kCurrentProfileLoaded : kProfileLoaded, pProfile->GetName(), nullptr);
    return pSettings;
}

void CTqProfileManagerImpl::LoadHostVariables(CTqSettingsImpl* pSettings, const CTqString& name)
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost || !pSettings)
        return;
    // The load goes on whatever the variables do: a profile is never left
    // half loaded or half switched.
    try {
        pHost->LoadVariables(pSettings);
    } catch (const OdError& error) {
        report(tr("The system variables of profile \"%1\" were not loaded: %2")
                   .arg(name.toQString(), error.description().toQString()));
    }
}

void CTqProfileManagerImpl::SaveHostVariables(CTqSettingsImpl* pSettings, const CTqString& name)
{
    CTqHostAppServices* pHost = hostServices();
    if (!pHost || !pSettings)
        return;
    try {
        pHost->SaveVariables(pSettings);
    } catch (const OdError& error) {
        report(tr("The system variables of profile \"%1\" were not saved; the profile keeps "
                  "the values it had: %2")
                   .arg(name.toQString(), error.description().toQString()));
    }
}

void CTqProfileManagerImpl::SyncSettingsSeams()
{
    SetCurrentSettingsImpl(m_pCurrentProfile ? m_pCurrentProfile->GetSettingsImpl() : nullptr);
    CTqSystemFilesImpl::SetFixedProfileSettings(
        m_pFixedProfile ? m_pFixedProfile->GetSettingsImpl() : nullptr);
}

QStringList CTqProfileManagerImpl::Get3PPatchFiles(const QString& overridesFile,
                                                   const CTqString& userVersion) const
{
    QStringList result;
    const QFileInfo listInfo(overridesFile);
    if (overridesFile.isEmpty() || !listInfo.isFile())
        return result;
    QString why;
    if (!isSafeSharedFile(listInfo, &why)) {
        report(tr("The profile override list \"%1\" was skipped: %2.")
                   .arg(native(overridesFile), why));
        return result;
    }

    QByteArray bytes;
    QFile file(overridesFile);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The document parser recurses per level: a list nested deep enough
    // would exhaust the stack, so it is refused before it is parsed.
    QString error;
    if (CTqSettingsImpl::CheckXml(bytes, &error) == CTqSettingsImpl::XmlShape::TooDeep) {
        report(tr("The profile override list \"%1\" was skipped: %2.")
                   .arg(native(overridesFile), error));
        return result;
    }
    QDomDocument document;
    document.setContent(bytes);   // a parse failure leaves an empty document
    const QDomNodeList lists = document.elementsByTagName(QStringLiteral("profileoverrides"));
    if (lists.isEmpty())
        return result;
    const QDomNodeList versions =
        lists.at(0).toElement().elementsByTagName(QStringLiteral("version"));
    const QDir listFolder = listInfo.absoluteDir();
    for (int i = 0; i < versions.size(); ++i) {
        const QDomElement version = versions.at(i).toElement();
        const QString build = version.attribute(QStringLiteral("build"));
        if (build != QLatin1String("*")
            && build.compare(userVersion.toQString(), Qt::CaseInsensitive) != 0) {
            continue;
        }
        for (QDomElement setting = version.firstChildElement(); !setting.isNull();
             setting = setting.nextSiblingElement()) {
            if (setting.tagName().compare(QLatin1String("setting"), Qt::CaseInsensitive) != 0
                || setting.attribute(QStringLiteral("type"))
                           .compare(QLatin1String("QString"), Qt::CaseInsensitive)
                       != 0) {
                continue;
            }
            const QString value = setting.attribute(QStringLiteral("value"));
            if (value.isEmpty())
                continue;
            // A relative name is the list's neighbour, never a file of
            // whatever the working folder happens to be.
            const QString path = native(QDir::cleanPath(listFolder.absoluteFilePath(value)));
            const QFileInfo patch(path);
            if (!patch.isFile())
                continue;
            if (!isSafeSharedFile(patch, &why)) {
                report(tr("The profile override file \"%1\" was skipped: %2.").arg(path, why));
                continue;
            }
            result.append(path);
        }
    }
    return result;
}

// ------------------------------------------------------------- file names

QString CTqProfileManagerImpl::GetPath(QSettings::Scope scope, bool create)
{
    const QString base =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                    CTqSystemFilesImpl::WithVersion
                                        | (create ? CTqSystemFilesImpl::CreateMissing
                                                  : CTqSystemFilesImpl::NoPathOptions))
            .toQString();
    if (scope == QSettings::SystemScope)
        return base;
    if (base.isEmpty())
        return QString();
    QDir folder(base);
    if (folder.exists(s_Paths.profilesFolder) || (create && folder.mkdir(s_Paths.profilesFolder)))
        return native(base + separator() + s_Paths.profilesFolder);
    return QString();
}

QString CTqProfileManagerImpl::GetFileName(QSettings::Scope scope, const CTqString& folder,
                                           bool copy)
{
    const QString name = folder.toQString();
    // Anything but one plain folder name (a path the settings store hands
    // over, "." or "..") would put the file outside the profiles folder.
    if (!name.isEmpty() && !IsPlainFolderName(name))
        return QString();
    const QString base = GetPath(scope, true);
    if (base.isEmpty())
        return QString();
    const QString suffix = (copy ? s_Paths.copySuffix : QString()) + s_Paths.extension;
    if (name.isEmpty())
        return native(base + separator() + s_Paths.fixedProfileBase + suffix);
    QDir baseFolder(base);
    if (!baseFolder.exists(name) && !baseFolder.mkdir(name))
        return QString();
    return native(base + separator() + name + separator() + s_Paths.profileBase + suffix);
}

CTqString CTqProfileManagerImpl::GetFileName(const CTqString& name)
{
    QString folder = name.toQString();
    for (const QChar character : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':'),
                                  QLatin1Char('*'), QLatin1Char('?'), QLatin1Char('"'),
                                  QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')}) {
        folder.replace(character, QLatin1Char('_'));
    }
    return CTqString(folder);
}

CTqString CTqProfileManagerImpl::GetProgramDataFolder(const CTqString& inner,
                                                      const CTqString& outer)
{
    const QString shared = seams().sharedDataRoot;
    if (shared.isEmpty() || !QDir(shared).exists())
        return CTqString();
    return CTqString(native(shared + separator() + outer.toQString() + separator()
                            + inner.toQString()));
}

QString CTqProfileManagerImpl::GetUserDataPath(const CTqString& first, const CTqString& second)
{
    const QString root =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                    CTqSystemFilesImpl::NoPathOptions)
            .toQString();
    // Without a root the parts alone would name a folder below the working
    // folder or, cleaned, below "/".
    if (root.isEmpty())
        return QString();
    return native(QDir::cleanPath(root + separator() + first.toQString() + separator()
                                  + second.toQString() + separator()));
}

void CTqProfileManagerImpl::SetSharedDataRoot(const QString& root)
{
    seams().sharedDataRoot = root;
}

void CTqProfileManagerImpl::SetProblemReporter(ProblemReporter reporter)
{
    seams().reporter = std::move(reporter);
}

void CTqProfileManagerImpl::ReportProblem(const QString& problem)
{
    report(problem);
}

void CTqProfileManagerImpl::SetFileOwnerReader(FileOwnerReader reader)
{
    seams().ownerOf = std::move(reader);
}

void CTqProfileManagerImpl::SetFileRenamer(FileRenamer renamer)
{
    seams().rename = std::move(renamer);
}

// ------------------------------------------------------ versions and backup

void CTqProfileManagerImpl::CreateProfilesBackup(const QString& profilesFolder)
{
    if (CTqTestUtils::IsATFMPWorker() || profilesFolder.isEmpty())
        return;
    const QString folder = native(profilesFolder);
    const QString fixedFile = folder + separator() + s_Paths.fixedProfileBase + s_Paths.extension;
    const QString fixedCopy = folder + separator() + s_Paths.fixedProfileBase
                              + s_Paths.copySuffix + s_Paths.extension;
    if (!QFile::exists(fixedCopy) && QFile::copy(fixedFile, fixedCopy))
        makeOwnerWritable(fixedCopy);

    for (const QString& name : subfolders(folder)) {
        // The whole folder name: "v1.2" is its own profile, not "v1". A name
        // whose profile would live in another folder is left alone.
        if (GetFileName(CTqString(name)).toQString() != name)
            continue;
        const QString profileFolder = folder + separator() + name + separator();
        const QString mainFile = profileFolder + s_Paths.profileBase + s_Paths.extension;
        const QString copyFile =
            profileFolder + s_Paths.profileBase + s_Paths.copySuffix + s_Paths.extension;
        {
            // The running version rewrites the file in full before it
            // becomes the baseline.
            auto pProfile = std::make_unique<CTqProfileImpl>(CTqString(), false);
            pProfile->SetName(CTqString(name));
            pProfile->BeginLoad(0);
            pProfile->GetSystemFilesImpl()->BuildPaths();
            pProfile->EndLoad();
            pProfile->BeginSave();
            pProfile->EndSave();
        }
        QFile::remove(copyFile);
        if (QFile::copy(mainFile, copyFile))
            makeOwnerWritable(copyFile);
    }
}

bool CTqProfileManagerImpl::SetCurrentUserVersion(CTqString& version)
{
    const CTqString current = CTqUserVersions::ReadShippedVersion();
    if (CTqProfileManagerImpl* pManager = Instance())
        pManager->m_userVersion = current;

    QStringList names;
    if (!CTqMigration::VersionFolders(names))
        return false;
    CTqString highest(QStringLiteral("0.0.0"));
    bool bFound = false;
    for (const QString& name : names) {
        if (CompareVersion(CTqString(name), highest)) {
            highest = CTqString(name);
            bFound = true;
        }
    }
    if (!bFound)
        return true;
    version = highest;
    return !sameNameIgnoringCase(highest, current);
}

bool CTqProfileManagerImpl::IsPortingSupported(const CTqString& version)
{
    const QString profiles = GetUserDataPath(version, CTqString(s_Paths.profilesFolder));
    if (profiles.isEmpty())
        return false;
    return QFile::exists(profiles + separator() + s_Paths.fixedProfileBase + s_Paths.copySuffix
                         + s_Paths.extension);
}

QString CTqProfileManagerImpl::getEnv(const QString& name)
{
    const QByteArray key = name.toLocal8Bit();
    if (!qEnvironmentVariableIsSet(key.constData()))
        return QString();
    return QString::fromLocal8Bit(qgetenv(key.constData()));
}

bool CompareVersion(const CTqString& first, const CTqString& second)
{
    int firstMajor = 0;
    int firstMinor = 0;
    int firstLast = 0;
    int secondMajor = 0;
    int secondMinor = 0;
    int secondLast = 0;
    CTqMigration::splitVersion(first.toQString(), firstMajor, firstMinor, firstLast);
    CTqMigration::splitVersion(second.toQString(), secondMajor, secondMinor, secondLast);
    return CTqMigration::versionAbsoluteValue(firstMajor, firstMinor, firstLast)
           > CTqMigration::versionAbsoluteValue(secondMajor, secondMinor, secondLast);
}

// ------------------------------------------------------- start and shut-down

namespace {

const CTqProfileSwitches* s_pApplicationSwitches = nullptr;

} // namespace

void CTqProfileManagerImpl::SetApplicationSwitches(const CTqProfileSwitches* pSwitches)
{
    s_pApplicationSwitches = pSwitches;
}

const CTqProfileSwitches* CTqProfileManagerImpl::StartupSwitches() const
{
    if (m_pSwitches)
        return m_pSwitches;
    return s_pApplicationSwitches;
}

void CTqProfileManagerImpl::ReportMigration(bool bSuccess, const QString& text)
{
    if (m_report) {
        m_report(bSuccess, text);
        return;
    }
    if (bSuccess)
        CTqMessageBox::information(nullptr, programName(), text);
    else
        CTqMessageBox::warning(nullptr, programName(), text);
}

void CTqProfileManagerImpl::WipeVersionFolder()
{
    const auto skip = [](const QString& why) {
        report(tr("The settings folder of this version was not removed: %1").arg(why));
    };
    // A harness's folder, or any folder the user named, is not ours to empty.
    if (!getEnv(QString::fromLatin1(kAppDataOverrideVariable)).isNull()) {
        skip(tr("the user data folder is set by %1.")
                 .arg(QString::fromLatin1(kAppDataOverrideVariable)));
        return;
    }
    const QString version = m_userVersion.toQString();
    if (!IsPlainFolderName(version)) {
        skip(tr("the program's version is unknown."));
        return;
    }
    const QString root =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                    CTqSystemFilesImpl::NoPathOptions)
            .toQString();
    const QString versionFolder =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData, CTqSystemFilesImpl::WithVersion)
            .toQString();
    const QString expected = root.isEmpty() ? QString() : root + separator() + version;
    if (expected.isEmpty() || QDir::cleanPath(versionFolder) != QDir::cleanPath(expected)) {
        skip(tr("the user data folder is not the user's own."));
        return;
    }
    const QFileInfo info(expected);
    if (info.isSymLink()) {
        skip(tr("\"%1\" is a link.").arg(native(expected)));
        return;
    }
    QDir folder(expected);
    if (!info.isDir() || folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                        | QDir::NoDotAndDotDot)) {
        return;
    }
    if (!folder.removeRecursively())
        skip(tr("\"%1\" could not be removed completely.").arg(native(expected)));
}

bool CTqProfileManagerImpl::AskForPort(CTqMigrationSettings& choices, bool& bOfferAllowed)
{
    // 2. The user version and the older versions that can be ported.
    CTqMigration migration(this);
    QList<CTqMigrationVersion> versions;
    const bool bFirstStart = migration.GetCurrentUserVersions(versions, m_userVersion);
    if (!m_userVersion.isEmpty())
        CTqUserVersions::SetCurrent(m_userVersion);

    const CTqProfileSwitches* pSwitches = StartupSwitches();
    const bool bResetProfile = pSwitches && pSwitches->IsResetProfile();
    const bool bHidden = pSwitches && pSwitches->IsHidden();
    const bool bTestMode = CTqTestUtils::IsATFMode();

    // 3. The offer.
    bOfferAllowed = !CTqTestUtils::IsATFMPWorker() && !bResetProfile;
    for (const CTqMigrationVersion& version : versions) {
        if (!CompareVersion(m_userVersion, version.GetVersionNumber()))
            bOfferAllowed = false;
    }
    const bool bOffer = bOfferAllowed && bFirstStart;

    // 4. The marker.
    const QString root =
        CTqSystemFilesImpl::GetPath(CTqSystemFilesImpl::UserData,
                                    CTqSystemFilesImpl::NoPathOptions)
            .toQString();
    const QString marker =
        root.isEmpty() ? QString() : native(root + separator() + QLatin1String(kMigrationMarker));
    const bool bMarker =
        !bTestMode && !bResetProfile && !marker.isEmpty() && QFileInfo(marker).isFile();

    // 5. The question. The version folder is emptied only when the user
    // asked for it: accepted without keeping the present settings. Never on
    // a start that shows no dialog, so a hidden start with the marker cannot
    // wipe the settings again and again.
    const CTqResources* pResources = GetTqResources();
    if (bTestMode || (pResources && pResources->IsStartWithoutMigration()))
        return false;
    bool bDialog = false;
    if (bOffer) {
        if (bMarker)
            QFile::remove(marker);
        bDialog = true;
    } else if (bMarker && !bHidden) {
        QFile::remove(marker);
        bDialog = true;
    }
    if (!bDialog || versions.isEmpty())
        return false;
    const MigrationAnswer answer =
        m_question ? m_question(versions, bMarker) : MigrationAnswer();
    if (!answer.bAccepted)
        return false;
    choices = answer.choices;
    if (!choices.GetKeepCurrentSettingsForUnselectedCategories())
        WipeVersionFolder();
    return true;
}

CTqString CTqProfileManagerImpl::Port(const CTqMigrationSettings& choices)
{
    CTqMigration::SetMigrationSettings(choices);
    CTqString error;
    bool bSuccess = false;
    if (m_port)
        bSuccess = m_port(choices, error);
    else
        error = CTqString(tr("This installation cannot port settings from older versions."));
    ReportMigration(bSuccess, bSuccess ? tr("Migration process completed.")
                                       : tr("Migration process failed.")
                                             + QStringLiteral("\n\n") + error.toQString());
    return choices.GetMigrationVersion().GetVersionNumber();
}

QString CTqProfileManagerImpl::AddProfileFolders()
{
    const QString profiles = GetPath(QSettings::UserScope, true);
    for (const QString& folder : subfolders(profiles)) {
        auto pProfile = std::make_unique<CTqProfileImpl>(CTqString(), false);
        // A name is given (SetName) only when it names this very folder: a
        // name that names another one ("Office" in "Shop", or "Work" in
        // "work" where case tells folders apart) would start the profile
        // afresh there. The profile then keeps this folder's files under
        // the name its file gives.
        const auto namesThisFolder = [&folder](const CTqString& name) {
            return !name.isEmpty() && GetFileName(name).toQString() == folder;
        };
        const CTqString recorded = m_pFixedProfile->GetName(CTqString(folder.toLower()));
        if (namesThisFolder(recorded)) {
            pProfile->SetName(recorded);
        } else {
            pProfile->SetName(CTqString(folder));
            CTqSettingsImpl* pSettings = pProfile->BeginLoad(0);
            const CTqString stored =
                pSettings ? CTqString(pSettings->Read<QString>(CTqString("profile"),
                                                               CTqString("name")))
                          : CTqString();
            pProfile->EndLoad();
            if (namesThisFolder(stored))
                pProfile->SetName(stored);
        }
        m_profiles.push_back(std::move(pProfile));
    }
    return profiles;
}

void CTqProfileManagerImpl::OnDWGDirectInitialized()
{
    // Once per kit start: a second call would orphan the profiles in force.
    if (m_pFixedProfile)
        return;

    // 1. The XML format, and the profile files' names for the store.
    CTqSettingsImpl::OnCreate();
    CTqSettingsImpl::SetFileNameResolver(
        [](QSettings::Scope scope, const CTqString& folder, bool bCopy) {
            return CTqString(GetFileName(scope, folder, bCopy));
        });
    CTqSystemFilesImpl::SetHelpFileNamePreference([this]() {
        return m_pCurrentProfile
                   ? m_pCurrentProfile->GetPreferencesImpl()->System()->GetHelpFileName()
                   : CTqString();
    });

    // 2. to 5.
    CTqMigrationSettings choices;
    bool bOfferAllowed = false;
    const bool bPort = AskForPort(choices, bOfferAllowed);
    const bool bWorker = CTqTestUtils::IsATFMPWorker();

    // 6. The Profiles folder, seeded on its first use and backed up where
    // it was seeded (below an overridden user data root that is not the
    // version's folder).
    const QString profilesFolder = GetPath(QSettings::UserScope, true);
    if (!profilesFolder.isEmpty() && !bWorker && subfolders(profilesFolder).isEmpty()) {
        const QString shipped = shippedProfilesFolder();
        if (!shipped.isEmpty() && QFileInfo(shipped).isDir())
            CTqSystemFilesImpl::CopyFiles(shipped, profilesFolder, CTqSystemFilesImpl::WholeNames);
        CreateProfilesBackup(profilesFolder);
    }

    // 7. The port.
    const bool bPorted = bPort && !CTqTestUtils::IsATFMode();
    const CTqString portedFrom = bPorted ? Port(choices) : CTqString();

    // 8. The fixed profile.
    m_pFixedProfile = std::make_unique<CTqProfileImpl>(CTqString(), true);
    m_pFixedProfile->SetName(CTqString(kFixedProfileName));
    SyncSettingsSeams();
    CTqSettingsImpl* pFixedSettings = m_pFixedProfile->BeginLoad(0);
    CTqString startName;
    if (pFixedSettings)
        startName = CTqString(pFixedSettings->Read<QString>(CTqString("variables"),
                                                            CTqString("CPROFILE")));

    // 9. The previous user version.
    if (m_previousUserVersion.isEmpty())
        m_previousUserVersion = (bOfferAllowed && bPorted) ? portedFrom : m_userVersion;
    CTqUserVersions::SetPrevious(m_previousUserVersion);

    // 10. A profile per folder, or one invented.
    const QString profiles = AddProfileFolders();
    if (!bWorker) {
        if (m_profiles.empty() && profiles.isEmpty()) {
            // Without a folder for profiles the settings store would write
            // an invented profile into whatever the working folder is.
            report(tr("No profile is in force: there is no folder for profiles (\"%1\" is "
                      "missing or cannot be made).")
                       .arg(GetUserDataPath(m_userVersion, CTqString(s_Paths.profilesFolder))));
        } else if (m_profiles.empty()) {
            auto pProfile = std::make_unique<CTqProfileImpl>(CTqString(), false);
            pProfile->SetName(CTqString(tr("<<unnamed profile>>")));
            startName = pProfile->GetName();
            m_profiles.push_back(std::move(pProfile));
        } else if (startName.isEmpty()) {
            startName = m_profiles.front()->GetName();
        }
        if (pFixedSettings && !startName.isEmpty()) {
            pFixedSettings->Write<QString>(CTqString("variables"), CTqString("CPROFILE"),
                                           startName.toQString());
        }
    }

    // 11. The current profile: the switch's, else the start name's, else
    // the first; never the fixed profile.
    m_pFixedProfile->EndLoad();
    const CTqProfileSwitches* pSwitches = StartupSwitches();
    if (pSwitches && !pSwitches->GetProfile().isEmpty() && FindListed(pSwitches->GetProfile()))
        startName = pSwitches->GetProfile();
    CTqProfileImpl* pStart = FindListed(startName);
    if (!pStart && !m_profiles.empty())
        pStart = m_profiles.front().get();
    if (pStart)
        ProfileSetCurrent(pStart);

    // 12. and 13.
    if (m_pCurrentProfile) {
        if (bPorted)
            m_pCurrentProfile->GetPreferencesImpl()->OpenSave()->SetForceOpenWithCodepage(1);
        m_pCurrentProfile->GetSystemFilesImpl()->PostBuildPaths();
    }

    // 14. Every other profile.
    for (const auto& pProfile : m_profiles) {
        if (pProfile.get() != m_pCurrentProfile)
            LoadWithNotification(pProfile.get(), 0);
    }

    // 15. The recent files follow saved drawings and the open documents.
    withEditor([this](OdEditorImpl* pEditor) {
        pEditor->addReactor(m_pFixedProfile->GetRecentFilesImpl());
        m_bEditorReactorAdded = true;
    });
    if (CTqDocumentManager* pDocuments = documentManager()) {
        CTqRecentFilesImpl* pRecentFiles = m_pFixedProfile->GetRecentFilesImpl();
        pDocuments->AddReactor(pRecentFiles);
        pRecentFiles->SetDocumentFinder([pDocuments](OdDbDatabase* pDb) {
            return pDocuments->GetTqDocument(pDb) != nullptr;
        });
    }

    // 16. The new version's defaults.
    if (bPorted)
        ApplyPortDefaults();
}

void CTqProfileManagerImpl::ApplyPortDefaults()
{
    if (!m_pCurrentProfile)
        return;
    CTqPreferencesImpl* pPreferences = m_pCurrentProfile->GetPreferencesImpl();
    pPreferences->System()->SetCheckBackBufferIssues(true);
    if (CTqHostAppServices* pHost = hostServices()) {
        try {
            pHost->setRENDERENGINE(kPortedRenderEngine);
            pHost->setTABLEINDICATOR(kPortedTableIndicator);
            pHost->setGRIPS(kPortedGrips);
            if (pHost->getCOLORTHEME() == 1) {
                pPreferences->Display()->SetTextWinBackgrndColor(kDarkTextWindowBackground);
                pPreferences->Display()->SetTextWinTextColor(kDarkTextWindowText);
            }
        } catch (const OdError& error) {
            report(tr("The new version's default system variables were not all set: %1")
                       .arg(error.description().toQString()));
        }
    }
    if (pPreferences->Display()->GetSmallRibbonBigButtonIconSize() == kOldBigButtonIconSize)
        pPreferences->Display()->SetSmallRibbonBigButtonIconSize(kBigButtonIconSize);
}

void CTqProfileManagerImpl::OnDWGDirectUninitialized()
{
    if (m_pFixedProfile) {
        if (m_bEditorReactorAdded) {
            withEditor([this](OdEditorImpl* pEditor) {
                pEditor->removeReactor(m_pFixedProfile->GetRecentFilesImpl());
            });
            m_bEditorReactorAdded = false;
        }
        if (CTqDocumentManager* pDocuments = documentManager()) {
            pDocuments->RemoveReactor(m_pFixedProfile->GetRecentFilesImpl());
            m_pFixedProfile->GetRecentFilesImpl()->SetDocumentFinder(nullptr);
        }
        m_pFixedProfile->Flush();
        ProfileSetCurrent(nullptr);
        m_pFixedProfile.reset();
        SyncSettingsSeams();
    }
    // No pointer to a profile outlives this: the list goes with its profiles.
    ProfileList profiles = std::move(m_profiles);
    m_profiles.clear();
    m_pCurrentProfile = nullptr;
    for (auto& pProfile : profiles) {
        pProfile->Flush();
        pProfile.reset();
    }
    m_removedProfiles.clear();
    SyncSettingsSeams();
    CTqSystemFilesImpl::SetHelpFileNamePreference(nullptr);
    CTqSettingsImpl::SetFileNameResolver(nullptr);
    CTqSettingsImpl::OnDestroy();
}
