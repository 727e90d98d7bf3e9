#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>
#include <kernel/TqSystemFiles.h>

#include <QFlags>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class CTqSettings;
class CTqSettingsImpl;

// The file locations of one profile, kept in memory and stored in the
// profile's settings group "files"; every profile owns one. Program-wide, the
// class also computes the user data root and the version folder, and keeps
// the table of path tokens through which every settings text passes, so the
// files on disk name the user's folders by token and survive a move.
class TQ_EXPORT CTqSystemFilesImpl : public CTqSystemFiles
{
public:
    enum _PathType
    {
        UserData = 0,   // the only kind that yields a folder
    };

    // What GetPath and BuildPath do on the way to a folder.
    enum PathOption
    {
        NoPathOptions = 0,
        WithVersion = 0x1,     // the version folder below the user data root
        CreateMissing = 0x2,   // make missing folders on the way
        UsePrevious = 0x4,     // the previous version's folder, when one is known
        CopyDefaults = 0x8,    // seed an empty user folder from the shipped one
    };
    Q_DECLARE_FLAGS(PathOptions, PathOption)

    // Per-language defaults of a location: language id → path. The entry of
    // language 0 serves every language without one of its own.
    using LanguageDefaults = std::map<int, CTqString>;

    // The seven locations that fall back on a per-language default while the
    // user's own value is empty.
    enum LanguageLocation
    {
        MenuFileLocation,
        AliasPathLocation,
        LinetypesPathLocation,
        MultilineStylePathLocation,
        PlotStyleTablesPathLocation,
        TemplateDWGPathLocation,
        HelpFileLocation,
    };

    // The user's folders below the version folder and the shipped folders
    // below the application folder they are seeded from, row by row.
    enum FolderRow
    {
        SupportRow,
        UIRow,
        FontsRow,
        PrintStylesRow,
        RichLineStylesRow,
        LinestylesRow,
        HelpRow,            // shipped only
        TempRow,            // shipped name only; no location is built from it
        AutosaveRow,        // shipped name only; no location is built from it
        AliasRow,
        WorkspaceRow,
        TemplateRow,
        PrintSettingsRow,
        DrawingBorderRow,   // listed, never created
        TitleBlockRow,      // listed, never created
        FolderRowCount,
    };
    // "Support/"; relative to the version folder, empty for rows without one.
    static QString UserFolder(FolderRow row);
    // "../Default Files/Support/"; relative to the application folder.
    static QString ShippedFolder(FolderRow row);

    // How CopyFiles names the folders it recreates: shipped support folders
    // drop the last dot and what follows ("Fonts.bundle" lands as "Fonts");
    // profiles keep their names whole ("v1.2" stays "v1.2").
    enum SubfolderNames
    {
        BaseNames,
        WholeNames,
    };

    // Tells the user of a problem met while building the default locations.
    using ProblemReporter = std::function<void(const QString&)>;
    // The help file name of the current profile's system preferences; an
    // empty function stands for "no current profile".
    using HelpFileNamePreference = std::function<CTqString()>;

    static const CTqString s_GroupName;   // "files"

    // Rebuilds the path-token table from the current folders.
    CTqSystemFilesImpl();
    ~CTqSystemFilesImpl() override;

    CTqSystemFilesImpl(const CTqSystemFilesImpl&) = delete;
    CTqSystemFilesImpl& operator=(const CTqSystemFilesImpl&) = delete;

    // The user data root, or with WithVersion the version folder below it
    // (the previous version's with UsePrevious, when one is known);
    // CreateMissing makes missing folders on the way; CopyDefaults is ignored. "TQ_HALVORNE_APPDATA_DIR", when set
    // and not empty at start, is returned verbatim for both, whatever the
    // flags. Empty when the folder is not available or type is not UserData.
    static CTqString GetPath(_PathType type, PathOptions options);
    // Rebuilds the table of path tokens from the current folders.
    static void UpdateSystemPaths();
    // Empties the table, as before the first profile: texts then pass both
    // conversions unchanged. For tests that must not depend on the folders
    // of the machine they run on. The configuration folder is asked of Qt
    // again next time: call it after QSettings::setPath.
    static void ClearSystemPaths();
    // Replaces every path token ("%NAME%") of text by its folder; unknown
    // tokens stay. Always true.
    static bool ConvertToFullPath(CTqString& text);
    // Replaces each known folder of text by its token, where the folder
    // stands whole: at the start of the text or of a ";"-list item, and
    // followed by the end, a separator or ";". Always true.
    static bool ConvertFromFullPath(CTqString& text);

