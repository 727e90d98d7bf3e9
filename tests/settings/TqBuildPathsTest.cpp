#include "support/TqBuildPathsFixture.h"
#include "support/TqPrinters.h"

#include <settings/TqFileLocationVariables.h>
#include <settings/TqSettingsImpl.h>
#include <settings/TqSystemFilesImpl.h>
#include <settings/TqUserVersions.h>

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqAppDataProgress.h>
#include <kernel/TqUtils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Files = CTqSystemFilesImpl;

QString joined(const std::vector<CTqString>& list)
{
    QStringList parts;
    for (const CTqString& entry : list)
        parts.append(entry.toQString());
    return parts.join(QLatin1Char(';'));
}

// Every location as one text (lists joined with ";"), by its settings key.
std::map<std::string, QString> snapshot(const Files& files)
{
    std::map<std::string, QString> texts;
    const auto text = [&](const char* key, const CTqString& value) {
        texts[key] = value.toQString();
    };
    const auto list = [&](const char* key, const std::vector<CTqString>& value) {
        texts[key] = joined(value);
    };
    list("support_paths", files.GetSupportPath());
    list("workspace_path", files.GetWorkspacePath());
    list("drivers_path", files.GetDriversPath());
    list("drawings_paths", files.GetDrawingsPath());
    text("wblock_path", files.GetWBLOCKPath());
    list("menus_paths", files.GetMenusPath());
    text("menu_file", files.GetMenuFile());
    text("enterprise_menu_file", files.GetEnterpriseMenuFile());
    text("custom_icon_path", files.GetCustomIconPath());
    text("help_file", files.GetHelpFile());
    text("default_internet_url", files.GetDefaultInternetURL());
    text("config_file", files.GetConfigFile());
    text("text_editor", files.GetTextEditor());
    text("main_dictionary", files.GetMainDictionary());
    text("custom_dictionary", files.GetCustomDictionary());
    text("alt_font_file", files.GetAltFontFile());
    text("font_file_map", files.GetFontFileMap());
    text("plot_file", files.GetPlotFile());
    text("print_spool_executable", files.GetPrintSpoolExecutable());
    text("post_script_prolog_file", files.GetPostScriptPrologFile());
    text("print_spooler_path", files.GetPrintSpoolerPath());
    list("printer_config_path", files.GetPrinterConfigPath());
    list("printer_desc_path", files.GetPrinterDescPath());
    text("plot_style_tables_path", files.GetPlotStyleTablesPath());
    list("color_book_path", files.GetColorBookPath());
    text("template_dwg_path", files.GetTemplateDWGPath());
    text("vsta_templates", files.GetVSTATemplatesPath());
    text("smartnew_template_file", files.GetSmartNewTemplateFile());
    text("page_setup_overrides_template_path", files.GetPageSetupOverridesTemplateFile());
    list("tool_palette_path", files.GetToolPalettePath());
    text("log_file_path", files.GetLogFilePath());
    text("plot_log_file_path", files.GetPlotLogFilePath());
    text("temp_path", files.GetTempPath());
    list("texture_map_path", files.GetTextureMapPath());
    list("fonts_paths", files.GetFontsPath());
    text("multiline_style_path", files.GetMultilineStylePath());
    text("linetypes_path", files.GetLinetypesPath());
    text("alias_path", files.GetAliasPath());
    text("vsta_hostid", files.GetVSTAHostId());
    text("print_file", files.GetPrintFile());
    list("printer_style_sheet_path", files.GetPrinterStyleSheetPath());
    text("alt_tablet_menu_file", files.GetAltTabletMenuFile());
    text("xref_path", files.GetXRefPath());
    text("print_settings_path", files.GetPrintSettingsPath());
    list("drawing_border_paths", files.GetDrawingBorderPaths());
    list("title_block_paths", files.GetTitleBlockPaths());
    text("autosave (SAVEFILEPATH)", files.GetAutosavePath());
    text("temporary xrefs (XLOADPATH)", files.GetTempXRefPath());
    return texts;
}

// What the build tells the progress it finds registered.
class RecordingProgress : public CTqAppDataProgress
{
public:
    void setSteps(int steps) override { m_log.append(QStringLiteral("steps %1").arg(steps)); }
    void startManager() override { m_log.append(QStringLiteral("start")); }
    void updateProgressbar() override { ++m_nUpdates; }
    void finishManager() override
    {
        m_log.append(QStringLiteral("finish after %1").arg(m_nUpdates));
    }

