#include "TqResourcesImpl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

constexpr const char* kSwitchesGroup = "Switches";
constexpr const char* kReleasesGroup = "Releases";

// A comma makes Qt read an unquoted value as a list; give the text back as
// it stood in the file.
QString textOf(const QVariant& value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool parseSwitch(const QString& text, bool* pOk)
{
    const QString word = text.trimmed().toLower();
    *pOk = true;
    if (word == "yes" || word == "true" || word == "on" || word == "1")
        return true;
    if (word == "no" || word == "false" || word == "off" || word == "0" || word.isEmpty())
        return false;
    *pOk = false;
    return false;
}

} // namespace

CTqResourcesImpl::CTqResourcesImpl(const QString& folder)
    : m_filePath(QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(kFileName))
{
    Load();
}

void CTqResourcesImpl::Load()
{
    const QFileInfo info(m_filePath);
    if (!info.exists()) {
        m_loadError = QStringLiteral("%1: the file does not exist").arg(m_filePath);
        return;
    }
    // QSettings reads an unreadable file as an empty one; open it first so
    // the reason reaches the caller.
    QFile probe(m_filePath);
    if (!probe.open(QIODevice::ReadOnly)) {
        m_loadError =
            QStringLiteral("%1: cannot be read: %2").arg(m_filePath, probe.errorString());
        return;
    }
    probe.close();

    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        const char* why = settings.status() == QSettings::FormatError ? "is not a valid INI file"
                                                                      : "cannot be read";
        m_loadError = QStringLiteral("%1: %2").arg(m_filePath, QLatin1String(why));
        return;
    }

    QStringList problems;
    for (const QString& group : settings.childGroups()) {
        if (group == kReleasesGroup)
            continue;
        settings.beginGroup(group);
        for (const QString& key : settings.childKeys()) {
            const QString value = textOf(settings.value(key));
            const QString fullKey = group + QLatin1Char('/') + key;
            if (group != kSwitchesGroup) {
                m_texts.insert(fullKey, value);
                continue;
            }
            bool bOk = false;
            m_switches.insert(fullKey, parseSwitch(value, &bOk));
            if (!bOk)
                problems << QStringLiteral("%1: %2=%3 is neither yes nor no; taken as no")
                                .arg(m_filePath, fullKey, value);
        }
        settings.endGroup();
    }

    const int releaseCount = settings.beginReadArray(kReleasesGroup);
    for (int i = 0; i < releaseCount; ++i) {
        settings.setArrayIndex(i);
        m_releases.push_back(CTqString(textOf(settings.value("entry"))));
    }
    settings.endArray();

    m_bActiveXAdmitted = Switch("Switches/ActiveXAdmitted");
    m_loadError = problems.join(QLatin1Char('\n'));
}

CTqString CTqResourcesImpl::Text(const char* key) const
{
    return CTqString(m_texts.value(QLatin1String(key)));
}

bool CTqResourcesImpl::Switch(const char* key) const
{
    return m_switches.value(QLatin1String(key), false);
}

CTqString CTqResourcesImpl::GetProductName() const { return Text("Product/Name"); }
CTqString CTqResourcesImpl::GetApplicationName() const { return Text("Product/ApplicationName"); }
CTqString CTqResourcesImpl::GetOrganizationName() const { return Text("Organization/Name"); }
CTqString CTqResourcesImpl::GetOrganizationDomain() const { return Text("Organization/Domain"); }
CTqString CTqResourcesImpl::GetProductFolderName() const { return Text("Product/FolderName"); }
CTqString CTqResourcesImpl::GetProductVersion() const { return Text("Product/Version"); }
CTqString CTqResourcesImpl::GetProductVersionFull() const { return Text("Product/VersionFull"); }

std::vector<CTqString> CTqResourcesImpl::GetReleaseList() const
{
    return m_releases;
}

CTqString CTqResourcesImpl::GetResourceModuleName() const { return Text("Files/ResourceModule"); }

CTqString CTqResourcesImpl::GetNativeDrawingExtension() const
{
    return Text("Files/NativeDrawingExtension");
}

