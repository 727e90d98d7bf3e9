#pragma once

#include "TqString.h"

#include <vector>

// The file locations and search paths of one profile, as the rest of the
// program asks for them. Folder getters give each folder with exactly one
// trailing separator (an empty folder stays empty); lists hold one folder per
// element. The shell implements it; every profile owns one.
class CTqSystemFiles
{
public:
    virtual ~CTqSystemFiles();

    virtual std::vector<CTqString> GetSupportPath() const = 0;
    virtual void SetSupportPath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetDrawingsPath() const = 0;
    virtual void SetDrawingsPath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetMenusPath() const = 0;
    virtual void SetMenusPath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetFontsPath() const = 0;
    virtual void SetFontsPath(const std::vector<CTqString>& paths) = 0;
    virtual CTqString GetTempPath() const = 0;
    virtual void SetTempPath(const CTqString& path) = 0;
    virtual CTqString GetHelpFile() const = 0;
    virtual void SetHelpFile(const CTqString& file) = 0;
    virtual CTqString GetPlotFile() const = 0;
    virtual void SetPlotFile(const CTqString& file) = 0;
    virtual CTqString GetPlotStyleTablesPath() const = 0;
    virtual void SetPlotStyleTablesPath(const CTqString& path) = 0;
    virtual CTqString GetWBLOCKPath() const = 0;
    virtual void SetWBLOCKPath(const CTqString& path) = 0;
    virtual CTqString GetMultilineStylePath() const = 0;
    virtual void SetMultilineStylePath(const CTqString& path) = 0;
    virtual CTqString GetLinetypesPath() const = 0;
    virtual void SetLinetypesPath(const CTqString& path) = 0;
    // The autosave folder. A changed folder that does not exist is refused
    // with OdError_InvalidSysvarValue.
    virtual CTqString GetAutosavePath() const = 0;
    virtual void SetAutosavePath(const CTqString& path) = 0;
    virtual CTqString GetAliasPath() const = 0;
    virtual void SetAliasPath(const CTqString& path) = 0;
    // Project folders are not kept: always empty, and setting one changes nothing.
    virtual CTqString GetProjectFilePath(const CTqString& projectName) const = 0;
    virtual void SetProjectFilePath(const CTqString& projectName, const CTqString& path) = 0;
    virtual std::vector<CTqString> GetWorkspacePath() const = 0;
    virtual void SetWorkspacePath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetDriversPath() const = 0;
    virtual void SetDriversPath(const std::vector<CTqString>& paths) = 0;
    virtual CTqString GetMenuFile() const = 0;
    virtual void SetMenuFile(const CTqString& file) = 0;
    virtual CTqString GetEnterpriseMenuFile() const = 0;
    virtual void SetEnterpriseMenuFile(const CTqString& file) = 0;
    virtual CTqString GetCustomIconPath() const = 0;
    virtual void SetCustomIconPath(const CTqString& path) = 0;
    virtual CTqString GetDefaultInternetURL() const = 0;
    virtual void SetDefaultInternetURL(const CTqString& url) = 0;
    virtual CTqString GetConfigFile() const = 0;
    virtual CTqString GetTextEditor() const = 0;
    virtual void SetTextEditor(const CTqString& program) = 0;
    virtual CTqString GetMainDictionary() const = 0;
    virtual void SetMainDictionary(const CTqString& name) = 0;
    virtual CTqString GetCustomDictionary() const = 0;
    virtual void SetCustomDictionary(const CTqString& file) = 0;
    virtual CTqString GetAltFontFile() const = 0;
    virtual void SetAltFontFile(const CTqString& file) = 0;
    virtual CTqString GetFontFileMap() const = 0;
    virtual void SetFontFileMap(const CTqString& file) = 0;
    virtual CTqString GetPrintFile() const = 0;
    virtual void SetPrintFile(const CTqString& file) = 0;
    virtual CTqString GetPrintSpoolExecutable() const = 0;
    virtual void SetPrintSpoolExecutable(const CTqString& program) = 0;
    virtual CTqString GetPostScriptPrologFile() const = 0;
    virtual void SetPostScriptPrologFile(const CTqString& file) = 0;
    virtual CTqString GetPrintSpoolerPath() const = 0;
    virtual void SetPrintSpoolerPath(const CTqString& path) = 0;
    virtual std::vector<CTqString> GetPrinterConfigPath() const = 0;
    virtual void SetPrinterConfigPath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetPrinterDescPath() const = 0;
    virtual void SetPrinterDescPath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetPrinterStyleSheetPath() const = 0;
    virtual void SetPrinterStyleSheetPath(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetColorBookPath() const = 0;
    virtual void SetColorBookPath(const std::vector<CTqString>& paths) = 0;
    virtual CTqString GetSmartNewTemplateFile() const = 0;
    virtual void SetSmartNewTemplateFile(const CTqString& file) = 0;
    virtual CTqString GetPageSetupOverridesTemplateFile() const = 0;
    virtual void SetPageSetupOverridesTemplateFile(const CTqString& file) = 0;
    virtual std::vector<CTqString> GetToolPalettePath() const = 0;
    virtual void SetToolPalettePath(const std::vector<CTqString>& paths) = 0;
    // The log folder. A changed folder that does not exist is refused with
    // OdError_InvalidSysvarValue.
    virtual CTqString GetLogFilePath() const = 0;
    virtual void SetLogFilePath(const CTqString& path) = 0;
    virtual CTqString GetPlotLogFilePath() const = 0;
    virtual void SetPlotLogFilePath(const CTqString& path) = 0;
    virtual CTqString GetTemplateDWGPath() const = 0;
    virtual void SetTemplateDWGPath(const CTqString& path) = 0;
    // The temporary folder of external references; any value is taken.
    virtual CTqString GetTempXRefPath() const = 0;
    virtual void SetTempXRefPath(const CTqString& path) = 0;
    virtual std::vector<CTqString> GetTextureMapPath() const = 0;
    virtual void SetTextureMapPath(const std::vector<CTqString>& paths) = 0;
    virtual CTqString GetAltTabletMenuFile() const = 0;
    virtual void SetAltTabletMenuFile(const CTqString& file) = 0;
    virtual CTqString GetVSTATemplatesPath() const = 0;
    virtual void SetVSTATemplatesPath(const CTqString& path) = 0;
    virtual CTqString GetVSTAHostId() const = 0;
    virtual void SetVSTAHostId(const CTqString& id) = 0;
    virtual CTqString GetXRefPath() const = 0;
    virtual void SetXRefPath(const CTqString& path) = 0;
    virtual CTqString GetPrintSettingsPath() const = 0;
    virtual void SetPrintSettingsPath(const CTqString& path) = 0;
    // The full path of the executable file, not its folder.
    virtual CTqString GetApplicationPath() const = 0;
    // The current version's user data folder; empty when it does not exist.
    virtual CTqString GetUserDataPath() const = 0;
    virtual std::vector<CTqString> GetDrawingBorderPaths() const = 0;
    virtual void SetDrawingBorderPaths(const std::vector<CTqString>& paths) = 0;
    virtual std::vector<CTqString> GetTitleBlockPaths() const = 0;
    virtual void SetTitleBlockPaths(const std::vector<CTqString>& paths) = 0;
};
