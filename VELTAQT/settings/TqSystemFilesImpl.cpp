#include "TqSystemFilesImpl.h"

#include "TqFileLocationVariables.h"
#include "TqNativePath.h"
#include "TqTypedSettings.h"
#include "TqUserVersions.h"

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqAssert.h>
#include <kernel/TqResources.h>
#include <kernel/TqSettings.h>
#include <kernel/TqUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

// The order of these definitions is their order of construction: the group
// name, then the user data override, then the token table and delimiters.
const CTqString CTqSystemFilesImpl::s_GroupName(QStringLiteral("files"));

namespace {

// The folder of the user's native settings files: the configuration folder
// (XDG) on Linux. Asking a settings object for it reads its files, and the
// user data folder is asked for at every turn: the answer is kept. Qt reads
// the environment for it once per process; only QSettings::setPath moves
// it later, and whoever calls that clears the answer (ClearSystemPaths).
struct NativeSettingsFolder
{
    QMutex mutex;
    QString folder;     // empty: not asked for since it was last cleared
};

NativeSettingsFolder& keptNativeSettingsFolder()
{
    static NativeSettingsFolder s_kept;
    return s_kept;
}

QString nativeSettingsFolder()
{
    NativeSettingsFolder& kept = keptNativeSettingsFolder();
    QMutexLocker lock(&kept.mutex);
    if (kept.folder.isEmpty()) {
        const QSettings nativeSettings(QSettings::NativeFormat, QSettings::UserScope,
                                       QCoreApplication::applicationName(), QString());
        kept.folder = QFileInfo(nativeSettings.fileName()).path();
    }
    return kept.folder;
}

// Holds "TQ_HALVORNE_APPDATA_DIR" as it was when the program started: a
// harness points the whole run at one folder, and a change of the variable
// later in the run must not move the user's data halfway.
class UserAppDataOverride
{
public:
    UserAppDataOverride()
    {
        if (pPath)
            return;
        const CTqString value = CTqUtilsBase::getenv("TQ_HALVORNE_APPDATA_DIR");
        if (!value.isEmpty())
            pPath = new CTqString(value);
    }
    ~UserAppDataOverride()
    {
        delete pPath;
        pPath = nullptr;
    }
    UserAppDataOverride(const UserAppDataOverride&) = delete;
    UserAppDataOverride& operator=(const UserAppDataOverride&) = delete;

    static inline CTqString* pPath = nullptr;   // null: no override
};

const UserAppDataOverride g_UserAppDataOverride;

} // namespace

std::vector<std::pair<CTqString, CTqString>> CTqSystemFilesImpl::s_mEnvVar2Path;

namespace {

// A token is its name between two of these.
const QString s_sVarBegin = QStringLiteral("%");

QString tokenOf(const CTqString& name)
{
    return s_sVarBegin + name.toQString() + s_sVarBegin;
}

bool isSeparator(QChar character)
{
    return character == QLatin1Char('/') || character == QLatin1Char('\\');
}

// A folder is folded only where it stands whole, so "/tmp" stays in "/tmpl"
// and a version folder ".../19.1" stays in its sibling ".../19.10".
void foldFolder(QString& text, const QString& folder, const QString& token)
{
    const bool bEndsInSeparator = isSeparator(folder.back());
    int from = 0;
    for (int at = text.indexOf(folder, from); at >= 0; at = text.indexOf(folder, from)) {
        const int end = at + folder.size();
        const bool bStartsItem = at == 0 || text.at(at - 1) == QLatin1Char(';');
        const bool bEndsItem = bEndsInSeparator || end == text.size() || isSeparator(text.at(end))
                               || text.at(end) == QLatin1Char(';');
        if (bStartsItem && bEndsItem) {
            text.replace(at, folder.size(), token);
            from = at + token.size();
        } else {
            from = at + 1;
        }
    }
}

CTqTypedSettings* typedSettingsOf(CTqSettings* pSettings)
{
    return dynamic_cast<CTqTypedSettings*>(pSettings);
}

QString firstStandardLocation(QStandardPaths::StandardLocation location)
{
    const QStringList locations = QStandardPaths::standardLocations(location);
    return locations.isEmpty() ? QString() : locations.first();
}

} // namespace

// One key of the group "files" and where its value lives.
struct CTqSystemFilesImpl::KeyRow
{
    enum Kind
    {
        List,
        Text,
        LogFolder,             // kept in LOGFILEPATH, not in the object
        PrintSettingsFolder,   // a text, kept only under folder storage
    };