    QStringList m_log;
    int m_nUpdates = 0;
};

// Registers the progress for one test, and leaves none behind.
class RegisteredProgress
{
public:
    RegisteredProgress() { SetTqAppDataProgress(&m_progress); }
    ~RegisteredProgress() { SetTqAppDataProgress(nullptr); }
    RecordingProgress m_progress;
};

class BuildPaths : public BuildPathsFixture
{
protected:
    void SetUp() override
    {
        BuildPathsFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pFixed = std::make_unique<CTqSettingsImpl>(
            QSettings::UserScope, CTqString(Root() + QStringLiteral("/profile_fixed.xml")),
            false);
        Files::SetFixedProfileSettings(m_pFixed.get());
    }

    void TearDown() override
    {
        Files::SetFixedProfileSettings(nullptr);
        m_pFixed.reset();
        BuildPathsFixture::TearDown();
    }

    QString V(const QString& relative) const { return Version() + QLatin1Char('/') + relative; }
    QString PreviousTempPath()
    {
        return m_pFixed->Read<QVariant>(CTqString("system"), CTqString("previous_temppath"))
            .toString();
    }

    std::unique_ptr<CTqSettingsImpl> m_pFixed;
};

} // namespace

// The first start on a new machine: every location empty, no user folder.
TEST_F(BuildPaths, FreshProfileGetsEveryDefaultFolderCreatedAndSeeded)
{
    // The user already has a menu of their own in the UI folder, which
    // otherwise holds no file: the folder is seeded, the user's file stays.
    Store(V("UI/en/predefined.cui"), "the user's menu");

    Files files;
    files.SetAdditioinalSupportPaths(CTqString(QStringLiteral("extra;/opt/lisp")));
    files.BuildPaths();

    const QString myDrawings = Documents() + QStringLiteral("/My Drawings/");
    const std::map<std::string, QString> expected = {
        {"support_paths", V("Support/") + ";" + Shipped("../Default Files/Support") + "/;"
                              + Shipped("extra") + "/;/opt/lisp/"},
        {"workspace_path", V("Workspace/")},
        {"drivers_path", V("")},
        {"drawings_paths", myDrawings},
        {"wblock_path", myDrawings},
        {"menus_paths", V("UI/")},
        {"menu_file", V("UI/en/predefined.cui")},
        {"enterprise_menu_file", "."},
        {"custom_icon_path", V("")},
        {"help_file", Shipped("../Resources/en/help.qhc")},
        {"default_internet_url", V("")},
        {"config_file", ""},
        {"text_editor", "Internal"},
        {"main_dictionary", "enu"},
        {"custom_dictionary", "sample.cus"},   // no file search yet: the bare name
        {"alt_font_file", "qusimp.shx"},
        {"font_file_map", "fonts.fmp"},
        {"plot_file", myDrawings + "."},
        {"print_spool_executable", V("")},
        {"post_script_prolog_file", V("")},
        {"print_spooler_path", V("")},
        {"printer_config_path", V("")},
        {"printer_desc_path", V("")},
        {"plot_style_tables_path", V("Print Styles/")},
        {"color_book_path", V("")},
        {"template_dwg_path", V("Template/")},
        {"vsta_templates", Shipped("../VSTATemplates")},
        {"smartnew_template_file", ""},
        {"page_setup_overrides_template_path", V("")},
        {"tool_palette_path", V("")},
        {"log_file_path", V("")},
        {"plot_log_file_path", V("")},
        {"temp_path", Temp() + "/Plandrel_tester_temp/"},
        {"texture_map_path", V("")},
        {"fonts_paths", Shipped("../Fonts") + "/;" + V("Fonts/")},
        {"multiline_style_path", V("RichLine Styles/")},
        {"linetypes_path", V("Linestyles/")},
        {"alias_path", V("Alias/")},
        {"vsta_hostid", ""},
        {"print_file", V("")},
        {"printer_style_sheet_path", V("Print Styles/")},
        {"alt_tablet_menu_file", V("")},
        {"xref_path", myDrawings},
        {"print_settings_path", V("Print Settings/")},
        {"drawing_border_paths", V("Drawing Components/Frames/")},
        {"title_block_paths", V("Drawing Components/Title Blocks/")},
        {"autosave (SAVEFILEPATH)", Home() + "/Documents/Plandrel_tester_autosave/"},
        {"temporary xrefs (XLOADPATH)", V("")},
    };
    const std::map<std::string, QString> built = snapshot(files);
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        ASSERT_EQ(built.count(key), 1u);
        EXPECT_EQ(built.at(key), value);
    }
    EXPECT_EQ(built.size(), expected.size());

    // On disk: which user folders exist and which hold the shipped files.
    struct DiskRow
    {
        Files::FolderRow row;
        bool bCreated;
        bool bSeeded;
    };
    const DiskRow disk[] = {
        {Files::SupportRow, true, true},         {Files::UIRow, true, true},
        {Files::FontsRow, true, false},          {Files::PrintStylesRow, true, true},
        {Files::RichLineStylesRow, true, true},  {Files::LinestylesRow, true, true},
        {Files::AliasRow, true, true},           {Files::WorkspaceRow, true, true},
        {Files::TemplateRow, true, true},        {Files::PrintSettingsRow, true, true},
        {Files::DrawingBorderRow, false, false}, {Files::TitleBlockRow, false, false},
    };
    for (const DiskRow& row : disk) {
        const QString folder = V(Files::UserFolder(row.row));
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(QDir(folder).exists(), row.bCreated);
        const QString copy = folder + QStringLiteral("shipped-%1.txt").arg(row.row);
        EXPECT_EQ(QFile::exists(copy), row.bSeeded);
    }
    EXPECT_FALSE(QFileInfo::exists(V("Drawing Components"))) << "nothing of rows 13 and 14";
    EXPECT_EQ(BytesOf(V("UI/en/predefined.cui")), QByteArray("the user's menu"));
    EXPECT_EQ(BytesOf(V("UI/de/predefined.cui")), QByteArray("shipped German menu"));
    EXPECT_TRUE(QDir(myDrawings).exists());
    EXPECT_TRUE(QDir(Home() + "/Documents/Plandrel_tester_autosave").exists());
    EXPECT_TRUE(Reports().isEmpty()) << Reports().join('\n').toStdString();
}

