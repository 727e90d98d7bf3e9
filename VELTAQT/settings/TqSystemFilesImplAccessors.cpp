// The getters and setters of the file locations.

#include "TqSystemFilesImpl.h"

#include "TqFileLocationVariables.h"

#include <kernel/TqUtils.h>

#include <QDir>

namespace {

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

} // namespace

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