    KeyRow(const char* name, std::vector<CTqString> CTqSystemFilesImpl::*pMember)
        : key(QString::fromLatin1(name)), kind(List), pList(pMember)
    {
    }
    KeyRow(const char* name, CTqString CTqSystemFilesImpl::*pMember, Kind textKind = Text)
        : key(QString::fromLatin1(name)), kind(textKind), pText(pMember)
    {
    }
    KeyRow(const char* name, Kind special) : key(QString::fromLatin1(name)), kind(special) {}

    CTqString key;
    Kind kind;
    std::vector<CTqString> CTqSystemFilesImpl::*pList = nullptr;
    CTqString CTqSystemFilesImpl::*pText = nullptr;
};

// The order in which Load reads and Save writes the keys.
const std::vector<CTqSystemFilesImpl::KeyRow>& CTqSystemFilesImpl::KeyRows()
{
    using C = CTqSystemFilesImpl;
    static const std::vector<KeyRow> s_rows = {
        {"support_paths", &C::m_supportPaths},
        {"workspace_path", &C::m_workspacePaths},
        {"drivers_path", &C::m_driversPaths},
        {"drawings_paths", &C::m_drawingsPaths},
        {"wblock_path", &C::m_wblockPath},
        {"menus_paths", &C::m_menusPaths},
        {"menu_file", &C::m_menuFile},
        {"enterprise_menu_file", &C::m_enterpriseMenuFile},
        {"custom_icon_path", &C::m_customIconPath},
        {"help_file", &C::m_helpFile},
        {"default_internet_url", &C::m_defaultInternetURL},
        {"config_file", &C::m_configFile},
        {"text_editor", &C::m_textEditor},
        {"main_dictionary", &C::m_mainDictionary},
        {"custom_dictionary", &C::m_customDictionary},
        {"alt_font_file", &C::m_altFontFile},
        {"font_file_map", &C::m_fontFileMap},
        {"plot_file", &C::m_plotFile},
        {"print_spool_executable", &C::m_printSpoolExecutable},
        {"post_script_prolog_file", &C::m_postScriptPrologFile},
        {"print_spooler_path", &C::m_printSpoolerPath},
        {"printer_config_path", &C::m_printerConfigPaths},
        {"printer_desc_path", &C::m_printerDescPaths},
        {"plot_style_tables_path", &C::m_plotStyleTablesPath},
        {"color_book_path", &C::m_colorBookPaths},
        {"template_dwg_path", &C::m_templateDWGPath},
        {"vsta_templates", &C::m_vstaTemplatesPath},
        {"smartnew_template_file", &C::m_smartNewTemplateFile},
        {"page_setup_overrides_template_path", &C::m_pageSetupOverridesTemplateFile},
        {"tool_palette_path", &C::m_toolPalettePaths},
        {"log_file_path", KeyRow::LogFolder},
        {"plot_log_file_path", &C::m_plotLogFilePath},
        {"temp_path", &C::m_tempPath},
        {"texture_map_path", &C::m_textureMapPaths},
        {"fonts_paths", &C::m_fontsPaths},
        {"multiline_style_path", &C::m_multilineStylePath},
        {"linetypes_path", &C::m_linetypesPath},
        {"alias_path", &C::m_aliasPath},
        {"vsta_hostid", &C::m_vstaHostId},
        {"print_file", &C::m_printFile},
        {"printer_style_sheet_path", &C::m_printerStyleSheetPaths},
        {"alt_tablet_menu_file", &C::m_altTabletMenuFile},
        {"xref_path", &C::m_xrefPath},
        {"print_settings_path", &C::m_printSettingsPath, KeyRow::PrintSettingsFolder},
        {"drawing_border_paths", &C::m_drawingBorderPaths},
        {"title_block_paths", &C::m_titleBlockPaths},
    };
    return s_rows;
}

bool CTqSystemFilesImpl::IsPrintSettingsFolderKept()
{
    return CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage;
}

bool CTqSystemFilesImpl::HasUserAppDataOverride()
{
    return UserAppDataOverride::pPath != nullptr;
}

CTqSystemFilesImpl::CTqSystemFilesImpl()
{
    UpdateSystemPaths();
}

CTqSystemFilesImpl::~CTqSystemFilesImpl() = default;