    // Kit start-up and shut-down: nothing to do here yet.
    static void OnDWGDirectInitialized();
    static void OnDWGDirectUninitialized();

    // Replaces every location that has a key with what the group "files"
    // holds (empty without the group) and sets LOGFILEPATH from it when that
    // folder exists or can be made. A null or foreign settings object loads
    // nothing.
    void Load(CTqSettings* pSettings);
    // Writes every location that has a key into the group "files"; a null or
    // foreign settings object is left alone.
    void Save(CTqSettings* pSettings);

    // The text of "files"/key; empty without the group.
    CTqString ReadString(CTqSettings* pSettings, const CTqString& key) const;
    // The list of "files"/key (see ReadStringArray); empty without the group.
    std::vector<CTqString> ReadArray(CTqSettings* pSettings, const CTqString& key) const;
    void WriteString(CTqSettings* pSettings, const CTqString& key, const CTqString& text);
    void WriteArray(CTqSettings* pSettings, const CTqString& key,
                    const std::vector<CTqString>& list);
    // A list is kept as one text joined with ";". Reading drops empty parts
    // and, without regard to case, later duplicates; parts are not trimmed.
    static void ReadStringArray(CTqSettings* pSettings, const CTqString& group,
                                const CTqString& key, std::vector<CTqString>& list);
    static void WriteStringArray(CTqSettings* pSettings, const CTqString& group,
                                 const CTqString& key, const std::vector<CTqString>& list);

    // Gives every location that is empty, or names a folder that is gone,
    // its default; creates the user's folders below the version folder and
    // seeds empty ones with the shipped files (never over a user's file);
    // fills the per-language defaults; chooses, creates and locks the
    // temporary folder; chooses and creates the autosave folder. Only the
    // locations in memory change. Without a version folder (no "version.xml")
    // nothing is built and that is reported once; a refused autosave or log
    // folder keeps the previous value and is reported once. Throws nothing.
    void BuildPaths();
    // Completes the new-drawing template and the font map from the shipped
    // files, once at start-up.
    void PostBuildPaths();

    // The user folder below the version folder (the previous version's with
    // UsePrevious, when one is known), native, ending with a separator when
    // userFolder does; with CreateMissing made when missing; with
    // CopyDefaults seeded from the shipped folder while it holds no file
    // directly. Empty without a version folder. WithVersion is implied.
    CTqString BuildPath(const QString& userFolder, const QString& shippedFolder,
                        PathOptions options) const;
    // Copies the tree of source into the existing folder target, subfolders
    // first, hidden entries skipped; a file already at the target keeps its
    // content and gains owner write permission. Nothing is followed or
    // changed through a link at the target. Failures are ignored.
    static void CopyFiles(const QString& source, const QString& target,
                          SubfolderNames names = BaseNames);
    // True when every entry is a folder (and for an empty list).
    static bool CheckPathsExist(const std::vector<CTqString>& paths);
    // A relative path is taken below the application folder; result is
    // native and cleaned.
    void ResolveRelativePath(const QString& path, QString& result) const;
    // The language's subfolder of the user folder, else language 2's, else
    // the user folder itself; empty when the user folder does not exist.
    CTqString BuildLanguagePath(const QString& userFolder, int languageId,
                                bool usePrevious) const;
    // The first "*.qhc" file of folder (languageId -1) or of folder with the
    // language's folder text appended; empty when there is none.
    static CTqString BuildHelpFilePath(const QString& folder, int languageId);
    // The language's folder text followed by a separator ("/en/"); empty for
    // a language the language manager does not know.
    static CTqString GetLanguage(int languageId);

    // Seams for the profile manager: the fixed profile's settings (null: none;
    // not owned) and the current profile's help file name preference.
    static void SetFixedProfileSettings(CTqSettingsImpl* pSettings);
    static void SetHelpFileNamePreference(HelpFileNamePreference preference);
    // Where building problems go; an empty function restores the default
    // (the command line through the services hub, else a warning on the
    // standard error). Each problem is told once per run.
    static void SetProblemReporter(ProblemReporter reporter);
    static void ForgetReportedProblems();

    // The ";"-separated folders the profile adds to the support folders.
    void SetAdditioinalSupportPaths(const CTqString& paths);
    const CTqString& SetAdditioinalSupportPaths() const;

