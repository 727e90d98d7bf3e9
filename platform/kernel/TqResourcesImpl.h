#pragma once

#include <kit/TqExport.h>

#include "TqResources.h"

#include <QHash>
#include <QString>

// The resources read from "TqResources.ini" in a folder. A file that is
// missing or cannot be read leaves every text empty and every switch off;
// LoadError() then says which file and why, and the caller decides.
class TQ_EXPORT CTqResourcesImpl : public CTqResources
{
public:
    static constexpr const char* kFileName = "TqResources.ini";

    explicit CTqResourcesImpl(const QString& folder);

    // Empty when the file was read whole; otherwise the file and what went
    // wrong (one line per problem).
    const QString& LoadError() const { return m_loadError; }
    const QString& FilePath() const { return m_filePath; }

    CTqString GetProductName() const override;
    CTqString GetApplicationName() const override;
    CTqString GetOrganizationName() const override;
    CTqString GetOrganizationDomain() const override;
    CTqString GetProductFolderName() const override;
    CTqString GetProductVersion() const override;
    CTqString GetProductVersionFull() const override;
    std::vector<CTqString> GetReleaseList() const override;

    CTqString GetResourceModuleName() const override;
    CTqString GetNativeDrawingExtension() const override;
    CTqString GetProgramDataFolderName() const override;
    CTqString GetCommonDataFolderName() const override;
    CTqString GetMainCuiFileName() const override;
    CTqString GetPredefinedGroupFileName() const override;

    CTqString GetDriverHelpUrl() const override;
    CTqString GetWebHost() const override;

    CTqString GetCrashReportAddressList() const override;
    CTqString GetCrashReportAddress(int id) const override;
    CTqString GetCrashReportSubject() const override;
    CTqString GetCrashReportMessage() const override;
    CTqString GetVariableAliasPassword() const override;
    CTqString GetProxyCredentialsKey() const override;

    bool IsAutomationEnabled() const override;
    bool IsWebAccessEnabled() const override;
    bool IsColorThemesEnabled() const override;
    bool IsStyleSwitchable() const override;
    bool IsGraphicsCacheEnabled() const override;
    bool IsPaletteRestricted() const override;
    bool IsOptionalToolbarEnabled() const override;
    bool IsNativeFormatEnabled() const override;
    bool IsDrawingDropEnabled() const override;
    bool IsStartWithoutMigration() const override;
    bool IsCuixImportEnabled() const override;
    bool IsDrawingFramesEnabled() const override;
    bool IsProgrammingManagerEnabled() const override;
    bool IsProductVariant() const override;
    bool IsReducedVariant() const override;
    bool IsTiffDropEnabled() const override;
    bool IsFileTabsOffInAutomation() const override;
    bool IsGraphicsSwapOff() const override;
    bool IsActiveXAdmitted() const override;
    void SetActiveXAdmitted(bool bAdmitted) override;

private:
    void Load();
    CTqString Text(const char* key) const;
    bool Switch(const char* key) const;

    QString m_filePath;
    QString m_loadError;
    QHash<QString, QString> m_texts;      // by "Group/Key"
    QHash<QString, bool> m_switches;      // by "Switches/Key"
    std::vector<CTqString> m_releases;
    bool m_bActiveXAdmitted = false;
};
