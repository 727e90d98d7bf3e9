#pragma once

#include <kit/TqExport.h>

#include "TqMigrationSettings.h"
#include "TqMigrationVersion.h"

#include <kernel/TqProfileManager.h>
#include <kernel/TqString.h>
#include <kit/OdArray.h>

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CTqProfileImpl;
class CTqProfileManagerReactor;
class CTqSettingsImpl;
class CTqProfileSwitches;
class QFileInfo;

// The user profiles of the program: the listed profiles, the fixed profile
// that holds what all of them share, and the current one whose settings,
// preferences, file locations and system variables are in force. It creates,
// owns and deletes every profile, tells its observers before and after a
// profile is loaded, saved, reset or made current, and names the profile
// files: "<user data root>/<user version>/Profiles/<folder>/profile.xml" and
// "profile_copy.xml" beside it, the fixed profile's "profile_fixed.xml" and
// "profile_fixed_copy.xml" directly in "Profiles". The system services own
// the one manager; it is filled when the drawing kit has started
// (OnDWGDirectInitialized) and emptied before the kit stops.
class TQ_EXPORT CTqProfileManagerImpl : public CTqProfileManager
{
public:
    // The parts of every profile file name.
    struct Paths
    {
        QString extension;          // ".xml"
        QString fixedProfileBase;   // "profile_fixed"
        QString profileBase;        // "profile"
        QString profilesFolder;     // "Profiles"
        QString copySuffix;         // "_copy"
        QString overridesBase;      // "profile_overrides"
    };
    static const Paths s_Paths;

    // FireEvent: the observer notification to send.
    enum _ReactorEvent
    {
        kCurrentProfileChanged = 0,
        kCurrentProfileReset = 1,
        kCurrentProfileSaved = 2,
        kCurrentProfileLoaded = 3,
        kCurrentProfileWillBeReset = 4,
        kCurrentProfileWillBeSaved = 5,
        kCurrentProfileWillBeLoaded = 6,
        kCurrentProfileWillChange = 7,
        kProfileReset = 8,
        kProfileSaved = 9,
        kProfileLoaded = 10,
        kProfileWillBeSaved = 11,
        kProfileWillBeLoaded = 12,
        kProfileWillReset = 13,
    };

    // The user's answer to the offer of carrying older settings over: the
    // version to port from and the categories chosen.
    // TODO(migration): the migration dialog asks; until then the offer is
    // declined.
    struct MigrationAnswer
    {
        bool bAccepted = false;
        CTqMigrationSettings choices;   // with the chosen version
    };
    using MigrationQuestion =
        std::function<MigrationAnswer(const QList<CTqMigrationVersion>& versions, bool bMarker)>;
    // Ports the chosen settings into the user version; false with error set
    // when it failed.
    using MigrationPort =
        std::function<bool(const CTqMigrationSettings& choices, CTqString& error)>;
    // Shows the outcome of a port: information (true) or warning (false).
    using MigrationReport = std::function<void(bool bSuccess, const QString& text)>;
    // Tells the user of something the manager skipped (an unsafe override
    // file, a settings folder it would not wipe, variables it could not
    // load or save).
    using ProblemReporter = std::function<void(const QString&)>;

    CTqProfileManagerImpl();
    ~CTqProfileManagerImpl() override;

    CTqProfileManagerImpl(const CTqProfileManagerImpl&) = delete;
    CTqProfileManagerImpl& operator=(const CTqProfileManagerImpl&) = delete;

    // CTqProfileManager
    void ProfileRegistryKey(CTqString& key, const CTqString& name) override;
    int ProfileListNames(OdArray<CTqString>& names) override;
    int ProfileExport(const CTqString& name, const CTqString& path) override;
    int ProfileImport(const CTqString& name, const CTqString& path,
                      const CTqString& description, bool bImportPathInfo) override;
    int ProfileDelete(const CTqString& name) override;
    int ProfileReset(const CTqString& name) override;
    int ProfileSetCurrent(const CTqString& name) override;
    CTqProfile* ProfileGetCurrent() override;
    CTqProfile* ProfileGetFixed() override;
    CTqProfile* ProfileGet(const CTqString& name) override;
    int ProfileCopy(const CTqString& target, const CTqString& source,
                    const CTqString& description) override;
    int ProfileRename(const CTqString& newName, const CTqString& oldName,
                      const CTqString& description) override;
    int ProfileSave(const CTqString& name) override;
    void addReactor(CTqProfileManagerReactor* pReactor) override;
    void removeReactor(CTqProfileManagerReactor* pReactor) override;