CTqString CTqResourcesImpl::GetProgramDataFolderName() const
{
    return Text("Files/ProgramDataFolder");
}

CTqString CTqResourcesImpl::GetCommonDataFolderName() const
{
    return Text("Files/CommonDataFolder");
}

CTqString CTqResourcesImpl::GetMainCuiFileName() const { return Text("Files/MainCuiFile"); }

CTqString CTqResourcesImpl::GetPredefinedGroupFileName() const
{
    return Text("Files/PredefinedGroupFile");
}

CTqString CTqResourcesImpl::GetDriverHelpUrl() const { return Text("Web/DriverHelpUrl"); }
CTqString CTqResourcesImpl::GetWebHost() const { return Text("Web/Host"); }

CTqString CTqResourcesImpl::GetCrashReportAddressList() const
{
    return Text("CrashReport/Addresses");
}

CTqString CTqResourcesImpl::GetCrashReportAddress(int id) const
{
    const std::vector<CTqString> entries = GetCrashReportAddressList().SplitW(L';');
    if (id >= 0 && id < static_cast<int>(entries.size())
        && !entries[static_cast<std::size_t>(id)].isEmpty())
        return entries[static_cast<std::size_t>(id)];
    return entries.front();
}

CTqString CTqResourcesImpl::GetCrashReportSubject() const { return Text("CrashReport/Subject"); }
CTqString CTqResourcesImpl::GetCrashReportMessage() const { return Text("CrashReport/Message"); }

CTqString CTqResourcesImpl::GetVariableAliasPassword() const
{
    return Text("Security/VariableAliasPassword");
}

CTqString CTqResourcesImpl::GetProxyCredentialsKey() const
{
    return Text("Security/ProxyCredentialsKey");
}

bool CTqResourcesImpl::IsAutomationEnabled() const { return Switch("Switches/Automation"); }
bool CTqResourcesImpl::IsWebAccessEnabled() const { return Switch("Switches/WebAccess"); }
bool CTqResourcesImpl::IsColorThemesEnabled() const { return Switch("Switches/ColorThemes"); }
bool CTqResourcesImpl::IsStyleSwitchable() const { return Switch("Switches/SwitchableStyle"); }
bool CTqResourcesImpl::IsGraphicsCacheEnabled() const { return Switch("Switches/GraphicsCache"); }

bool CTqResourcesImpl::IsPaletteRestricted() const
{
    return Switch("Switches/PaletteRestriction");
}

bool CTqResourcesImpl::IsOptionalToolbarEnabled() const
{
    return Switch("Switches/OptionalToolbar");
}

bool CTqResourcesImpl::IsNativeFormatEnabled() const { return Switch("Switches/NativeFormat"); }
bool CTqResourcesImpl::IsDrawingDropEnabled() const { return Switch("Switches/DrawingDrop"); }

bool CTqResourcesImpl::IsStartWithoutMigration() const
{
    return Switch("Switches/StartWithoutMigration");
}

bool CTqResourcesImpl::IsCuixImportEnabled() const { return Switch("Switches/CuixImport"); }
bool CTqResourcesImpl::IsDrawingFramesEnabled() const { return Switch("Switches/DrawingFrames"); }

bool CTqResourcesImpl::IsProgrammingManagerEnabled() const
{
    return Switch("Switches/ProgrammingManager");
}

bool CTqResourcesImpl::IsProductVariant() const { return Switch("Switches/ProductVariant"); }
bool CTqResourcesImpl::IsReducedVariant() const { return Switch("Switches/ReducedVariant"); }
bool CTqResourcesImpl::IsTiffDropEnabled() const { return Switch("Switches/TiffDrop"); }
bool CTqResourcesImpl::IsFileTabsOffInAutomation() const
{
    return Switch("Switches/FileTabsOffInAutomation");
}
bool CTqResourcesImpl::IsGraphicsSwapOff() const { return Switch("Switches/GraphicsSwapOff"); }
bool CTqResourcesImpl::IsActiveXAdmitted() const { return m_bActiveXAdmitted; }

void CTqResourcesImpl::SetActiveXAdmitted(bool bAdmitted)
{
    m_bActiveXAdmitted = bAdmitted;
}
