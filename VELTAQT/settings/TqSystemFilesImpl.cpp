#include "TqSystemFilesImpl.h"

#include "TqFileLocationVariables.h"
#include "TqMigration.h"
#include "TqNativePath.h"
#include "TqPrivateFolder.h"
#include "TqSettingsImpl.h"
#include "TqTypedSettings.h"
#include "TqUserVersions.h"
#include "mainwindow/TqAppDataManager.h"

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqAssert.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSettings.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>
#include <kernel/TqUtilsMacNative.h>
#include <kit/OdDbBaseHostAppServices.h>
#include <kit/OdError.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <set>

// The order of these definitions is their order of construction: the group
// name, then the user data override, then the token table and delimiters.
const CTqString CTqSystemFilesImpl::s_GroupName(QStringLiteral("files"));

namespace {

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

// Trailing separators dropped, then exactly one added; an empty folder, or
// one of separators only, stays empty.
CTqString folderForm(CTqString path)
{
    path.trimRight(L"/\\");
    if (!path.isEmpty())
        path += CTqString(QString(QDir::separator()));
    return path;
}

std::vector<CTqString> folderForm(const std::vector<CTqString>& paths)
{
    std::vector<CTqString> folders;
    folders.reserve(paths.size());
    for (const CTqString& path : paths)
        folders.push_back(folderForm(path));
    return folders;
}

// A cleared location stays empty, so its per-language default is reached
// again; anything else is stored cleaned, with one trailing "/".
CTqString cleanFolder(const CTqString& path)
{
    if (path.isEmpty())
        return CTqString();
    QString cleaned = QDir::cleanPath(path.toQString());
    if (!cleaned.endsWith(QLatin1Char('/')))
        cleaned += QLatin1Char('/');
    return CTqString(cleaned);
}

CTqTypedSettings* typedSettingsOf(CTqSettings* pSettings)
{
    return dynamic_cast<CTqTypedSettings*>(pSettings);
}

bool isPrintSettingsFolderKept()
{
    return CTqPlotSettingsBase::defaultStorageType() == CTqPlotSettingsBase::kFolderStorage;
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

    // The folder of the user's native settings files: the configuration
    // folder (XDG) on Linux.
    const QSettings nativeSettings(QSettings::NativeFormat, QSettings::UserScope,
                                   QCoreApplication::applicationName(), QString());
    const QString base = QFileInfo(nativeSettings.fileName()).path();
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
            if (isPrintSettingsFolderKept())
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
            if (isPrintSettingsFolderKept())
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

// The accessors, in the interface's order.

std::vector<CTqString> CTqSystemFilesImpl::GetSupportPath() const
{
    return folderForm(m_supportPaths);
}

void CTqSystemFilesImpl::SetSupportPath(const std::vector<CTqString>& paths)
{
    m_supportPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetDrawingsPath() const
{
    return folderForm(m_drawingsPaths);
}

void CTqSystemFilesImpl::SetDrawingsPath(const std::vector<CTqString>& paths)
{
    m_drawingsPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetMenusPath() const
{
    return folderForm(m_menusPaths);
}

void CTqSystemFilesImpl::SetMenusPath(const std::vector<CTqString>& paths)
{
    m_menusPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetFontsPath() const
{
    return folderForm(m_fontsPaths);
}

void CTqSystemFilesImpl::SetFontsPath(const std::vector<CTqString>& paths)
{
    m_fontsPaths = paths;
}

CTqString CTqSystemFilesImpl::GetTempPath() const
{
    return folderForm(m_tempPath);
}

void CTqSystemFilesImpl::SetTempPath(const CTqString& path)
{
    m_tempPath = path;
}

CTqString CTqSystemFilesImpl::GetHelpFile() const
{
    return LanguageDefault(m_helpFile, m_helpFileDefaults);
}

void CTqSystemFilesImpl::SetHelpFile(const CTqString& file)
{
    m_helpFile = file;
}

CTqString CTqSystemFilesImpl::GetPlotFile() const
{
    return m_plotFile;
}

void CTqSystemFilesImpl::SetPlotFile(const CTqString& file)
{
    m_plotFile = file;
}

CTqString CTqSystemFilesImpl::GetPlotStyleTablesPath() const
{
    return LanguageDefault(m_plotStyleTablesPath, m_plotStyleTablesPathDefaults);
}

void CTqSystemFilesImpl::SetPlotStyleTablesPath(const CTqString& path)
{
    m_plotStyleTablesPath = cleanFolder(path);
}

CTqString CTqSystemFilesImpl::GetWBLOCKPath() const
{
    return folderForm(m_wblockPath);
}

void CTqSystemFilesImpl::SetWBLOCKPath(const CTqString& path)
{
    m_wblockPath = path;
}

CTqString CTqSystemFilesImpl::GetMultilineStylePath() const
{
    return LanguageDefault(m_multilineStylePath, m_multilineStylePathDefaults);
}

void CTqSystemFilesImpl::SetMultilineStylePath(const CTqString& path)
{
    m_multilineStylePath = cleanFolder(path);
}

CTqString CTqSystemFilesImpl::GetLinetypesPath() const
{
    return LanguageDefault(m_linetypesPath, m_linetypesPathDefaults);
}

void CTqSystemFilesImpl::SetLinetypesPath(const CTqString& path)
{
    m_linetypesPath = cleanFolder(path);
}

CTqString CTqSystemFilesImpl::GetAutosavePath() const
{
    return folderForm(CTqString(CTqFileLocationVariables::GetSAVEFILEPATH()));
}

void CTqSystemFilesImpl::SetAutosavePath(const CTqString& path)
{
    CTqFileLocationVariables::SetSAVEFILEPATH(path);
}

CTqString CTqSystemFilesImpl::GetAliasPath() const
{
    return LanguageDefault(m_aliasPath, m_aliasPathDefaults);
}

void CTqSystemFilesImpl::SetAliasPath(const CTqString& path)
{
    m_aliasPath = cleanFolder(path);
}

CTqString CTqSystemFilesImpl::GetProjectFilePath(const CTqString&) const
{
    return CTqString();
}

void CTqSystemFilesImpl::SetProjectFilePath(const CTqString&, const CTqString&) {}

std::vector<CTqString> CTqSystemFilesImpl::GetWorkspacePath() const
{
    return folderForm(m_workspacePaths);
}

void CTqSystemFilesImpl::SetWorkspacePath(const std::vector<CTqString>& paths)
{
    m_workspacePaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetDriversPath() const
{
    return folderForm(m_driversPaths);
}

void CTqSystemFilesImpl::SetDriversPath(const std::vector<CTqString>& paths)
{
    m_driversPaths = paths;
}

CTqString CTqSystemFilesImpl::GetMenuFile() const
{
    return LanguageDefault(m_menuFile, m_menuFileDefaults);
}

void CTqSystemFilesImpl::SetMenuFile(const CTqString& file)
{
    m_menuFile = file;
}

CTqString CTqSystemFilesImpl::GetEnterpriseMenuFile() const
{
    return m_enterpriseMenuFile;
}

void CTqSystemFilesImpl::SetEnterpriseMenuFile(const CTqString& file)
{
    m_enterpriseMenuFile = file;
}

CTqString CTqSystemFilesImpl::GetCustomIconPath() const
{
    return folderForm(m_customIconPath);
}

void CTqSystemFilesImpl::SetCustomIconPath(const CTqString& path)
{
    m_customIconPath = path;
}

CTqString CTqSystemFilesImpl::GetDefaultInternetURL() const
{
    return m_defaultInternetURL;
}

void CTqSystemFilesImpl::SetDefaultInternetURL(const CTqString& url)
{
    m_defaultInternetURL = url;
}

CTqString CTqSystemFilesImpl::GetConfigFile() const
{
    return m_configFile;
}

CTqString CTqSystemFilesImpl::GetTextEditor() const
{
    return m_textEditor;
}

void CTqSystemFilesImpl::SetTextEditor(const CTqString& program)
{
    m_textEditor = program;
}

CTqString CTqSystemFilesImpl::GetMainDictionary() const
{
    return m_mainDictionary;
}

void CTqSystemFilesImpl::SetMainDictionary(const CTqString& name)
{
    m_mainDictionary = name;
}

CTqString CTqSystemFilesImpl::GetCustomDictionary() const
{
    return m_customDictionary;
}

void CTqSystemFilesImpl::SetCustomDictionary(const CTqString& file)
{
    m_customDictionary = file;
}

CTqString CTqSystemFilesImpl::GetAltFontFile() const
{
    return m_altFontFile;
}

void CTqSystemFilesImpl::SetAltFontFile(const CTqString& file)
{
    m_altFontFile = file;
}

CTqString CTqSystemFilesImpl::GetFontFileMap() const
{
    return m_fontFileMap;
}

void CTqSystemFilesImpl::SetFontFileMap(const CTqString& file)
{
    m_fontFileMap = file;
}

CTqString CTqSystemFilesImpl::GetPrintFile() const
{
    return m_printFile;
}

void CTqSystemFilesImpl::SetPrintFile(const CTqString& file)
{
    m_printFile = file;
}

CTqString CTqSystemFilesImpl::GetPrintSpoolExecutable() const
{
    return m_printSpoolExecutable;
}

void CTqSystemFilesImpl::SetPrintSpoolExecutable(const CTqString& program)
{
    m_printSpoolExecutable = program;
}

CTqString CTqSystemFilesImpl::GetPostScriptPrologFile() const
{
    return m_postScriptPrologFile;
}

void CTqSystemFilesImpl::SetPostScriptPrologFile(const CTqString& file)
{
    m_postScriptPrologFile = file;
}

CTqString CTqSystemFilesImpl::GetPrintSpoolerPath() const
{
    return folderForm(m_printSpoolerPath);
}

void CTqSystemFilesImpl::SetPrintSpoolerPath(const CTqString& path)
{
    m_printSpoolerPath = path;
}

std::vector<CTqString> CTqSystemFilesImpl::GetPrinterConfigPath() const
{
    return folderForm(m_printerConfigPaths);
}

void CTqSystemFilesImpl::SetPrinterConfigPath(const std::vector<CTqString>& paths)
{
    m_printerConfigPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetPrinterDescPath() const
{
    return folderForm(m_printerDescPaths);
}

void CTqSystemFilesImpl::SetPrinterDescPath(const std::vector<CTqString>& paths)
{
    m_printerDescPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetPrinterStyleSheetPath() const
{
    return folderForm(m_printerStyleSheetPaths);
}

void CTqSystemFilesImpl::SetPrinterStyleSheetPath(const std::vector<CTqString>& paths)
{
    m_printerStyleSheetPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetColorBookPath() const
{
    return folderForm(m_colorBookPaths);
}

void CTqSystemFilesImpl::SetColorBookPath(const std::vector<CTqString>& paths)
{
    m_colorBookPaths = paths;
}

CTqString CTqSystemFilesImpl::GetSmartNewTemplateFile() const
{
    return m_smartNewTemplateFile;
}

void CTqSystemFilesImpl::SetSmartNewTemplateFile(const CTqString& file)
{
    m_smartNewTemplateFile = file;
}

CTqString CTqSystemFilesImpl::GetPageSetupOverridesTemplateFile() const
{
    return m_pageSetupOverridesTemplateFile;
}

void CTqSystemFilesImpl::SetPageSetupOverridesTemplateFile(const CTqString& file)
{
    m_pageSetupOverridesTemplateFile = file;
}

std::vector<CTqString> CTqSystemFilesImpl::GetToolPalettePath() const
{
    return folderForm(m_toolPalettePaths);
}

void CTqSystemFilesImpl::SetToolPalettePath(const std::vector<CTqString>& paths)
{
    m_toolPalettePaths = paths;
}

CTqString CTqSystemFilesImpl::GetLogFilePath() const
{
    return CTqString(CTqFileLocationVariables::GetLOGFILEPATH());
}

void CTqSystemFilesImpl::SetLogFilePath(const CTqString& path)
{
    CTqFileLocationVariables::SetLOGFILEPATH(path);
}

CTqString CTqSystemFilesImpl::GetPlotLogFilePath() const
{
    return folderForm(m_plotLogFilePath);
}

void CTqSystemFilesImpl::SetPlotLogFilePath(const CTqString& path)
{
    m_plotLogFilePath = path;
}

CTqString CTqSystemFilesImpl::GetTemplateDWGPath() const
{
    return LanguageDefault(m_templateDWGPath, m_templateDWGPathDefaults);
}

void CTqSystemFilesImpl::SetTemplateDWGPath(const CTqString& path)
{
    m_templateDWGPath = cleanFolder(path);
}

CTqString CTqSystemFilesImpl::GetTempXRefPath() const
{
    return folderForm(CTqString(CTqFileLocationVariables::GetXLOADPATH()));
}

void CTqSystemFilesImpl::SetTempXRefPath(const CTqString& path)
{
    CTqFileLocationVariables::SetXLOADPATH(path);
}

std::vector<CTqString> CTqSystemFilesImpl::GetTextureMapPath() const
{
    return folderForm(m_textureMapPaths);
}

void CTqSystemFilesImpl::SetTextureMapPath(const std::vector<CTqString>& paths)
{
    m_textureMapPaths = paths;
}

CTqString CTqSystemFilesImpl::GetAltTabletMenuFile() const
{
    return m_altTabletMenuFile;
}

void CTqSystemFilesImpl::SetAltTabletMenuFile(const CTqString& file)
{
    m_altTabletMenuFile = file;
}

CTqString CTqSystemFilesImpl::GetVSTATemplatesPath() const
{
    return m_vstaTemplatesPath;
}

void CTqSystemFilesImpl::SetVSTATemplatesPath(const CTqString& path)
{
    m_vstaTemplatesPath = path;
}

CTqString CTqSystemFilesImpl::GetVSTAHostId() const
{
    return m_vstaHostId;
}

void CTqSystemFilesImpl::SetVSTAHostId(const CTqString& id)
{
    m_vstaHostId = id;
}

CTqString CTqSystemFilesImpl::GetXRefPath() const
{
    return folderForm(m_xrefPath);
}

void CTqSystemFilesImpl::SetXRefPath(const CTqString& path)
{
    m_xrefPath = path;
}

CTqString CTqSystemFilesImpl::GetPrintSettingsPath() const
{
    return folderForm(m_printSettingsPath);
}

void CTqSystemFilesImpl::SetPrintSettingsPath(const CTqString& path)
{
    m_printSettingsPath = path;
}

CTqString CTqSystemFilesImpl::GetApplicationPath() const
{
    return CTqString(CTqUtils::applicationFilePath());
}

CTqString CTqSystemFilesImpl::GetUserDataPath() const
{
    return GetPath(UserData, WithVersion);
}

std::vector<CTqString> CTqSystemFilesImpl::GetDrawingBorderPaths() const
{
    return folderForm(m_drawingBorderPaths);
}

void CTqSystemFilesImpl::SetDrawingBorderPaths(const std::vector<CTqString>& paths)
{
    m_drawingBorderPaths = paths;
}

std::vector<CTqString> CTqSystemFilesImpl::GetTitleBlockPaths() const
{
    return folderForm(m_titleBlockPaths);
}

void CTqSystemFilesImpl::SetTitleBlockPaths(const std::vector<CTqString>& paths)
{
    m_titleBlockPaths = paths;
}

// ------------------------------------------------- building the default locations

namespace {

// Row by row: the user's folder below the version folder, the shipped folder
// below the application folder.
struct FolderTexts
{
    const char* user;
    const char* shipped;
};
constexpr FolderTexts kFolderRows[CTqSystemFilesImpl::FolderRowCount] = {
    {"Support/", "../Default Files/Support/"},
    {"UI/", "../Default Files/UI/"},
    {"Fonts/", "../Fonts/"},
    {"Print Styles/", "../Default Files/Print Styles/"},
    {"RichLine Styles/", "../Default Files/RichLine Styles/"},
    {"Linestyles/", "../Default Files/Linestyles/"},
    {"", "../Resources/"},
    {"", "Velta_Temp/"},
    {"", "Velta_autosave/"},
    {"Alias/", "../Default Files/Alias/"},
    {"Workspace/", "../Default Files/Workspace/"},
    {"Template/", "../Default Files/Template/"},
    {"Print Settings/", "../Default Files/Print Settings/"},
    {"Drawing Components/Frames/", "../Default Files/Template/Drawing Border/"},
    {"Drawing Components/Title Blocks/", "../Default Files/Template/Title Blocks/"},
};

// The defaults of the locations that name a program or a file.
constexpr const char* kDefaultTextEditor = "Internal";
constexpr const char* kDefaultMainDictionary = "enu";
constexpr const char* kDefaultCustomDictionary = "sample.cus";
constexpr const char* kDefaultAltFontFile = "qusimp.shx";
constexpr const char* kDefaultFontFileMap = "fonts.fmp";

// The fixed profile's record of the system's temporary folder as the last
// build saw it.
constexpr const char* kSystemGroup = "system";
constexpr const char* kPreviousTempPathKey = "previous_temppath";

struct BuildSeams
{
    CTqSettingsImpl* pFixedProfileSettings = nullptr;
    CTqSystemFilesImpl::HelpFileNamePreference helpFileNamePreference;
    CTqSystemFilesImpl::ProblemReporter reporter;
    std::set<QString> reportedProblems;
};

BuildSeams& buildSeams()
{
    static BuildSeams s_seams;
    return s_seams;
}

QString trBuild(const char* text)
{
    return QCoreApplication::translate("CTqSystemFilesImpl", text);
}

using TqNativePath::native;
using TqNativePath::separator;

QString applicationFolder()
{
    return CTqUtils::applicationDirPath();
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QDir(path).exists();
}

// A list location needs building when it has no entry or names a folder
// that is not there.
bool isIncomplete(const std::vector<CTqString>& list)
{
    return list.empty() || !CTqSystemFilesImpl::CheckPathsExist(list);
}

// The hub's file search when a hub runs; a miss, or no hub, gives the bare
// name, which the search finds later once the folders are in place.
CTqString findOrBareName(const char* name, OdDbBaseHostAppServices::FindFileHint hint)
{
    const CTqString bare(QString::fromLatin1(name));
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        const CTqString found = pServices->FindFile(bare, false, nullptr, hint);
        if (!found.isEmpty())
            return found;
    }
    return bare;
}

QString productFolderName()
{
    const CTqResources* pResources = GetTqResources();
    return pResources ? pResources->GetProductFolderName().toQString() : QString();
}

} // namespace

QString CTqSystemFilesImpl::UserFolder(FolderRow row)
{
    if (row < 0 || row >= FolderRowCount)
        return QString();
    return QString::fromLatin1(kFolderRows[row].user);
}

QString CTqSystemFilesImpl::ShippedFolder(FolderRow row)
{
    if (row < 0 || row >= FolderRowCount)
        return QString();
    return QString::fromLatin1(kFolderRows[row].shipped);
}

void CTqSystemFilesImpl::SetFixedProfileSettings(CTqSettingsImpl* pSettings)
{
    buildSeams().pFixedProfileSettings = pSettings;
}

void CTqSystemFilesImpl::SetHelpFileNamePreference(HelpFileNamePreference preference)
{
    buildSeams().helpFileNamePreference = std::move(preference);
}

void CTqSystemFilesImpl::SetProblemReporter(ProblemReporter reporter)
{
    buildSeams().reporter = std::move(reporter);
}

void CTqSystemFilesImpl::ForgetReportedProblems()
{
    buildSeams().reportedProblems.clear();
}

void CTqSystemFilesImpl::ReportOnce(const QString& problemKey, const QString& problem)
{
    BuildSeams& seams = buildSeams();
    if (!seams.reportedProblems.insert(problemKey).second)
        return;
    if (seams.reporter) {
        seams.reporter(problem);
        return;
    }
    if (CTqSystemServices* pServices = GetTqSystemServices()) {
        pServices->WriteLine(CTqString(problem));
        return;
    }
    qWarning("%s", qUtf8Printable(problem));
}

void CTqSystemFilesImpl::BuildPaths()
{
    // Without a version folder every user folder below would land at the
    // root of the file system ("/Support/" and so on). The version is asked
    // first so that not even the user data root is made without one.
    const bool bVersionKnown =
        UserAppDataOverride::pPath || !CTqUserVersions::Current().isEmpty();
    if (!bVersionKnown || GetPath(UserData, WithVersion | CreateMissing).isEmpty()) {
        ReportOnce(QStringLiteral("no version folder"),
                   trBuild("The default file locations were not built: the program's version "
                           "is unknown (no readable \"%1\"), so there is no folder for the "
                           "user's files.")
                       .arg(CTqUserVersions::ShippedVersionFile()));
        return;
    }

    const bool bPrintSettingsFolder = isPrintSettingsFolderKept();
    CTqAppDataManager* pProgress = CTqAppDataManager::get();
    pProgress->setSteps(bPrintSettingsFolder ? 29 : 28);
    pProgress->startManager();
    const auto stepDone = [pProgress]() { pProgress->updateProgressbar(); };

    const CTqMigrationSettings choices = CTqMigration::GetMigrationSettings();
    const bool bSystemFolders = choices.GetSystemFolders();
    const bool bDrawingSupport = choices.GetDrawingSupportFolders();
    const bool bPrintStyles = choices.GetPrintStyles();
    const QString application = applicationFolder();
    const QString productFolder = productFolderName();
    const QString userName = CTqUtilsBase::getUserName().toQString();
    const CTqString currentVersionFolder = BuildPath(QString(), QString(), CreateMissing);

    const auto rowPath = [this](FolderRow row, PathOptions options) {
        return BuildPath(UserFolder(row), ShippedFolder(row), options);
    };
    // The migration's choices: whether a row starts from the previous
    // version's folder.
    const auto previousIf = [](bool bPrevious) { return bPrevious ? UsePrevious : NoPathOptions; };

    // 1: the user's and the shipped support folders, then the profile's own.
    if (std::vector<CTqString> support = GetSupportPath(); isIncomplete(support)) {
        support.push_back(rowPath(SupportRow, CopyDefaults | CreateMissing | previousIf(bSystemFolders)));
        support.push_back(CTqString(
            native(QDir::cleanPath(application + separator() + ShippedFolder(SupportRow)))));
        const QStringList additional =
            m_additionalSupportPaths.toQString().split(QLatin1Char(';'));
        for (const QString& part : additional) {
            if (part.isEmpty())
                continue;
            QString resolved;
            ResolveRelativePath(native(QDir::cleanPath(part + separator())), resolved);
            support.push_back(CTqString(resolved));
        }
        SetSupportPath(support);
    }
    stepDone();

    // 2, 3: listed even though missing; the user makes them when needed.
    const auto appendUnlisted = [&](std::vector<CTqString> (CTqSystemFilesImpl::*get)() const,
                                    void (CTqSystemFilesImpl::*set)(const std::vector<CTqString>&),
                                    FolderRow row) {
        std::vector<CTqString> list = (this->*get)();
        if (!isIncomplete(list))
            return;
        const CTqString folder = rowPath(row, CopyDefaults | previousIf(bSystemFolders));
        if (std::find(list.begin(), list.end(), folder) == list.end())
            list.push_back(folder);
        (this->*set)(list);
    };
    appendUnlisted(&CTqSystemFilesImpl::GetDrawingBorderPaths,
                   &CTqSystemFilesImpl::SetDrawingBorderPaths, DrawingBorderRow);
    stepDone();
    appendUnlisted(&CTqSystemFilesImpl::GetTitleBlockPaths,
                   &CTqSystemFilesImpl::SetTitleBlockPaths, TitleBlockRow);
    stepDone();

    // 4, 5
    if (std::vector<CTqString> menus = GetMenusPath(); isIncomplete(menus)) {
        menus.push_back(rowPath(UIRow, CreateMissing));
        SetMenusPath(menus);
    }
    stepDone();
    if (std::vector<CTqString> fonts = GetFontsPath(); isIncomplete(fonts)) {
        fonts.push_back(CTqString(
            native(QDir::cleanPath(application + separator() + ShippedFolder(FontsRow))
                   + separator())));
        fonts.push_back(rowPath(FontsRow, CreateMissing | previousIf(bSystemFolders)));
        SetFontsPath(fonts);
    }
    stepDone();

    // 6, 7, 8
    BuildLanguageTable(PrintStylesRow, bPrintStyles, PlotStyleTablesPathLocation,
                       GetPlotStyleTablesPath());
    stepDone();
    BuildLanguageTable(RichLineStylesRow, bDrawingSupport, MultilineStylePathLocation,
                       GetMultilineStylePath());
    stepDone();
    BuildLanguageTable(LinestylesRow, bDrawingSupport, LinetypesPathLocation,
                       GetLinetypesPath());
    stepDone();

    // 9: in the user's documents folder, never in the working folder.
    if (std::vector<CTqString> drawings = GetDrawingsPath(); isIncomplete(drawings)) {
        const QString documents = CTqFileLocationVariables::GetMYDOCUMENTSPREFIX().toQString();
        if (documents.isEmpty()) {
            ReportOnce(QStringLiteral("no documents folder"),
                       trBuild("The drawings folder was not set: this account has no "
                               "documents folder."));
        } else {
            const QString folder = native(QStringLiteral("%1/My Drawings/").arg(documents));
            if (!QDir(folder).exists())
                QDir().mkpath(folder);
            drawings.push_back(CTqString(folder));
            SetDrawingsPath(drawings);
        }
    }
    stepDone();

    // 10, 11
    BuildTempPath(productFolder, userName);
    stepDone();

    // 12
    BuildHelpFile();
    stepDone();

    // 13, 14
    const std::vector<CTqString> drawings = GetDrawingsPath();
    const CTqString firstDrawings = drawings.empty() ? CTqString() : drawings.front();
    const CTqString plotFile = GetPlotFile();
    if (!firstDrawings.isEmpty()
        && (plotFile.isEmpty() || !QFile::exists(plotFile.toQString()))) {
        SetPlotFile(CTqString(firstDrawings.toQString() + QLatin1Char('.')));
    }
    stepDone();
    if (!firstDrawings.isEmpty() && !folderExists(GetWBLOCKPath().toQString()))
        SetWBLOCKPath(firstDrawings);
    stepDone();

    // 15
    BuildAutosavePath(productFolder, userName);
    stepDone();

    // 16, 17
    BuildLanguageTable(AliasRow, false, AliasPathLocation, GetAliasPath());
    stepDone();
    if (std::vector<CTqString> workspaces = GetWorkspacePath(); isIncomplete(workspaces)) {
        workspaces.push_back(rowPath(WorkspaceRow, CopyDefaults | CreateMissing));
        SetWorkspacePath(workspaces);
    }
    stepDone();

    // 18 - 22: programs and files by name.
    const auto defaultWhenEmpty = [this](CTqString (CTqSystemFilesImpl::*get)() const,
                                         void (CTqSystemFilesImpl::*set)(const CTqString&),
                                         const CTqString& value) {
        if ((this->*get)().isEmpty())
            (this->*set)(value);
    };
    defaultWhenEmpty(&CTqSystemFilesImpl::GetTextEditor, &CTqSystemFilesImpl::SetTextEditor,
                     CTqString(QString::fromLatin1(kDefaultTextEditor)));
    stepDone();
    defaultWhenEmpty(&CTqSystemFilesImpl::GetMainDictionary,
                     &CTqSystemFilesImpl::SetMainDictionary,
                     CTqString(QString::fromLatin1(kDefaultMainDictionary)));
    stepDone();
    if (GetCustomDictionary().isEmpty())
        SetCustomDictionary(
            findOrBareName(kDefaultCustomDictionary, OdDbBaseHostAppServices::kDefault));
    stepDone();
    defaultWhenEmpty(&CTqSystemFilesImpl::GetAltFontFile, &CTqSystemFilesImpl::SetAltFontFile,
                     CTqString(QString::fromLatin1(kDefaultAltFontFile)));
    stepDone();
    // The stored text is tested as it is: a bare name against the working
    // folder, so it is searched again on every build until PostBuildPaths
    // finds the shipped file.
    if (!QFile::exists(GetFontFileMap().toQString()))
        SetFontFileMap(CTqString());
    if (GetFontFileMap().isEmpty())
        SetFontFileMap(findOrBareName(kDefaultFontFileMap, OdDbBaseHostAppServices::kFontMapFile));
    stepDone();

    // 23, 24
    BuildMenuFile();
    stepDone();
    defaultWhenEmpty(&CTqSystemFilesImpl::GetEnterpriseMenuFile,
                     &CTqSystemFilesImpl::SetEnterpriseMenuFile, CTqString(QStringLiteral(".")));
    stepDone();

    // 25, 27: the current version folder where nothing is set.
    const auto versionFolderWhenEmpty =
        [&](CTqString (CTqSystemFilesImpl::*get)() const,
            void (CTqSystemFilesImpl::*set)(const CTqString&)) {
            if ((this->*get)().isEmpty())
                (this->*set)(currentVersionFolder);
        };
    const auto versionFolderWhenNoEntry =
        [&](std::vector<CTqString> (CTqSystemFilesImpl::*get)() const,
            void (CTqSystemFilesImpl::*set)(const std::vector<CTqString>&),
            const CTqString& folder) {
            if ((this->*get)().empty())
                (this->*set)({folder});
        };
    using C = CTqSystemFilesImpl;
    versionFolderWhenNoEntry(&C::GetDriversPath, &C::SetDriversPath, currentVersionFolder);
    versionFolderWhenEmpty(&C::GetCustomIconPath, &C::SetCustomIconPath);
    versionFolderWhenEmpty(&C::GetDefaultInternetURL, &C::SetDefaultInternetURL);
    versionFolderWhenEmpty(&C::GetPrintFile, &C::SetPrintFile);
    versionFolderWhenEmpty(&C::GetPrintSpoolExecutable, &C::SetPrintSpoolExecutable);
    versionFolderWhenEmpty(&C::GetPostScriptPrologFile, &C::SetPostScriptPrologFile);
    versionFolderWhenEmpty(&C::GetPrintSpoolerPath, &C::SetPrintSpoolerPath);
    versionFolderWhenNoEntry(&C::GetPrinterConfigPath, &C::SetPrinterConfigPath,
                             currentVersionFolder);
    versionFolderWhenNoEntry(&C::GetPrinterDescPath, &C::SetPrinterDescPath,
                             currentVersionFolder);
    versionFolderWhenNoEntry(&C::GetPrinterStyleSheetPath, &C::SetPrinterStyleSheetPath,
                             BuildPath(UserFolder(PrintStylesRow), QString(), CreateMissing));
    versionFolderWhenNoEntry(&C::GetColorBookPath, &C::SetColorBookPath, currentVersionFolder);
    versionFolderWhenEmpty(&C::GetPageSetupOverridesTemplateFile,
                           &C::SetPageSetupOverridesTemplateFile);
    versionFolderWhenNoEntry(&C::GetToolPalettePath, &C::SetToolPalettePath,
                             currentVersionFolder);
    if (GetLogFilePath().isEmpty())
        SetRefusableFolder("LOGFILEPATH", &C::SetLogFilePath, currentVersionFolder);
    versionFolderWhenEmpty(&C::GetPlotLogFilePath, &C::SetPlotLogFilePath);
    stepDone();

    // 26
    BuildTemplatePath(bDrawingSupport);
    stepDone();

    // 27
    versionFolderWhenEmpty(&C::GetTempXRefPath, &C::SetTempXRefPath);
    versionFolderWhenNoEntry(&C::GetTextureMapPath, &C::SetTextureMapPath, currentVersionFolder);
    versionFolderWhenEmpty(&C::GetAltTabletMenuFile, &C::SetAltTabletMenuFile);
    stepDone();

    // 28, 29
    if (!folderExists(GetVSTATemplatesPath().toQString())) {
        SetVSTATemplatesPath(CTqString(QDir::cleanPath(application + separator()
                                                       + QStringLiteral("..") + separator()
                                                       + QStringLiteral("VSTATemplates"))));
    }
    stepDone();
    if (!firstDrawings.isEmpty() && !folderExists(GetXRefPath().toQString()))
        SetXRefPath(firstDrawings);
    stepDone();

    // 30
    if (bPrintSettingsFolder) {
        if (!folderExists(GetPrintSettingsPath().toQString()))
            SetPrintSettingsPath(
                rowPath(PrintSettingsRow, CopyDefaults | CreateMissing | previousIf(bDrawingSupport)));
        stepDone();
    }

    pProgress->finishManager();
}

void CTqSystemFilesImpl::BuildLanguageTable(FolderRow row, bool usePrevious,
                                            LanguageLocation location, const CTqString& current)
{
    if (folderExists(current.toQString()))
        return;
    const CTqString base = BuildPath(UserFolder(row), ShippedFolder(row),
                                     CopyDefaults | CreateMissing
                                         | (usePrevious ? UsePrevious : NoPathOptions));
    LanguageDefaults& table = LanguageDefaultsOf(location);
    table[0] = base;
    const int count = CTqLanguageManager::Get()->GetLangCount();
    for (int id = 1; id < count; ++id) {
        const CTqString folder = BuildLanguagePath(UserFolder(row), id, usePrevious);
        if (folder != base)
            table[id] = folder;
    }
}

void CTqSystemFilesImpl::BuildTempPath(const QString& productFolder, const QString& userName)
{
    const QString systemTemp = native(QDir::tempPath());
    // The record is kept as it is, without path tokens: folded into
    // "%TQ_TEMP_PATH%" it would read back as whatever the temporary folder
    // is now, and a change would never show.
    bool bChanged = false;
    if (CTqSettingsImpl* pFixed = buildSeams().pFixedProfileSettings) {
        const CTqString group(QString::fromLatin1(kSystemGroup));
        const CTqString key(QString::fromLatin1(kPreviousTempPathKey));
        const QString previous = pFixed->Read<QVariant>(group, key).toString();
        pFixed->Write<QVariant>(group, key, QVariant(systemTemp));
        bChanged = previous.compare(systemTemp, Qt::CaseInsensitive) != 0;
    }

    // Per user by name, and private by mode and owner: the shared temporary
    // folder lets anyone create this predictable name first.
    const QString defaultFolder = native(QDir::tempPath() + separator() + productFolder
                                         + QLatin1Char('_') + userName
                                         + QStringLiteral("_temp"));
    QString folder = GetTempPath().toQString();
    if (folder.isEmpty() || !QDir(folder).exists() || bChanged) {
        folder = defaultFolder;
        SetTempPath(CTqString(folder));
    }
    if (QDir::cleanPath(folder) == QDir::cleanPath(defaultFolder)) {
        QString error;
        if (!CTqPrivateFolder::Ensure(folder, &error)) {
            const QString fresh = CTqPrivateFolder::CreateUnique(
                QDir::tempPath(), productFolder + QLatin1Char('_') + userName
                                      + QStringLiteral("_temp."));
            ReportOnce(QStringLiteral("temp folder refused: ") + folder,
                       trBuild("The temporary folder \"%1\" is not used: %2. Temporary files "
                               "go to \"%3\" instead.")
                           .arg(folder, error, fresh));
            if (!fresh.isEmpty())
                SetTempPath(CTqString(fresh));
        }
    } else if (!QDir(folder).exists()) {
        QDir().mkpath(folder);
    }

    if (CTqSystemServices* pHub = GetTqSystemServices())
        pHub->LockTempFolder(GetTempPath());
}

void CTqSystemFilesImpl::BuildAutosavePath(const QString& productFolder, const QString& userName)
{
    const CTqString stored = GetAutosavePath();
    if (folderExists(stored.toQString())) {
        SetRefusableFolder("SAVEFILEPATH", &CTqSystemFilesImpl::SetAutosavePath, stored);
        return;
    }
    const QString folder =
        native(CTqUtilsMacNative::homePath() + QStringLiteral("/Documents") + separator()
               + productFolder + QLatin1Char('_') + userName + QStringLiteral("_autosave"));
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    SetRefusableFolder("SAVEFILEPATH", &CTqSystemFilesImpl::SetAutosavePath, CTqString(folder));
}

void CTqSystemFilesImpl::SetRefusableFolder(const char* variable,
                                            void (CTqSystemFilesImpl::*setter)(const CTqString&),
                                            const CTqString& folder)
{
    try {
        (this->*setter)(folder);
    } catch (const OdError&) {
        ReportOnce(QString::fromLatin1(variable) + QLatin1Char(' ') + folder.toQString(),
                   trBuild("%1 keeps its value: the folder \"%2\" was refused.")
                       .arg(QString::fromLatin1(variable), folder.toQString()));
    }
}

void CTqSystemFilesImpl::BuildHelpFile()
{
    const CTqString stored = GetHelpFile();
    if (!stored.isEmpty() && !QFile::exists(stored.toQString()))
        SetHelpFile(CTqString());
    const QString helpFolder =
        QDir::cleanPath(applicationFolder() + separator() + ShippedFolder(HelpRow));

    if (const HelpFileNamePreference& preference = buildSeams().helpFileNamePreference) {
        const CTqString name = preference();
        if (!name.isEmpty()) {
            SetHelpFile(CTqString(native(helpFolder + separator() + name.toQString())));
            return;
        }
    }

    CTqString help = BuildHelpFilePath(helpFolder, CTqLanguageManager::kSystemLanguage);
    if (help.isEmpty())
        help = BuildHelpFilePath(helpFolder, CTqLanguageManager::kFallbackLanguage);
    if (help.isEmpty())
        help = BuildHelpFilePath(helpFolder, -1);
    LanguageDefaults& table = LanguageDefaultsOf(HelpFileLocation);
    table[0] = help;
    const int count = CTqLanguageManager::Get()->GetLangCount();
    for (int id = 1; id < count; ++id) {
        const CTqString file = BuildHelpFilePath(helpFolder, id);
        if (!file.isEmpty() && (help.isEmpty() || file != help)) {
            table[id] = file;
            if (help.isEmpty())
                help = file;
        }
    }
}

void CTqSystemFilesImpl::BuildMenuFile()
{
    const QString ui =
        BuildPath(UserFolder(UIRow), ShippedFolder(UIRow), CopyDefaults | CreateMissing).toQString();
    const QString system = ui + separator() + GetLanguage(CTqLanguageManager::kSystemLanguage);
    const QString fallback =
        ui + separator() + GetLanguage(CTqLanguageManager::kFallbackLanguage);
    const CTqResources* pResources = GetTqResources();
    const QString fileName =
        pResources ? pResources->GetPredefinedGroupFileName().toQString() : QString();
    const QString folder = QDir(system).exists() ? system : fallback;
    const CTqString menu(QDir::cleanPath(native(folder + separator() + fileName)));
    LanguageDefaults& table = LanguageDefaultsOf(MenuFileLocation);
    table[0] = menu;
    const int count = CTqLanguageManager::Get()->GetLangCount();
    for (int id = 1; id < count; ++id) {
        const CTqString file(
            native(BuildLanguagePath(UserFolder(UIRow), id, false).toQString() + fileName));
        if (file != menu)
            table[id] = file;
    }
}

void CTqSystemFilesImpl::BuildTemplatePath(bool usePrevious)
{
    if (folderExists(GetTemplateDWGPath().toQString()))
        return;
    const CTqString base = BuildPath(UserFolder(TemplateRow), ShippedFolder(TemplateRow),
                                     CopyDefaults | CreateMissing
                                         | (usePrevious ? UsePrevious : NoPathOptions));
    QString language = GetLanguage(CTqFileLocationVariables::GetLANGUAGE()).toQString();
    while (language.startsWith(QLatin1Char('\\')))
        language.remove(0, 1);
    while (language.startsWith(QLatin1Char('/')))
        language.remove(0, 1);
    const QString ofLanguage = base.toQString() + language;
    LanguageDefaults& table = LanguageDefaultsOf(TemplateDWGPathLocation);
    table[0] = folderExists(ofLanguage) ? CTqString(ofLanguage) : base;
    const int count = CTqLanguageManager::Get()->GetLangCount();
    for (int id = 1; id < count; ++id) {
        const CTqString folder = BuildLanguagePath(UserFolder(TemplateRow), id, usePrevious);
        if (folder != base)
            table[id] = folder;
    }
}

void CTqSystemFilesImpl::PostBuildPaths()
{
    if (GetSmartNewTemplateFile().isEmpty()) {
        CTqSystemServices* pServices = GetTqSystemServices();
        CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
        // ZVTEMPLATE lives in the host services, which exist while the kit runs.
        if (pHost) {
            const QString file =
                GetTemplateDWGPath().toQString() + pHost->getZVTEMPLATE().toQString();
            if (QFile::exists(file))
                SetSmartNewTemplateFile(CTqString(native(file)));
        }
    }
    if (GetFontFileMap().toQString() == QLatin1String(kDefaultFontFileMap)) {
        const QString file = native(QDir::cleanPath(applicationFolder() + separator()
                                                    + ShippedFolder(FontsRow))
                                    + separator() + QLatin1String(kDefaultFontFileMap));
        if (QFile::exists(file))
            SetFontFileMap(CTqString(file));
    }
}

CTqString CTqSystemFilesImpl::BuildPath(const QString& userFolder, const QString& shippedFolder,
                                        PathOptions options) const
{
    const bool copyDefaults = options.testFlag(CopyDefaults);
    const bool create = options.testFlag(CreateMissing);
    const QString root =
        GetPath(UserData, WithVersion | CreateMissing | (options & UsePrevious)).toQString();
    if (root.isEmpty())
        return CTqString();
    const QString result = native(root + separator() + userFolder);
    if (create && !userFolder.isEmpty() && !QDir(result).exists())
        QDir(root).mkpath(userFolder);
    if (copyDefaults) {
        const QStringList files =
            QDir(result).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        if (files.isEmpty())
            CopyFiles(QDir::cleanPath(applicationFolder() + separator() + shippedFolder), result);
    }
    return CTqString(result);
}

void CTqSystemFilesImpl::CopyFiles(const QString& source, const QString& target,
                                   SubfolderNames names)
{
    const QDir sourceFolder(source);
    const QDir targetFolder(target);
    if (source.isEmpty() || target.isEmpty() || !sourceFolder.exists() || !targetFolder.exists())
        return;
    const QString targetPath = targetFolder.canonicalPath();

    for (const QFileInfo& subfolder :
         sourceFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        const QString name =
            names == WholeNames ? subfolder.fileName() : subfolder.completeBaseName();
        if (name.isEmpty())
            continue;
        const QString into = native(targetPath + separator() + name);
        // A link at the target would take the copies, or the permission
        // changes, somewhere outside the user's folder.
        if (QFileInfo(into).isSymLink())
            continue;
        QDir(targetPath).mkdir(name);
        CopyFiles(subfolder.canonicalFilePath(), into, names);
    }

    for (const QFileInfo& file : sourceFolder.entryInfoList(QDir::Files, QDir::NoSort)) {
        const QString copy = native(target + separator() + file.fileName());
        if (QFileInfo(copy).isSymLink())
            continue;
        QFile::copy(file.filePath(), copy);   // never over an existing file
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner
                                        | QFileDevice::WriteUser);
    }
}

bool CTqSystemFilesImpl::CheckPathsExist(const std::vector<CTqString>& paths)
{
    for (const CTqString& path : paths) {
        if (!folderExists(path.toQString()))
            return false;
    }
    return true;
}

void CTqSystemFilesImpl::ResolveRelativePath(const QString& path, QString& result) const
{
    if (QDir::isRelativePath(path))
        result = native(QDir::cleanPath(applicationFolder() + separator() + path));
    else
        result = native(path);
}

CTqString CTqSystemFilesImpl::BuildLanguagePath(const QString& userFolder, int languageId,
                                                bool usePrevious) const
{
    const QString root =
        GetPath(UserData, WithVersion | CreateMissing | (usePrevious ? UsePrevious : NoPathOptions))
            .toQString();
    if (root.isEmpty())
        return CTqString();
    const QString folder = native(root + separator() + userFolder);
    if (!QDir(folder).exists())
        return CTqString();
    for (const int id : {languageId, int(CTqLanguageManager::kFallbackLanguage)}) {
        const QString language = GetLanguage(id).toQString();
        const QString ofLanguage =
            native(QDir::cleanPath(folder + separator() + language) + QLatin1Char('/'));
        if (QDir(ofLanguage).exists())
            return CTqString(ofLanguage);
    }
    return CTqString(folder);
}

CTqString CTqSystemFilesImpl::BuildHelpFilePath(const QString& folder, int languageId)
{
    QString path = folder;
    if (languageId != -1)
        path += GetLanguage(languageId).toQString();
    const QDir helpFolder(native(path));
    if (path.isEmpty() || !helpFolder.exists())
        return CTqString();
    const QStringList files = helpFolder.entryList({QStringLiteral("*.qhc")},
                                                   QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    if (files.isEmpty())
        return CTqString();
    return CTqString(native(helpFolder.absolutePath() + separator() + files.first()));
}

CTqString CTqSystemFilesImpl::GetLanguage(int languageId)
{
    const CTqString folder = CTqLanguageManager::Get()->GetInfoByLangId(languageId).folder;
    if (folder.isEmpty())
        return CTqString();
    return CTqString(folder.toQString() + separator());
}

void AssertFunc(const char* condition, const char* fileName, int lineNumber)
{
    VeltaAssertFuncA(fileName, lineNumber, condition, nullptr, false);
}
