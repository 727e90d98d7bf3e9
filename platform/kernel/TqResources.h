#pragma once

#include <kit/TqExport.h>

#include "TqString.h"

#include <vector>

// The product's texts and yes/no switches: what this build is called, where
// its data lives and which optional features it offers. main creates the one
// instance from the file shipped beside the executable and registers it.
class TQ_EXPORT CTqResources
{
public:
    virtual ~CTqResources();

    // Names
    virtual CTqString GetProductName() const = 0;
    virtual CTqString GetApplicationName() const = 0;
    virtual CTqString GetOrganizationName() const = 0;
    virtual CTqString GetOrganizationDomain() const = 0;
    virtual CTqString GetProductFolderName() const = 0;
    virtual CTqString GetProductVersion() const = 0;        // "major.minor"
    virtual CTqString GetProductVersionFull() const = 0;    // "major.minor.patch"
    // Earlier releases, newest first, each "name;version".
    virtual std::vector<CTqString> GetReleaseList() const = 0;

    // Files and folders
    virtual CTqString GetResourceModuleName() const = 0;
    virtual CTqString GetNativeDrawingExtension() const = 0;   // with its dot
    virtual CTqString GetProgramDataFolderName() const = 0;   // the user's, in the config folder
    virtual CTqString GetCommonDataFolderName() const = 0;    // shared by every user
    virtual CTqString GetMainCuiFileName() const = 0;
    virtual CTqString GetPredefinedGroupFileName() const = 0;

    // Web
    virtual CTqString GetDriverHelpUrl() const = 0;   // empty: no help page to point at
    virtual CTqString GetWebHost() const = 0;

    // Crash reports
    virtual CTqString GetCrashReportAddressList() const = 0;   // "A;;C"
    // The entry of the list at id; an empty or missing entry falls back to
    // the first one.
    virtual CTqString GetCrashReportAddress(int id) const = 0;
    virtual CTqString GetCrashReportSubject() const = 0;
    virtual CTqString GetCrashReportMessage() const = 0;

    // Security settings
    // The password of the variable alias dictionary's payload; empty when
    // none is configured.
    virtual CTqString GetVariableAliasPassword() const = 0;
    // The key the stored proxy credentials are deciphered with (38
    // characters, a GUID with braces); empty when none is configured.
    virtual CTqString GetProxyCredentialsKey() const = 0;

    // Switches
    virtual bool IsAutomationEnabled() const = 0;
    virtual bool IsWebAccessEnabled() const = 0;
    virtual bool IsColorThemesEnabled() const = 0;
    virtual bool IsStyleSwitchable() const = 0;
    virtual bool IsGraphicsCacheEnabled() const = 0;
    virtual bool IsPaletteRestricted() const = 0;
    virtual bool IsOptionalToolbarEnabled() const = 0;
    virtual bool IsNativeFormatEnabled() const = 0;
    virtual bool IsDrawingDropEnabled() const = 0;
    virtual bool IsStartWithoutMigration() const = 0;
    virtual bool IsCuixImportEnabled() const = 0;
    virtual bool IsDrawingFramesEnabled() const = 0;
    virtual bool IsProgrammingManagerEnabled() const = 0;
    virtual bool IsProductVariant() const = 0;
    virtual bool IsReducedVariant() const = 0;
    virtual bool IsTiffDropEnabled() const = 0;
    // Whether a program driven as an automation server shows no file tabs:
    // FILETABSTATE then reads 0, and the tab bars and menus leave them out.
    virtual bool IsFileTabsOffInAutomation() const = 0;
    // Whether the graphics caches of drawings that leave the screen stay in
    // memory instead of going to temporary files (no file is ever written).
    virtual bool IsGraphicsSwapOff() const = 0;
    virtual bool IsActiveXAdmitted() const = 0;
    virtual void SetActiveXAdmitted(bool bAdmitted) = 0;   // for this run only
};

// The registered resources, or null before main registers them and after it
// unregisters them (null).
TQ_EXPORT void SetTqResources(CTqResources* pResources);
TQ_EXPORT CTqResources* GetTqResources();
