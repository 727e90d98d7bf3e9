// Building the default file locations: the user's folders below the version
// folder, seeded from the shipped ones, and the per-language defaults.

#include "TqSystemFilesImpl.h"

#include "TqFileLocationVariables.h"
#include "TqMigration.h"
#include "TqNativePath.h"
#include "TqUserVersions.h"

#include <kernel/TqAppDataProgress.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqLanguageManager.h>
#include <kernel/TqResources.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>
#include <kernel/TqUtilsMacNative.h>
#include <kit/OdDbBaseHostAppServices.h>
#include <kit/OdError.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <set>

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

CTqSettingsImpl* CTqSystemFilesImpl::FixedProfileSettings()
{
    return buildSeams().pFixedProfileSettings;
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
        HasUserAppDataOverride() || !CTqUserVersions::Current().isEmpty();
    if (!bVersionKnown || GetPath(UserData, WithVersion | CreateMissing).isEmpty()) {
        ReportOnce(QStringLiteral("no version folder"),
                   trBuild("The default file locations were not built: the program's version "
                           "is unknown (no readable \"%1\"), so there is no folder for the "
                           "user's files.")
                       .arg(CTqUserVersions::ShippedVersionFile()));
        return;
    }

    const bool bPrintSettingsFolder = IsPrintSettingsFolderKept();
    CTqAppDataProgress* pProgress = GetTqAppDataProgress();
    if (pProgress) {
        pProgress->setSteps(bPrintSettingsFolder ? 29 : 28);
        pProgress->startManager();
    }
    const auto stepDone = [pProgress]() {
        if (pProgress)
            pProgress->updateProgressbar();
    };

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

    if (pProgress)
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

