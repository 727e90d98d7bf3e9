#include "TqSystemFilesImpl.h"

#include "TqFileLocationVariables.h"
#include "TqSettingsImpl.h"
#include "TqUserVersions.h"

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqAssert.h>
#include <kernel/TqResources.h>
#include <kernel/TqSettings.h>
#include <kernel/TqUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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

CTqString nativeForm(const CTqString& path)
{
    return CTqString(QDir::toNativeSeparators(path.toQString()));
}

CTqSettingsImpl* settingsImplOf(CTqSettings* pSettings)
{
    return dynamic_cast<CTqSettingsImpl*>(pSettings);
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

CTqString CTqSystemFilesImpl::GetPath(_PathType type, bool withVersion, bool create,
                                      bool usePrevious)
{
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
    add("TQ_APPDATA_PATH", GetPath(UserData, true, false, false).toQString());
    const QString previousOrCurrent = GetPath(UserData, true, false, true).toQString();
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
    if (!settingsImplOf(pSettings))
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
    if (!settingsImplOf(pSettings))
        return;
    for (const KeyRow& row : KeyRows()) {
        switch (row.kind) {
        case KeyRow::List: {
            std::vector<CTqString> list = this->*row.pList;
            for (CTqString& element : list)
                element = nativeForm(element);
            WriteArray(pSettings, row.key, list);
            break;
        }
        case KeyRow::Text:
            WriteString(pSettings, row.key, nativeForm(this->*row.pText));
            break;
        case KeyRow::LogFolder:
            WriteString(pSettings, row.key,
                        nativeForm(CTqFileLocationVariables::GetLOGFILEPATH()));
            break;
        case KeyRow::PrintSettingsFolder:
            if (isPrintSettingsFolderKept())
                WriteString(pSettings, row.key, nativeForm(this->*row.pText));
            break;
        }
    }
}

CTqString CTqSystemFilesImpl::ReadString(CTqSettings* pSettings, const CTqString& key) const
{
    CTqSettingsImpl* pImpl = settingsImplOf(pSettings);
    if (!pImpl || !pImpl->HasGroup(s_GroupName))
        return CTqString();
    return CTqString(pImpl->Read<QString>(s_GroupName, key));
}

std::vector<CTqString> CTqSystemFilesImpl::ReadArray(CTqSettings* pSettings,
                                                     const CTqString& key) const
{
    std::vector<CTqString> list;
    CTqSettingsImpl* pImpl = settingsImplOf(pSettings);
    if (pImpl && pImpl->HasGroup(s_GroupName))
        ReadStringArray(pSettings, s_GroupName, key, list);
    return list;
}

void CTqSystemFilesImpl::WriteString(CTqSettings* pSettings, const CTqString& key,
                                     const CTqString& text)
{
    if (CTqSettingsImpl* pImpl = settingsImplOf(pSettings))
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
    CTqSettingsImpl* pImpl = settingsImplOf(pSettings);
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
    if (CTqSettingsImpl* pImpl = settingsImplOf(pSettings))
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
    return GetPath(UserData, true, false, false);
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

void AssertFunc(const char* condition, const char* fileName, int lineNumber)
{
    VeltaAssertFuncA(fileName, lineNumber, condition, nullptr, false);
}