    // Makes the profile (or none) current: the old one is saved, the new one
    // loaded and, when both exist, its preferences applied. Always 0.
    virtual int ProfileSetCurrent(CTqProfileImpl* pProfile);
    // Start-up after the drawing kit is up, and shut-down before it stops.
    void OnDWGDirectInitialized() override;
    void OnDWGDirectUninitialized() override;
    void OnMainFrameCreated() override {}
    void OnMainFrameAboutToDestroy() override {}

    // The program's one manager, reached through the system services; null
    // when there are none or they hold no manager of this class.
    static CTqProfileManagerImpl* Instance();
    // Whether name stays one entry directly inside its parent folder: not
    // empty, not "." or "..", no separator.
    static bool IsPlainFolderName(const QString& name);

    CTqProfileImpl* GetProfile(const CTqString& name);
    CTqProfileImpl* GetCurrentProfile() { return m_pCurrentProfile; }
    CTqProfileImpl* GetFixedProfile() { return m_pFixedProfile.get(); }
    // Takes the profile whose name is exactly name out of the list (it is
    // kept alive until shut-down, never handed out again) and drops the
    // name's entry from the fixed profile's table of names.
    bool RemoveProfile(const CTqString& name);
    int FireEvent(_ReactorEvent event, const CTqString& name, CTqSettingsImpl* pSettings);

    const CTqString& GetUserVersion() const { return m_userVersion; }
    CTqString GetPreviousUserVersion() const { return m_previousUserVersion; }
    void SetPreviousUserVersion(const CTqString& version) { m_previousUserVersion = version; }
    // The override patch files of the list that apply to the user version,
    // in list order. A relative name is taken beside the list; the list or
    // a file that another user owns or that group or others may write is
    // skipped and reported.
    QStringList Get3PPatchFiles(const QString& overridesFile, const CTqString& userVersion) const;

    // The folder of the profile files: "Profiles" in the user version's
    // folder for user scope (empty when it does not exist and cannot or may
    // not be made), the version folder itself for system scope.
    static QString GetPath(QSettings::Scope scope, bool create);
    // The file of a profile's folder ("" for the fixed profile); makes the
    // folder. Empty when the folder cannot be made, and for anything but one
    // plain folder name (a path, "." or ".."), so no file lands outside.
    static QString GetFileName(QSettings::Scope scope, const CTqString& folder, bool copy);
    // The folder name of a display name.
    static CTqString GetFileName(const CTqString& name);
    // The folder every user of the machine shares, "<shared>/<outer>/<inner>";
    // empty when the shared root does not exist, so that nothing is ever
    // looked for in the working folder. Nothing is created.
    static CTqString GetProgramDataFolder(const CTqString& inner, const CTqString& outer);
    // first and second below the user data root (without version), cleaned
    // and native, with no trailing separator: GetUserDataPath("19.1.1",
    // "Profiles"). Empty when there is no user data root. Nothing is created.
    static QString GetUserDataPath(const CTqString& first, const CTqString& second);
    // Baseline copies of the fixed profile and of every profile folder; each
    // folder is taken by its whole name.
    static void CreateProfilesBackup(const QString& profilesFolder);
    static bool SetCurrentUserVersion(CTqString& version);
    static bool IsPortingSupported(const CTqString& version);
    static QString getEnv(const QString& name);

