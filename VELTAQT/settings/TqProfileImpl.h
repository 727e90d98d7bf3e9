#pragma once

#include <kit/TqExport.h>

#include "TqPreferencesImpl.h"
#include "TqProfileAliases.h"
#include "TqRecentFilesImpl.h"
#include "TqSystemFilesImpl.h"

#include <kernel/TqProfile.h>
#include <kernel/TqString.h>
#include <kit/OdStaticRxObject.h>

#include <QSet>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class CTqMigrationSettings;
class CTqProfileStorageImpl;
class CTqSettingsImpl;

// One named user profile: its settings file "profile.xml" and the pristine
// copy "profile_copy.xml" beside it, its file locations, preferences and
// command aliases. The fixed profile (is-fixed flag) holds what all profiles
// share instead: the table of profile names, the recent files, the previous
// user version and the top-level window mode. The profile manager creates,
// owns and deletes every profile. Loading the current profile rebuilds the
// user interface; saving it stores the interface's state.
class TQ_EXPORT CTqProfileImpl : public CTqProfile
{
public:
    // BeginLoad and Load flags.
    enum LoadFlags
    {
        kLayoutFromWorkspace = 1,   // take the window layout from the workspace
        kApplyOverrides = 2,        // apply the shared override files first (not the fixed profile)
    };

    // A non-fixed profile with an empty name has no settings objects until
    // SetName gives it one.
    CTqProfileImpl(const CTqString& name, bool bFixed);
    ~CTqProfileImpl() override;

    CTqProfileImpl(const CTqProfileImpl&) = delete;
    CTqProfileImpl& operator=(const CTqProfileImpl&) = delete;

    // CTqProfile
    CTqString GetName() const override { return m_name; }
    CTqString GetDescription() const override { return m_description; }
    CTqSettings* GetSettings() override;
    CTqProfileStorage* GetStorage(bool create) override;
    CTqSystemFiles* GetSystemFiles() override { return &m_systemFiles; }
    CTqRecentFiles* GetRecentFiles() override;
    CTqString ResolveAlias(const CTqString& text) override;
    void LoadAliases() override;
    CTqPreferences* GetPreferences() override { return &m_preferences; }
    bool Flush() override;

    bool IsFixed() const { return m_bFixed; }

    // Renames the profile: new, empty settings objects for the folder of the
    // name (the fixed profile's own files for the fixed profile); a non-fixed
    // profile is recorded in the fixed profile's table of names. Nothing is
    // read or written on disk.
    void SetName(const CTqString& name);
    void SetDescription(const CTqString& description) { m_description = description; }
    // False: the next Load drops the file locations and the current
    // workspace of the settings it loads, then the flag turns true again.
    bool IsImportPathInfo() const { return m_bImportPathInfo; }
    void SetIsImportPathInfo(bool bImport) { m_bImportPathInfo = bImport; }

    CTqSettingsImpl* GetSettingsImpl() { return m_pSettings.get(); }
    CTqSettingsImpl* GetSettingsCopyImpl() { return m_pSettingsCopy.get(); }
    CTqProfileStorageImpl* GetStorageImpl(bool create);
    CTqSystemFilesImpl* GetSystemFilesImpl() { return &m_systemFiles; }
    CTqPreferencesImpl* GetPreferencesImpl() { return &m_preferences; }
    CTqRecentFilesImpl* GetRecentFilesImpl() { return &m_recentFiles; }

    // The fixed profile's table of profile names: folder -> display name. A
    // folder not in the table reads as an empty text.
    CTqString GetName(const CTqString& folder) const;
    void SetName(const CTqString& folder, const CTqString& name);
    void RemoveProfileName(const CTqString& folder);

    void GetCurrentWorkspace(CTqString& name) const { name = m_currentWorkspace; }
    void SetCurrentWorkspace(const CTqString& name) { m_currentWorkspace = name; }

    // Reads the profile file and loads the profile from it (flags: LoadFlags);
    // the caller ends with EndLoad. The main settings are returned.
    CTqSettingsImpl* BeginLoad(int flags);
    void Load(CTqSettingsImpl* pSettings, int flags);
    void EndLoad();
    // Saves the profile into its main settings (and into the copy settings
    // while the copy file does not exist yet); EndSave writes the file.
    CTqSettingsImpl* BeginSave();
    void Save(CTqSettingsImpl* pSettings);
    bool EndSave();

    // Reloads the profile from its baseline copy (the window layout from the
    // workspace) and saves it into the main settings; the caller writes.
    bool Reset();
    bool SaveToCopy();
    // Fills this profile from the source's settings, keeping its own name.
    bool CopyFrom(CTqProfileImpl* pSource);
    // The source's baseline (or, without a source, this profile's own data)
    // becomes this profile's copy settings.
    bool SaveDefaultCopy(CTqProfileImpl* pSource);
    // Removes the profile's two files and its folder when that is then empty;
    // false when the main file (or an existing copy) could not be removed.
    bool Delete();
    // How Delete removes a file (true when it is gone); an empty function
    // restores QFile::remove.
    using FileRemover = std::function<bool(const QString& path)>;
    static void SetFileRemover(FileRemover remover);

    // Differences of settings files (the migration's patches and the shared
    // override files).
    void CreatePatch(const QString& baseFile, const QString& patchFile,
                     const CTqMigrationSettings* pMigration);
    void ApplyPatch(const QString& patchFile);
    void Apply3PPatch(const QString& overrideFile);
    bool FindKey(const QString& path, const QSet<QString>& keys);

    // Reads one alias file into the table (upper-cased alias -> upper-cased
    // command); true when the file was read and parsed.
    static bool LoadAliasFile(const QString& path, CTqProfileAliases::Table& table);

private:
    void MakeSettings(const CTqString& folder);
    void LoadUserInterface(CTqSettingsImpl* pSettings, int flags);
    void SaveUserInterface(CTqSettingsImpl* pSettings);

    CTqString m_name;
    CTqString m_description;
    bool m_bImportPathInfo = true;
    CTqString m_currentWorkspace;
    CTqSystemFilesImpl m_systemFiles;
    CTqPreferencesImpl m_preferences;
    OdStaticRxObject<CTqRecentFilesImpl> m_recentFiles;   // used by the fixed profile only
    bool m_bFixed;
    CTqProfileAliases m_aliases;
    std::map<CTqString, CTqString> m_profileNames;        // fixed profile: folder -> name
    std::unique_ptr<CTqSettingsImpl> m_pSettings;
    std::unique_ptr<CTqSettingsImpl> m_pSettingsCopy;
    std::unique_ptr<CTqProfileStorageImpl> m_pStorage;
};