CTqString CTqSystemFilesImpl::GetPath(_PathType type, PathOptions options)
{
    const bool withVersion = options.testFlag(WithVersion);
    const bool create = options.testFlag(CreateMissing);
    const bool usePrevious = options.testFlag(UsePrevious);
    if (type != UserData)
        return CTqString();
    if (const CTqString* pOverride = UserAppDataOverride::pPath)
        return *pOverride;

    const QString base = nativeSettingsFolder();
    const CTqResources* pResources = GetTqResources();
    const QString product = pResources ? pResources->GetProductFolderName().toQString()
                                       : QString();
    // Without the product's name there is no folder of ours to name.
    if (base.isEmpty() || product.isEmpty())
        return CTqString();
    // mkpath: on a fresh account the configuration folder itself may be missing.
    if (create && !QDir(base).exists(product))
        QDir(base).mkpath(product);
    const QString root = QDir::toNativeSeparators(base + QDir::separator() + product);
    if (!withVersion)
        return CTqString(root);

    CTqString version = CTqUserVersions::Current();
    if (usePrevious) {
        const CTqString previous = CTqUserVersions::Previous();
        if (!previous.isEmpty())
            version = previous;
    }
    if (version.isEmpty())
        return CTqString();
    const QString versionName = version.toQString();
    QDir rootFolder(root);
    if (rootFolder.exists(versionName) || (create && rootFolder.mkdir(versionName)))
        return CTqString(QDir::toNativeSeparators(root + QDir::separator() + versionName));
    return CTqString();
}

void CTqSystemFilesImpl::UpdateSystemPaths()
{
    s_mEnvVar2Path.clear();
    const auto add = [](const char* name, const QString& folder) {
        if (!folder.isEmpty())
            s_mEnvVar2Path.emplace_back(CTqString(QString::fromLatin1(name)),
                                        CTqString(QDir::toNativeSeparators(folder)));
    };
    // An unknown application folder must not turn into "/", which would fold
    // every absolute path.
    const QString applicationFolder = CTqUtils::applicationDirPath();
    add("TQ_APPLICATION_PATH",
        applicationFolder.isEmpty()
            ? QString()
            : QDir::cleanPath(applicationFolder + QDir::separator() + QStringLiteral("..")));
    add("TQ_APPDATA_PATH", GetPath(UserData, WithVersion).toQString());
    const QString previousOrCurrent = GetPath(UserData, WithVersion | UsePrevious).toQString();
    add("TQ_APPDATA_PATH", previousOrCurrent);
    const QString temp = firstStandardLocation(QStandardPaths::TempLocation);
    add("TQ_TEMP_PATH", temp.isEmpty() ? previousOrCurrent : temp);
    add("TQ_DOCUMENTS_PATH", firstStandardLocation(QStandardPaths::DocumentsLocation));
    add("TQ_HOME_PATH", firstStandardLocation(QStandardPaths::HomeLocation));
}

void CTqSystemFilesImpl::ClearSystemPaths()
{
    s_mEnvVar2Path.clear();
    NativeSettingsFolder& kept = keptNativeSettingsFolder();
    QMutexLocker lock(&kept.mutex);
    kept.folder.clear();
}

bool CTqSystemFilesImpl::ConvertToFullPath(CTqString& text)
{
    QString path = text.toQString();
    for (const auto& [name, folder] : s_mEnvVar2Path)
        path.replace(tokenOf(name), folder.toQString(), Qt::CaseSensitive);
    text = CTqString(path);
    return true;
}

bool CTqSystemFilesImpl::ConvertFromFullPath(CTqString& text)
{
    QString path = text.toQString();
    for (const auto& [name, folder] : s_mEnvVar2Path)
        foldFolder(path, folder.toQString(), tokenOf(name));
    text = CTqString(path);
    return true;
}

void CTqSystemFilesImpl::OnDWGDirectInitialized() {}

void CTqSystemFilesImpl::OnDWGDirectUninitialized() {}

void CTqSystemFilesImpl::Load(CTqSettings* pSettings)
{
    if (!typedSettingsOf(pSettings))
        return;
    for (const KeyRow& row : KeyRows()) {
        switch (row.kind) {
        case KeyRow::List:
            this->*row.pList = ReadArray(pSettings, row.key);
            break;
        case KeyRow::Text:
            this->*row.pText = ReadString(pSettings, row.key);
            break;
        case KeyRow::LogFolder: {
            // Only a folder that is there (an empty text names the working
            // folder) may become LOGFILEPATH; one that cannot be made keeps
            // the variable as it was.
            const CTqString folder = ReadString(pSettings, row.key);
            const QString path = folder.toQString();
            if (QDir(path).exists() || QDir().mkpath(path))
                CTqFileLocationVariables::SetLOGFILEPATH(folder);
            break;
        }
        case KeyRow::PrintSettingsFolder:
            if (IsPrintSettingsFolderKept())
                this->*row.pText = ReadString(pSettings, row.key);
            break;
        }
    }
}