    // Seams: the switches the start obeys (by default the application's),
    // the migration's question, port and report, and the shared folder's
    // root (by default "/usr/local/share").
    void SetStartupSwitches(const CTqProfileSwitches* pSwitches) { m_pSwitches = pSwitches; }
    // The application object's switches, registered by the application
    // object while it exists; not owned.
    static void SetApplicationSwitches(const CTqProfileSwitches* pSwitches);
    void SetMigrationQuestion(MigrationQuestion question) { m_question = std::move(question); }
    void SetMigrationPort(MigrationPort port) { m_port = std::move(port); }
    void SetMigrationReport(MigrationReport report) { m_report = std::move(report); }
    static void SetSharedDataRoot(const QString& root);
    // An empty function restores the default: the command line through the
    // services hub, else a warning on the standard error.
    static void SetProblemReporter(ProblemReporter reporter);
    // Tells the user of a problem the profiles met, through that reporter.
    static void ReportProblem(const QString& problem);
    // The account owning a file, as the checks of shared files see it; an
    // empty function restores the file system's answer.
    using FileOwnerReader = std::function<uint(const QFileInfo&)>;
    static void SetFileOwnerReader(FileOwnerReader reader);
    // Moves a profile file to a name that does not exist yet; an empty
    // function restores the file system's rename.
    using FileRenamer = std::function<bool(const QString& from, const QString& to)>;
    static void SetFileRenamer(FileRenamer renamer);

private:
    using ProfileList = std::vector<std::unique_ptr<CTqProfileImpl>>;

    // Save and load with the observers told (the host variables too for the
    // current profile). between runs after BeginSave, before the observers.
    CTqSettingsImpl* SaveWithNotification(
        CTqProfileImpl* pProfile, const std::function<void(CTqSettingsImpl*)>& between = {});
    CTqSettingsImpl* LoadWithNotification(CTqProfileImpl* pProfile, int flags);
    // The listed profile of that name (ignoring case); never the fixed one.
    CTqProfileImpl* FindListed(const CTqString& name) const;
    // Index of the first listed profile named exactly name, or -1.
    int IndexOfExactName(const CTqString& name) const;
    // After a copy, import or rename onto a profile whose name changed only
    // in case: the old spelling's folder, when it is a folder of its own, is
    // emptied and removed (its baseline moves to the new folder). When the
    // baseline cannot move, the old folder stays whole and that is reported.
    void RetireFolder(const QString& oldFolder, const QString& newFolder);
    // Keeps the settings store's current settings and the file locations'
    // fixed settings pointing at the objects the two profiles hold now.
    void SyncSettingsSeams();
    const CTqProfileSwitches* StartupSwitches() const;
    void ReportMigration(bool bSuccess, const QString& text);
    // Start-up: the user version, the offer of a port and the user's
    // answer; true with the choices when a port is to run.
    bool AskForPort(CTqMigrationSettings& choices, bool& bOfferAllowed);
    // Runs the port and reports its outcome; the version ported from.
    CTqString Port(const CTqMigrationSettings& choices);
    // A profile per folder of the Profiles folder, which is returned.
    QString AddProfileFolders();
    // Removes the user version's folder below the user data root, only
    // when it is exactly that and the root is the user's own.
    void WipeVersionFolder();
    void LoadHostVariables(CTqSettingsImpl* pSettings, const CTqString& name);
    void SaveHostVariables(CTqSettingsImpl* pSettings, const CTqString& name);
    void ApplyPortDefaults();

    std::unique_ptr<CTqProfileImpl> m_pFixedProfile;
    ProfileList m_profiles;
    CTqProfileImpl* m_pCurrentProfile = nullptr;
    OdArray<CTqProfileManagerReactor*> m_reactors;
    CTqString m_userVersion;
    CTqString m_previousUserVersion;
    // Taken out of the list by RemoveProfile; destroyed at shut-down.
    ProfileList m_removedProfiles;
    bool m_bEditorReactorAdded = false;

    const CTqProfileSwitches* m_pSwitches = nullptr;
    MigrationQuestion m_question;
    MigrationPort m_port;
    MigrationReport m_report;
};

// True when first is a newer version than second.
TQ_EXPORT bool CompareVersion(const CTqString& first, const CTqString& second);
