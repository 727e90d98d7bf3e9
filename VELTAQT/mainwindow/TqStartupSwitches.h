#pragma once

#include <kit/TqExport.h>

#include "settings/TqProfileSwitches.h"

#include <kernel/TqString.h>

#include <QStringList>

#include <set>
#include <vector>

// The parsed command line of one start: the switches that steer it and the
// drawings to open. Built once by the application object from the effective
// argument vector, and again by the main window for a second start's message.
// Script, template and drawing file are looked up on their first read, so a
// missing file is reported once and the start goes on without it.
class TQ_EXPORT CTqStartupSwitches : public CTqProfileSwitches
{
public:
    enum class Switch
    {
        None,
        Script,
        Template,
        HardwareConfiguration,
        View,
        SupportFolders,
        DefaultPointingDevice,
        NoLogo,
        Profile,
        NoSSM,
        SheetSet,
        Workspace,
        PlotFile,
        IgnoreAllAsserts,
        ShowAllAsserts,
        DrawingFile,
        Minimized,
        Automation,
        PerformanceMonitor,
        Version,
        ActiveX,
        Hidden,
        Migration,
        ResetProfile,
        IgnoreBlacklist,
        ATFBomb,
        UseCrashpad,
        GLProfile,
    };

    // Parses arguments 1 to argc - 1: from argv (local 8-bit) when given, each
    // replaced by QCoreApplication::arguments() at the same index where that
    // list is long enough; without argv, from the string list.
    CTqStartupSwitches(int& argc, char** argv, const QStringList& arguments);
    CTqStartupSwitches(const CTqStartupSwitches&) = delete;
    CTqStartupSwitches& operator=(const CTqStartupSwitches&) = delete;

    const CTqString& GetScript() const;            // validated on first read
    const CTqString& GetTemplate() const;          // validated on first read
    const CTqString& GetDrawingFile() const;       // validated on first read; the last one given
    const std::vector<CTqString>& GetDrawingFiles() const { return m_drawingFiles; }
    const CTqString& GetHardwareConfiguration() const { return m_hardwareConfiguration; }
    const CTqString& GetView() const { return m_view; }
    const std::vector<CTqString>& GetSupportFolders() const { return m_supportFolders; }
    const CTqString& GetProfile() const override { return m_profile; }
    const CTqString& GetSheetSet() const { return m_sheetSet; }
    const CTqString& GetWorkspace() const { return m_workspace; }
    const CTqString& GetPlotFile() const { return m_plotFile; }
    const CTqString& GetGLProfileName() const { return m_glProfileName; }
    bool IsDefaultPointingDevice() const { return m_bDefaultPointingDevice; }
    bool IsNoLogo() const { return m_bNoLogo; }
    bool IsMinimized() const { return m_bMinimized; }
    bool IsHidden() const override { return m_bHidden; }
    bool IsNoSSM() const { return m_bNoSSM; }
    bool IsIgnoreAllAsserts() const { return m_bIgnoreAllAsserts; }
    bool IsAutomation() const { return m_bAutomation; }
    bool IsPerformanceMonitor() const { return m_bPerformanceMonitor; }
    bool ShowVersionInformation() const { return m_bShowVersionInformation; }
    bool IsIgnoreBlacklist() const { return m_bIgnoreBlacklist; }
    bool IsMigration() const { return m_bMigration; }
    bool IsResetProfile() const override { return m_bResetProfile; }
    bool IsATFBombed() const { return m_bATFBomb; }
    // "-b" or "-m" was given, with a value or not: the start has a script
    // of its own to run (never checked against the file system).
    bool IsScriptAsked() const { return m_bScriptAsked; }
    bool IsUseCrashpad() const { return m_bUseCrashpad; }

    // Setters store without checks; SetDrawingFile applies a drawing file as
    // a command-line argument does, SetSupportFolders splits at ";".
    void SetScript(const CTqString& value) { m_script = value; }
    void SetTemplate(const CTqString& value) { m_template = value; }
    void SetHardwareConfiguration(const CTqString& value) { m_hardwareConfiguration = value; }
    void SetView(const CTqString& value) { m_view = value; }
    void SetSupportFolders(const CTqString& value);
    void SetProfile(const CTqString& value) { m_profile = value; }
    void SetSheetSet(const CTqString& value) { m_sheetSet = value; }
    void SetWorkspace(const CTqString& value) { m_workspace = value; }
    void SetPlotFile(const CTqString& value) { m_plotFile = value; }
    void SetDrawingFile(const CTqString& value);
    void SetIsDefaultPointingDevice() { m_bDefaultPointingDevice = true; }
    void SetIsNoLogo() { m_bNoLogo = true; }
    void SetIsMinimized() { m_bMinimized = true; }
    void SetIsHidden() { m_bHidden = true; }
    void SetIsNoSSM() { m_bNoSSM = true; }
    void SetIsIgnoreAllAsserts(bool value) { m_bIgnoreAllAsserts = value; }
    void SetIsAutomation() { m_bAutomation = true; }
    void SetIsPerformanceMonitor() { m_bPerformanceMonitor = true; }
    void SetIsMigration() { m_bMigration = true; }
    void SetIsResetProfile() { m_bResetProfile = true; }
    void SetIsIgnoreBlacklist(bool value) { m_bIgnoreBlacklist = value; }
    void SetShowVersionInformation() { m_bShowVersionInformation = true; }

    // The switch an argument names ("-" and a name of the table, any case;
    // "--version" whole), or Switch::None.
    static Switch GetMode(const CTqString& argument);
    // Applies one switch with its value (empty for a switch without one);
    // false for Switch::None.
    bool GetValue(Switch mode, const CTqString& value);
    // True when the argument is "-" followed by name, ignoring case.
    static bool CheckParameterByMode(const CTqString& argument, const char* name);
    static bool TakesValue(Switch mode);

private:
    enum class Validated { Script, Template, DrawingFile };
    const CTqString& Validate(Validated which, CTqString& value, const char* message,
                              bool needsServices) const;

    mutable CTqString m_script;
    mutable CTqString m_template;
    CTqString m_hardwareConfiguration;
    CTqString m_view;
    std::vector<CTqString> m_supportFolders;
    bool m_bDefaultPointingDevice = false;
    bool m_bNoLogo = false;
    bool m_bMinimized = false;
    bool m_bHidden = false;
    CTqString m_profile;
    bool m_bNoSSM = false;
    CTqString m_sheetSet;
    CTqString m_workspace;
    mutable CTqString m_drawingFile;
    CTqString m_plotFile;
    CTqString m_glProfileName;
    std::vector<CTqString> m_drawingFiles;
    mutable std::set<Validated> m_validated;
    bool m_bIgnoreAllAsserts = true;
    bool m_bAutomation = false;
    bool m_bPerformanceMonitor = false;
    bool m_bShowVersionInformation = false;
    bool m_bIgnoreBlacklist = false;
    bool m_bMigration = false;
    bool m_bResetProfile = false;
    bool m_bATFBomb = false;
    bool m_bScriptAsked = false;
    bool m_bUseCrashpad = false;
};