TEST_F(BuildPaths, LanguageTablesServeTheLanguageOfTheLANGUAGEVariable)
{
    Store(Shipped("../Default Files/Alias/de/alias.xml"), "Aliase");
    Files files;
    files.BuildPaths();
    struct Row
    {
        int language;
        QString alias;
        QString menu;
        QString help;
    };
    const Row rows[] = {
        {0, V("Alias/"), V("UI/en/predefined.cui"), Shipped("../Resources/en/help.qhc")},
        // German has its own alias and menu folders, but no help of its own.
        {1, V("Alias/de/"), V("UI/de/predefined.cui"), Shipped("../Resources/en/help.qhc")},
        {3, V("Alias/"), V("UI/en/predefined.cui"), Shipped("../Resources/fr/aide.qhc")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        CTqFileLocationVariables::SetLANGUAGE(row.language);
        EXPECT_EQ(files.GetAliasPath(), CTqString(row.alias));
        EXPECT_EQ(files.GetMenuFile(), CTqString(row.menu));
        EXPECT_EQ(files.GetHelpFile(), CTqString(row.help));
    }
}

TEST_F(BuildPaths, SecondBuildChangesNoLocation)
{
    Files files;
    files.BuildPaths();
    const auto first = snapshot(files);
    files.BuildPaths();
    EXPECT_EQ(snapshot(files), first);
}

// A folder the user (or a cleaning tool) deleted between two runs is there
// again, seeded again, after the next start's build.
TEST_F(BuildPaths, BrokenLocationsAreRebuiltOnTheNextStart)
{
    CTqSettingsImpl profile(QSettings::UserScope,
                            CTqString(Root() + QStringLiteral("/profile.xml")), false);
    {
        Files firstRun;
        firstRun.BuildPaths();
        firstRun.Save(&profile);
    }
    const QString autosave = Home() + QStringLiteral("/Documents/Plandrel_tester_autosave");
    for (const QString& gone : {V("Support"), V("Alias"), V("Workspace"),
                                Temp() + QStringLiteral("/Plandrel_tester_temp"), autosave,
                                Documents() + QStringLiteral("/My Drawings")}) {
        RemoveInside(RootDir(), gone);
        ASSERT_FALSE(QFileInfo::exists(gone));
    }
    CTqFileLocationVariables::Reset();

    Files nextRun;
    nextRun.Load(&profile);
    nextRun.BuildPaths();

    for (const QString& folder : {V("Support/"), V("Alias/"), V("Workspace/")})
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_TRUE(QFile::exists(V("Support/shipped-0.txt")));
    EXPECT_TRUE(QFile::exists(V("Alias/shipped-9.txt")));
    EXPECT_TRUE(QFile::exists(V("Workspace/shipped-10.txt")));
    EXPECT_TRUE(QDir(Temp() + QStringLiteral("/Plandrel_tester_temp")).exists());
    EXPECT_EQ(nextRun.GetAutosavePath(), CTqString(autosave + QLatin1Char('/')));
    EXPECT_TRUE(QDir(autosave).exists());
    EXPECT_TRUE(QDir(Documents() + QStringLiteral("/My Drawings")).exists());
    // The stale list is kept and the defaults are appended behind it.
    const std::vector<CTqString> support = nextRun.GetSupportPath();
    ASSERT_FALSE(support.empty());
    EXPECT_EQ(support.front(), CTqString(V("Support/")));
    EXPECT_EQ(support.back(), CTqString(Shipped("../Default Files/Support") + "/"));
}

TEST_F(BuildPaths, WithoutAUserVersionNothingIsBuiltAndThatIsToldOnce)
{
    CTqUserVersions::Reset();
    SetApplicationDirPath(Root() + QStringLiteral("/no-such-install/bin"));
    Files files;
    files.BuildPaths();
    files.BuildPaths();
    EXPECT_EQ(Reports().size(), 1) << Reports().join('\n').toStdString();
    EXPECT_TRUE(files.GetSupportPath().empty());
    EXPECT_TRUE(files.GetTempPath().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(UserDataRoot())) << "not even the user data root";
    EXPECT_FALSE(QFileInfo::exists(Documents() + QStringLiteral("/My Drawings")));
}

// Injected refusals of the autosave and log folders: the variable keeps what
// it held, the build goes on, and each refusal is told once over two builds.
TEST_F(BuildPaths, RefusedAutosaveOrLogFolderKeepsItsValue)
{
    struct Row
    {
        const char* variable;
        QString refused;
        std::function<CTqString(const Files&)> get;
    };
    const Row rows[] = {
        {"SAVEFILEPATH", Home() + QStringLiteral("/Documents/Plandrel_tester_autosave"),
         [](const Files& files) { return files.GetAutosavePath(); }},
        {"LOGFILEPATH", V(""), [](const Files& files) { return files.GetLogFilePath(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.variable);
        Files::ForgetReportedProblems();
        CTqFileLocationVariables::Reset();
        const QString refused = QDir::cleanPath(row.refused);
        CTqFileLocationVariables::SetFolderTest([refused](const QString& path) {
            return QDir::cleanPath(path) != refused && QDir(path).exists();
        });
        const int reportsBefore = Reports().size();
        Files files;
        EXPECT_NO_THROW(files.BuildPaths());
        EXPECT_NO_THROW(files.BuildPaths());
        EXPECT_TRUE(row.get(files).isEmpty()) << "the old value stays";
        EXPECT_EQ(Reports().size(), reportsBefore + 1);
        EXPECT_TRUE(Reports().last().contains(QLatin1String(row.variable)));
        EXPECT_EQ(files.GetTextEditor(), CTqString("Internal")) << "later steps still ran";
    }
}

TEST_F(BuildPaths, TemporaryFolderIsPrivateToTheUser)
{
    const QString folder = Temp() + QStringLiteral("/Plandrel_tester_temp");
    {
        // Made by the build: mode 0700.
        Files files;
        files.BuildPaths();
        struct stat status{};
        ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
    {
        // An existing folder of ours is narrowed to 0700.
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        Files files;
        files.BuildPaths();
        struct stat status{};
        ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
    }
    {
        // Someone put a link under the predictable name: not followed; a
        // fresh folder nobody could have made first is used instead.
        RemoveInside(RootDir(), folder);
        const QString elsewhere = Root() + QStringLiteral("/someone-elses");
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_TRUE(QFile::link(elsewhere, folder));
        Files files;
        files.BuildPaths();
        const QString used = files.GetTempPath().toQString();
        EXPECT_TRUE(used.startsWith(Temp() + QStringLiteral("/Plandrel_tester_temp.")))
            << used.toStdString();
        EXPECT_FALSE(QFileInfo(used).isSymLink());
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        ASSERT_EQ(Reports().size(), 1);
        EXPECT_TRUE(Reports().first().contains(folder));
    }
}

TEST_F(BuildPaths, PreviousTempPathIsStoredAsItIsAndAChangeResetsTheFolder)
{
    // With the token table in place a folded record would read back as the
    // temporary folder of the moment, whatever it was.
    CTqSystemFilesImpl::UpdateSystemPaths();
    const QString ownTemp = Root() + QStringLiteral("/own-temp");
    ASSERT_TRUE(QDir().mkpath(ownTemp));
    Files files;
    files.BuildPaths();
    EXPECT_EQ(PreviousTempPath(), Temp());

    struct Row
    {
        const char* why;
        QString systemTemp;
        QString expected;
    };
    const QString upper = Root() + QStringLiteral("/TMP");
    ASSERT_TRUE(QDir().mkpath(upper));
    const QString other = Root() + QStringLiteral("/other-tmp");
    ASSERT_TRUE(QDir().mkpath(other));
    const Row rows[] = {
        {"unchanged: the user's folder stays", Temp(), ownTemp + "/"},
        {"a difference in case only is no change", upper, ownTemp + "/"},
        {"a changed system folder resets it", other, other + "/Plandrel_tester_temp/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        files.SetTempPath(CTqString(ownTemp));
        qputenv("TMPDIR", QFile::encodeName(row.systemTemp));
        CTqSystemFilesImpl::UpdateSystemPaths();
        files.BuildPaths();
        EXPECT_EQ(files.GetTempPath(), CTqString(row.expected));
        EXPECT_EQ(PreviousTempPath(), row.systemTemp);
    }
}

TEST_F(BuildPaths, PrintSettingsFolderOnlyUnderFolderStorage)
{
    CTqPlotSettingsBase::SetDefaultStorageType(0);
    Files files;
    files.BuildPaths();
    EXPECT_TRUE(files.GetPrintSettingsPath().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(V("Print Settings")));
}

TEST_F(BuildPaths, IncompleteSupportListGetsItsDefaultsAppendedAgain)
{
    Files files;
    files.SetAdditioinalSupportPaths(CTqString(QStringLiteral("/opt/lisp")));
    const QString kept = Root() + QStringLiteral("/kept-support");
    ASSERT_TRUE(QDir().mkpath(kept));
    files.SetSupportPath({CTqString(kept)});
    files.BuildPaths();
    EXPECT_EQ(files.GetSupportPath().size(), 1u) << "a complete list gets nothing, not even "
                                                    "the additional folders";

    files.SetSupportPath({CTqString(V("Support/")), CTqString(Root() + "/gone")});
    files.BuildPaths();
    const QString expected = V("Support/") + ";" + Root() + "/gone/;" + V("Support/") + ";"
                             + Shipped("../Default Files/Support") + "/;/opt/lisp/";
    EXPECT_EQ(joined(files.GetSupportPath()), expected) << "duplicates included";
}

TEST_F(BuildPaths, PostBuildPathsTakesTheShippedFontMap)
{
    Store(Shipped("../Fonts/fonts.fmp"), "map");
    Files files;
    files.BuildPaths();
    ASSERT_EQ(files.GetFontFileMap(), CTqString("fonts.fmp"));
    files.PostBuildPaths();
    EXPECT_EQ(files.GetFontFileMap(), CTqString(Shipped("../Fonts/fonts.fmp")));
}

// The build reaches the progress through the kernel; with none registered
// (every other test here) it builds all the same.
TEST_F(BuildPaths, EachStepIsReportedToTheRegisteredProgress)
{
    ASSERT_EQ(GetTqAppDataProgress(), nullptr) << "nothing registers one outside the start-up";
    const struct
    {
        const char* why;
        int storageType;
        int steps;
    } rows[] = {
        {"the print settings folder is one step more", CTqPlotSettingsBase::kFolderStorage, 29},
        {"no print settings folder", 0, 28},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        CTqPlotSettingsBase::SetDefaultStorageType(row.storageType);
        RegisteredProgress registered;
        Files files;
        files.BuildPaths();
        EXPECT_EQ(registered.m_progress.m_log,
                  QStringList({QStringLiteral("steps %1").arg(row.steps), "start",
                               QStringLiteral("finish after %1").arg(row.steps)}));
    }

    // Without a version folder nothing is built, and no progress starts.
    CTqUserVersions::Reset();
    SetApplicationDirPath(Root() + QStringLiteral("/no-such-install/bin"));
    RegisteredProgress registered;
    Files files;
    files.BuildPaths();
    EXPECT_TRUE(registered.m_progress.m_log.isEmpty())
        << registered.m_progress.m_log.join(',').toStdString();
}