void CTqSystemFilesImpl::Save(CTqSettings* pSettings)
{
    if (!typedSettingsOf(pSettings))
        return;
    for (const KeyRow& row : KeyRows()) {
        switch (row.kind) {
        case KeyRow::List: {
            std::vector<CTqString> list = this->*row.pList;
            for (CTqString& element : list)
                element = TqNativePath::native(element);
            WriteArray(pSettings, row.key, list);
            break;
        }
        case KeyRow::Text:
            WriteString(pSettings, row.key, TqNativePath::native(this->*row.pText));
            break;
        case KeyRow::LogFolder:
            WriteString(pSettings, row.key,
                        TqNativePath::native(CTqFileLocationVariables::GetLOGFILEPATH()));
            break;
        case KeyRow::PrintSettingsFolder:
            if (IsPrintSettingsFolderKept())
                WriteString(pSettings, row.key, TqNativePath::native(this->*row.pText));
            break;
        }
    }
}

CTqString CTqSystemFilesImpl::ReadString(CTqSettings* pSettings, const CTqString& key) const
{
    CTqTypedSettings* pImpl = typedSettingsOf(pSettings);
    if (!pImpl || !pImpl->HasGroup(s_GroupName))
        return CTqString();
    return CTqString(pImpl->Read<QString>(s_GroupName, key));
}

std::vector<CTqString> CTqSystemFilesImpl::ReadArray(CTqSettings* pSettings,
                                                     const CTqString& key) const
{
    std::vector<CTqString> list;
    CTqTypedSettings* pImpl = typedSettingsOf(pSettings);
    if (pImpl && pImpl->HasGroup(s_GroupName))
        ReadStringArray(pSettings, s_GroupName, key, list);
    return list;
}

void CTqSystemFilesImpl::WriteString(CTqSettings* pSettings, const CTqString& key,
                                     const CTqString& text)
{
    if (CTqTypedSettings* pImpl = typedSettingsOf(pSettings))
        pImpl->Write<QString>(s_GroupName, key, text.toQString());
}

void CTqSystemFilesImpl::WriteArray(CTqSettings* pSettings, const CTqString& key,
                                    const std::vector<CTqString>& list)
{
    WriteStringArray(pSettings, s_GroupName, key, list);
}

void CTqSystemFilesImpl::ReadStringArray(CTqSettings* pSettings, const CTqString& group,
                                         const CTqString& key, std::vector<CTqString>& list)
{
    list.clear();
    CTqTypedSettings* pImpl = typedSettingsOf(pSettings);
    if (!pImpl)
        return;
    // Blanks around a ";" belong to the folder names, so parts are not trimmed.
    const QString text = pImpl->Read<QString>(group, key);
    QStringList kept;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!kept.contains(part, Qt::CaseInsensitive))
            kept.append(part);
    }
    for (const QString& part : kept)
        list.push_back(CTqString(part));
}

void CTqSystemFilesImpl::WriteStringArray(CTqSettings* pSettings, const CTqString& group,
                                          const CTqString& key,
                                          const std::vector<CTqString>& list)
{
    if (CTqTypedSettings* pImpl = typedSettingsOf(pSettings))
        pImpl->Write<QString>(group, key, CTqUtils::ConvertFromArray(list).toQString());
}

void CTqSystemFilesImpl::SetAdditioinalSupportPaths(const CTqString& paths)
{
    m_additionalSupportPaths = paths;
}

const CTqString& CTqSystemFilesImpl::SetAdditioinalSupportPaths() const
{
    return m_additionalSupportPaths;
}

CTqSystemFilesImpl::LanguageDefaults& CTqSystemFilesImpl::LanguageDefaultsOf(
    LanguageLocation location)
{
    switch (location) {
    case MenuFileLocation:
        return m_menuFileDefaults;
    case AliasPathLocation:
        return m_aliasPathDefaults;
    case LinetypesPathLocation:
        return m_linetypesPathDefaults;
    case MultilineStylePathLocation:
        return m_multilineStylePathDefaults;
    case PlotStyleTablesPathLocation:
        return m_plotStyleTablesPathDefaults;
    case TemplateDWGPathLocation:
        return m_templateDWGPathDefaults;
    case HelpFileLocation:
        break;
    }
    return m_helpFileDefaults;
}

CTqString CTqSystemFilesImpl::LanguageDefault(const CTqString& stored,
                                              const LanguageDefaults& defaults) const
{
    if (!stored.isEmpty())
        return stored;
    const auto ofLanguage = defaults.find(CTqFileLocationVariables::GetLANGUAGE());
    if (ofLanguage != defaults.end())
        return ofLanguage->second;
    const auto ofSystemLanguage = defaults.find(0);
    return ofSystemLanguage != defaults.end() ? ofSystemLanguage->second : CTqString();
}

void AssertFunc(const char* condition, const char* fileName, int lineNumber)
{
    VeltaAssertFuncA(fileName, lineNumber, condition, nullptr, false);
}