    // The getters and setters of the file locations, one row each.
#define TQ_SYSTEM_FILE(NAME, shape, member, get, set) \
    TQ_SYSTEM_FILES_DECLARE_##shape(NAME, , override)
#include <TqSystemFilesTable.inc>

protected:
    // Building the default locations is the only writer of these tables.
    LanguageDefaults& LanguageDefaultsOf(LanguageLocation location);

private:
    struct KeyRow;
    
    // Whether print settings are kept as files in a folder of their own.
    static bool IsPrintSettingsFolderKept();
    // Whether "TQ_HALVORNE_APPDATA_DIR" named the user data folder at start.
    static bool HasUserAppDataOverride();
    static CTqSettingsImpl* FixedProfileSettings();
    static void ReportOnce(const QString& problemKey, const QString& problem);
    void BuildLanguageTable(FolderRow row, bool usePrevious, LanguageLocation location,
                            const CTqString& current);
    void BuildTempPath(const QString& productFolder, const QString& userName);
    void BuildAutosavePath(const QString& productFolder, const QString& userName);
    void BuildHelpFile();
    void BuildMenuFile();
    void BuildTemplatePath(bool usePrevious);
    // Calls the setter of a folder variable that refuses folders it cannot
    // use; a refusal keeps the old value and is reported once.
    void SetRefusableFolder(const char* variable,
                            void (CTqSystemFilesImpl::*setter)(const CTqString&),
                            const CTqString& folder);
    static const std::vector<KeyRow>& KeyRows();

    CTqString LanguageDefault(const CTqString& stored, const LanguageDefaults& defaults) const;

    // (token name, folder) in the order the conversions try them; a name
    // may occur twice, and then only its first folder is ever expanded.
    static std::vector<std::pair<CTqString, CTqString>> s_mEnvVar2Path;

    std::vector<CTqString> m_supportPaths;
    std::vector<CTqString> m_drawingsPaths;
    std::vector<CTqString> m_menusPaths;
    std::vector<CTqString> m_fontsPaths;
    CTqString m_tempPath;
    CTqString m_plotFile;
    CTqString m_wblockPath;
    std::vector<CTqString> m_workspacePaths;
    std::vector<CTqString> m_driversPaths;
    CTqString m_enterpriseMenuFile;
    CTqString m_customIconPath;
    CTqString m_defaultInternetURL;
    CTqString m_textEditor;
    CTqString m_mainDictionary;
    CTqString m_customDictionary;
    CTqString m_altFontFile;
    CTqString m_fontFileMap;
    CTqString m_printFile;
    CTqString m_printSpoolExecutable;
    CTqString m_postScriptPrologFile;
    CTqString m_printSpoolerPath;
    std::vector<CTqString> m_printerConfigPaths;
    std::vector<CTqString> m_printerDescPaths;
    std::vector<CTqString> m_printerStyleSheetPaths;
    std::vector<CTqString> m_colorBookPaths;
    CTqString m_smartNewTemplateFile;
    CTqString m_pageSetupOverridesTemplateFile;
    std::vector<CTqString> m_toolPalettePaths;
    CTqString m_plotLogFilePath;
    CTqString m_templateDWGPath;
    std::vector<CTqString> m_textureMapPaths;
    CTqString m_altTabletMenuFile;
    CTqString m_vstaTemplatesPath;
    CTqString m_vstaHostId;
    CTqString m_xrefPath;
    CTqString m_printSettingsPath;
    CTqString m_configFile;
    CTqString m_additionalSupportPaths;
    CTqString m_menuFile;
    LanguageDefaults m_menuFileDefaults;
    CTqString m_aliasPath;
    LanguageDefaults m_aliasPathDefaults;
    CTqString m_linetypesPath;
    LanguageDefaults m_linetypesPathDefaults;
    CTqString m_multilineStylePath;
    LanguageDefaults m_multilineStylePathDefaults;
    CTqString m_plotStyleTablesPath;
    LanguageDefaults m_plotStyleTablesPathDefaults;
    LanguageDefaults m_templateDWGPathDefaults;
    CTqString m_helpFile;
    LanguageDefaults m_helpFileDefaults;
    std::vector<CTqString> m_drawingBorderPaths;
    std::vector<CTqString> m_titleBlockPaths;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CTqSystemFilesImpl::PathOptions)

// The drawing kit's assertion handler: hands the report to the program's
// assertion reporter and returns.
TQ_EXPORT void AssertFunc(const char* condition, const char* fileName, int lineNumber);
