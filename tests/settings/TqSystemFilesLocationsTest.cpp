#include "support/TqTemporaryUserFoldersFixture.h"
#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <settings/TqFileLocationVariables.h>
#include <settings/TqResolvedFileData.h>
#include <settings/TqSettingsImpl.h>
#include <settings/TqSystemFilesImpl.h>

#include <export/TqPlotSettingsBase.h>
#include <kernel/TqAssert.h>
#include <kit/OdAssert.h>
#include <kit/OdError.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Files = CTqSystemFilesImpl;
using List = std::vector<CTqString>;

CTqString text(const QString& value)
{
    return CTqString(value);
}

List list(std::initializer_list<const char*> values)
{
    List result;
    for (const char* value : values)
        result.push_back(text(QString::fromUtf8(value)));
    return result;
}

// Opens the language tables, which only the building of default locations
// writes in the program.
class TestFiles : public CTqSystemFilesImpl
{
public:
    using CTqSystemFilesImpl::LanguageDefaultsOf;
};

struct TextAccessor
{
    const char* name;
    CTqString (Files::*get)() const;
    void (Files::*set)(const CTqString&);
};

struct ListAccessor
{
    const char* name;
    List (Files::*get)() const;
    void (Files::*set)(const List&);
};

// Each row's key in "files" (Load and Save go by the key, getters by the member).
struct KeyedText
{
    const char* key;
    TextAccessor accessor;
};

struct KeyedList
{
    const char* key;
    ListAccessor accessor;
};

#define TQ_TEXT(name) TextAccessor{#name, &Files::Get##name, &Files::Set##name}
#define TQ_LIST(name) ListAccessor{#name, &Files::Get##name, &Files::Set##name}

const TextAccessor kAsStoredTexts[] = {
    TQ_TEXT(PlotFile), TQ_TEXT(EnterpriseMenuFile), TQ_TEXT(DefaultInternetURL),
    TQ_TEXT(TextEditor), TQ_TEXT(MainDictionary), TQ_TEXT(CustomDictionary),
    TQ_TEXT(AltFontFile), TQ_TEXT(FontFileMap), TQ_TEXT(PrintFile),
    TQ_TEXT(PrintSpoolExecutable), TQ_TEXT(PostScriptPrologFile),
    TQ_TEXT(SmartNewTemplateFile), TQ_TEXT(PageSetupOverridesTemplateFile),
    TQ_TEXT(AltTabletMenuFile), TQ_TEXT(VSTATemplatesPath), TQ_TEXT(VSTAHostId),
};

const TextAccessor kFolderTexts[] = {
    TQ_TEXT(TempPath), TQ_TEXT(WBLOCKPath), TQ_TEXT(CustomIconPath),
    TQ_TEXT(PrintSpoolerPath), TQ_TEXT(PlotLogFilePath), TQ_TEXT(XRefPath),
    TQ_TEXT(PrintSettingsPath),
};

const ListAccessor kLists[] = {
    TQ_LIST(SupportPath), TQ_LIST(DrawingsPath), TQ_LIST(MenusPath), TQ_LIST(FontsPath),
    TQ_LIST(WorkspacePath), TQ_LIST(DriversPath), TQ_LIST(PrinterConfigPath),
    TQ_LIST(PrinterDescPath), TQ_LIST(PrinterStyleSheetPath), TQ_LIST(ColorBookPath),
    TQ_LIST(ToolPalettePath), TQ_LIST(TextureMapPath), TQ_LIST(DrawingBorderPaths),
    TQ_LIST(TitleBlockPaths),
};

struct LanguageAccessor
{
    TextAccessor accessor;
    Files::LanguageLocation location;
    bool bCleanFolder;   // the setter stores a cleaned folder
};

const LanguageAccessor kLanguageTexts[] = {
    {TQ_TEXT(MenuFile), Files::MenuFileLocation, false},
    {TQ_TEXT(HelpFile), Files::HelpFileLocation, false},
    {TQ_TEXT(AliasPath), Files::AliasPathLocation, true},
    {TQ_TEXT(LinetypesPath), Files::LinetypesPathLocation, true},
    {TQ_TEXT(MultilineStylePath), Files::MultilineStylePathLocation, true},
    {TQ_TEXT(PlotStyleTablesPath), Files::PlotStyleTablesPathLocation, true},
    {TQ_TEXT(TemplateDWGPath), Files::TemplateDWGPathLocation, true},
};

const KeyedText kKeyedTexts[] = {
    {"plot_file", TQ_TEXT(PlotFile)},
    {"enterprise_menu_file", TQ_TEXT(EnterpriseMenuFile)},
    {"default_internet_url", TQ_TEXT(DefaultInternetURL)},
    {"text_editor", TQ_TEXT(TextEditor)},
    {"main_dictionary", TQ_TEXT(MainDictionary)},
    {"custom_dictionary", TQ_TEXT(CustomDictionary)},
    {"alt_font_file", TQ_TEXT(AltFontFile)},
    {"font_file_map", TQ_TEXT(FontFileMap)},
    {"print_file", TQ_TEXT(PrintFile)},
    {"print_spool_executable", TQ_TEXT(PrintSpoolExecutable)},
    {"post_script_prolog_file", TQ_TEXT(PostScriptPrologFile)},
    {"smartnew_template_file", TQ_TEXT(SmartNewTemplateFile)},
    {"page_setup_overrides_template_path", TQ_TEXT(PageSetupOverridesTemplateFile)},
    {"alt_tablet_menu_file", TQ_TEXT(AltTabletMenuFile)},
    {"vsta_templates", TQ_TEXT(VSTATemplatesPath)},
    {"vsta_hostid", TQ_TEXT(VSTAHostId)},
    {"temp_path", TQ_TEXT(TempPath)},
    {"wblock_path", TQ_TEXT(WBLOCKPath)},
    {"custom_icon_path", TQ_TEXT(CustomIconPath)},
    {"print_spooler_path", TQ_TEXT(PrintSpoolerPath)},
    {"plot_log_file_path", TQ_TEXT(PlotLogFilePath)},
    {"xref_path", TQ_TEXT(XRefPath)},
    {"print_settings_path", TQ_TEXT(PrintSettingsPath)},
    {"menu_file", TQ_TEXT(MenuFile)},
    {"help_file", TQ_TEXT(HelpFile)},
    {"alias_path", TQ_TEXT(AliasPath)},
    {"linetypes_path", TQ_TEXT(LinetypesPath)},
    {"multiline_style_path", TQ_TEXT(MultilineStylePath)},
    {"plot_style_tables_path", TQ_TEXT(PlotStyleTablesPath)},
    {"template_dwg_path", TQ_TEXT(TemplateDWGPath)},
};

const KeyedList kKeyedLists[] = {
    {"support_paths", TQ_LIST(SupportPath)},
    {"drawings_paths", TQ_LIST(DrawingsPath)},
    {"menus_paths", TQ_LIST(MenusPath)},
    {"fonts_paths", TQ_LIST(FontsPath)},
    {"workspace_path", TQ_LIST(WorkspacePath)},
    {"drivers_path", TQ_LIST(DriversPath)},
    {"printer_config_path", TQ_LIST(PrinterConfigPath)},
    {"printer_desc_path", TQ_LIST(PrinterDescPath)},
    {"printer_style_sheet_path", TQ_LIST(PrinterStyleSheetPath)},
    {"color_book_path", TQ_LIST(ColorBookPath)},
    {"tool_palette_path", TQ_LIST(ToolPalettePath)},
    {"texture_map_path", TQ_LIST(TextureMapPath)},
    {"drawing_border_paths", TQ_LIST(DrawingBorderPaths)},
    {"title_block_paths", TQ_LIST(TitleBlockPaths)},
};

#undef TQ_TEXT
#undef TQ_LIST

// A settings object that is not the program's own: Load and Save leave it
// (and the locations) alone. It counts every call it gets.
class ForeignSettings : public CTqSettings
{
public:
    bool HasGroup(const CTqString&) override { return Called(true); }
    bool HasKey(const CTqString&, const CTqString&) override { return Called(true); }
    std::vector<CTqString> GetGroups(const CTqString&) override { return Called(List()); }
    std::vector<CTqString> GetKeys(const CTqString&) override { return Called(List()); }
    ValueType GetType(const CTqString&, const CTqString&) override { return Called(kString); }
    OdResBufPtr Read(const CTqString&, const CTqString&, ValueType) override
    {
        return Called(OdResBufPtr());
    }
    void Write(const CTqString&, const CTqString&, const OdResBufPtr&) override { ++m_nCalls; }
    void RemoveKey(const CTqString&, const CTqString&) override { ++m_nCalls; }
    bool RemoveGroup(const CTqString&) override { return Called(true); }
    bool IsEmpty() const override { return false; }
    bool HasGroup(const CTqString&, const CTqString&) override { return Called(true); }

    int m_nCalls = 0;

private:
    template <typename T>
    T Called(T result)
    {
        ++m_nCalls;
        return result;
    }
};

// Locations over a temporary account whose version folder exists, so that
// the token table knows "TQ_APPDATA_PATH".
class FileLocations : public TqTemporaryUserFoldersFixture
{
protected:
    void SetUp() override
    {
        TqTemporaryUserFoldersFixture::SetUp();
        ASSERT_FALSE(
            Files::GetPath(Files::UserData, Files::WithVersion | Files::CreateMissing).isEmpty());
        m_pFiles = std::make_unique<TestFiles>();
        m_pSettings = std::make_unique<CTqSettingsImpl>(
            QSettings::UserScope, text(Root() + "/profile.xml"), false);
    }

    QString Raw(const char* key)
    {
        return m_pSettings->Read<QVariant>(Files::s_GroupName, text(QString::fromLatin1(key)))
            .toString();
    }
    void WriteRaw(const char* key, const QString& value)
    {
        m_pSettings->Write<QVariant>(Files::s_GroupName, text(QString::fromLatin1(key)),
                                     QVariant(value));
    }

    std::unique_ptr<TestFiles> m_pFiles;
    std::unique_ptr<CTqSettingsImpl> m_pSettings;
};

} // namespace

TEST_F(FileLocations, FolderGettersEndInExactlyOneSeparator)
{
    struct Row
    {
        const char* stored;
        const char* got;
    };
    const Row rows[] = {
        {"a//", "a/"}, {"\\", ""}, {"", ""}, {"/x\\/", "/x/"}, {"b", "b/"}, {" c", " c/"},
    };
    for (const TextAccessor& accessor : kFolderTexts) {
        SCOPED_TRACE(accessor.name);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.stored);
            (m_pFiles.get()->*accessor.set)(text(row.stored));
            EXPECT_EQ((m_pFiles.get()->*accessor.get)(), text(row.got));
        }
    }
    for (const ListAccessor& accessor : kLists) {
        SCOPED_TRACE(accessor.name);
        (m_pFiles.get()->*accessor.set)(list({"a//", "\\", "", "b"}));
        EXPECT_EQ((m_pFiles.get()->*accessor.get)(), list({"a/", "", "", "b/"}));
    }
}

TEST_F(FileLocations, EveryTextKeepsItsOwnValue)
{
    // Distinct values set first and read afterwards: a setter wired to
    // another location's member shows as a wrong value somewhere.
    int n = 0;
    for (const TextAccessor& accessor : kAsStoredTexts)
        (m_pFiles.get()->*accessor.set)(text(QStringLiteral("value %1//").arg(n++)));
    for (const TextAccessor& accessor : kFolderTexts)
        (m_pFiles.get()->*accessor.set)(text(QStringLiteral("/folder %1").arg(n++)));
    for (const ListAccessor& accessor : kLists)
        (m_pFiles.get()->*accessor.set)({text(QStringLiteral("/list %1").arg(n++))});

    n = 0;
    for (const TextAccessor& accessor : kAsStoredTexts) {
        SCOPED_TRACE(accessor.name);
        EXPECT_EQ((m_pFiles.get()->*accessor.get)(), text(QStringLiteral("value %1//").arg(n++)))
            << "kept as stored";
    }
    for (const TextAccessor& accessor : kFolderTexts) {
        SCOPED_TRACE(accessor.name);
        EXPECT_EQ((m_pFiles.get()->*accessor.get)(), text(QStringLiteral("/folder %1/").arg(n++)));
    }
    for (const ListAccessor& accessor : kLists) {
        SCOPED_TRACE(accessor.name);
        const List expected{text(QStringLiteral("/list %1/").arg(n++))};
        EXPECT_EQ((m_pFiles.get()->*accessor.get)(), expected);
    }
}

TEST_F(FileLocations, LanguageDefaultsFallBackFromStoredToLanguageToLanguageZero)
{
    struct Row
    {
        const char* why;
        const char* stored;
        int language;
        std::map<int, const char*> defaults;
        const char* expected;
    };
    const Row rows[] = {
        {"the user's value wins", "/mine/", 3, {{0, "zero"}, {3, "three"}}, "/mine/"},
        {"the current language's entry", "", 3, {{0, "zero"}, {3, "three"}}, "three"},
        {"language 0 serves the others", "", 7, {{0, "zero"}, {3, "three"}}, "zero"},
        {"no entry at all", "", 7, {{3, "three"}}, ""},
        {"no table", "", 0, {}, ""},
    };
    for (const LanguageAccessor& location : kLanguageTexts) {
        SCOPED_TRACE(location.accessor.name);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.why);
            TestFiles files;
            for (const auto& [language, path] : row.defaults)
                files.LanguageDefaultsOf(location.location)[language] = text(path);
            (files.*location.accessor.set)(text(row.stored));
            CTqFileLocationVariables::SetLANGUAGE(row.language);
            EXPECT_EQ((files.*location.accessor.get)(), text(row.expected));
        }
    }
}

TEST_F(FileLocations, CleanFolderSettersKeepAClearedLocationEmpty)
{
    struct Row
    {
        const char* given;
        const char* stored;   // as the getter shows it, with language 0 "fallback/"
    };
    const Row rows[] = {
        {"a/b/../c//", "a/c/"},
        {"/x/./y", "/x/y/"},
        {"/", "/"},
        {"", "fallback/"},   // empty stays empty, so the language default is reached
    };
    for (const LanguageAccessor& location : kLanguageTexts) {
        if (!location.bCleanFolder)
            continue;
        SCOPED_TRACE(location.accessor.name);
        m_pFiles->LanguageDefaultsOf(location.location)[0] = text("fallback/");
        for (const Row& row : rows) {
            SCOPED_TRACE(row.given);
            (m_pFiles.get()->*location.accessor.set)(text(row.given));
            EXPECT_EQ((m_pFiles.get()->*location.accessor.get)(), text(row.stored));
        }
    }
}

TEST_F(FileLocations, VariableLocationsFollowTheirSetterRules)
{
    const QString existing = Root();
    const QString missing = Root() + "/missing";
    struct Row
    {
        const char* name;
        TextAccessor accessor;
        bool bFolderMustExist;
        bool bFolderForm;
    };
    const Row rows[] = {
        {"SAVEFILEPATH", {"AutosavePath", &Files::GetAutosavePath, &Files::SetAutosavePath},
         true, true},
        {"LOGFILEPATH", {"LogFilePath", &Files::GetLogFilePath, &Files::SetLogFilePath}, true,
         false},
        {"XLOADPATH", {"TempXRefPath", &Files::GetTempXRefPath, &Files::SetTempXRefPath}, false,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        (m_pFiles.get()->*row.accessor.set)(text(existing + "//"));
        const CTqString shown = text(row.bFolderForm ? existing + "/" : existing + "//");
        EXPECT_EQ((m_pFiles.get()->*row.accessor.get)(), shown);

        if (row.bFolderMustExist) {
            try {
                (m_pFiles.get()->*row.accessor.set)(text(missing));
                ADD_FAILURE() << "a missing folder was taken";
            } catch (const OdError_InvalidSysvarValue& error) {
                EXPECT_EQ(error.name(), text(row.name));
            }
            EXPECT_EQ((m_pFiles.get()->*row.accessor.get)(), shown) << "value kept";
        } else {
            (m_pFiles.get()->*row.accessor.set)(text(missing));
            EXPECT_EQ((m_pFiles.get()->*row.accessor.get)(), text(missing + "/"));
        }
        // The empty text names the working folder, which exists.
        EXPECT_NO_THROW((m_pFiles.get()->*row.accessor.set)(CTqString()));
        EXPECT_EQ((m_pFiles.get()->*row.accessor.get)(), CTqString());
    }
    EXPECT_EQ(m_pFiles->GetProjectFilePath(text("any")), CTqString());
}

TEST_F(FileLocations, LoadDropsEmptyAndCaseDuplicateListItems)
{
    WriteRaw("support_paths", "/a/;/b;;/A/; /c /;/c/");
    m_pFiles->Load(m_pSettings.get());
    EXPECT_EQ(m_pFiles->ReadArray(m_pSettings.get(), text("support_paths")),
              list({"/a/", "/b", " /c /", "/c/"}));
    EXPECT_EQ(m_pFiles->GetSupportPath(), list({"/a/", "/b/", " /c /", "/c/"}));

    WriteRaw("support_paths", "/a/;/b;;/A/;/c/");
    m_pFiles->Load(m_pSettings.get());
    EXPECT_EQ(m_pFiles->GetSupportPath(), list({"/a/", "/b/", "/c/"}));
}

TEST_F(FileLocations, SaveThenLoadGivesEveryLocationBackWithTokensInTheFile)
{
    const QString version = VersionFolder(kVersion);
    const QString log = Home() + "/logs";
    ASSERT_TRUE(QDir().mkpath(log));
    m_pFiles->SetLogFilePath(text(log));
    int n = 0;
    for (const KeyedText& row : kKeyedTexts)
        (m_pFiles.get()->*row.accessor.set)(text(version + QStringLiteral("/text%1/").arg(n++)));
    for (const KeyedList& row : kKeyedLists) {
        const QString item = version + QStringLiteral("/list%1").arg(n++);
        (m_pFiles.get()->*row.accessor.set)({text(item), CTqString(), text(item.toUpper()),
                                             text(Home() + "/b")});
    }

    m_pFiles->Save(m_pSettings.get());
    EXPECT_EQ(Raw("support_paths"),
              "%TQ_APPDATA_PATH%/list" + QString::number(std::size(kKeyedTexts))
                  + ";;" + version.toUpper() + "/LIST" + QString::number(std::size(kKeyedTexts))
                  + ";%TQ_HOME_PATH%/b")
        << "joined with \";\", nothing after the last, known folders as tokens";
    EXPECT_EQ(Raw("log_file_path"), "%TQ_HOME_PATH%/logs");
    ASSERT_TRUE(m_pSettings->SyncWrite()) << m_pSettings->LastError().toStdString();

    CTqFileLocationVariables::Reset();
    CTqSettingsImpl reread(QSettings::UserScope, text(Root() + "/profile.xml"), false);
    ASSERT_TRUE(reread.SyncRead()) << reread.LastError().toStdString();
    TestFiles loaded;
    loaded.Load(&reread);

    for (const KeyedText& row : kKeyedTexts) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ((loaded.*row.accessor.get)(), (m_pFiles.get()->*row.accessor.get)());
    }
    for (const KeyedList& row : kKeyedLists) {
        SCOPED_TRACE(row.key);
        List expected = (m_pFiles.get()->*row.accessor.get)();
        expected.erase(expected.begin() + 1, expected.begin() + 3);   // empty, case duplicate
        EXPECT_EQ((loaded.*row.accessor.get)(), expected);
    }
    EXPECT_EQ(loaded.GetLogFilePath(), text(log));
}

TEST_F(FileLocations, AMissingGroupEmptiesEveryLocation)
{
    for (const KeyedText& row : kKeyedTexts)
        (m_pFiles.get()->*row.accessor.set)(text("/kept/"));
    for (const KeyedList& row : kKeyedLists)
        (m_pFiles.get()->*row.accessor.set)({text("/kept/")});
    m_pFiles->SetLogFilePath(text(Root()));
    m_pSettings->Write<QString>(text("other"), text("support_paths"), QStringLiteral("/x"));

    m_pFiles->Load(m_pSettings.get());
    for (const KeyedText& row : kKeyedTexts) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ((m_pFiles.get()->*row.accessor.get)(), CTqString());
    }
    for (const KeyedList& row : kKeyedLists) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ((m_pFiles.get()->*row.accessor.get)(), List());
    }
    EXPECT_EQ(m_pFiles->GetLogFilePath(), CTqString())
        << "the empty text names the working folder";
}

TEST_F(FileLocations, NullOrForeignSettingsLoadAndSaveNothing)
{
    m_pFiles->SetSupportPath({text("/kept")});
    m_pFiles->SetMenuFile(text("kept.cui"));
    m_pFiles->SetLogFilePath(text(Root()));
    ForeignSettings foreign;
    for (CTqSettings* pSettings : {static_cast<CTqSettings*>(nullptr),
                                   static_cast<CTqSettings*>(&foreign)}) {
        m_pFiles->Load(pSettings);
        m_pFiles->Save(pSettings);
    }
    EXPECT_EQ(foreign.m_nCalls, 0);
    EXPECT_EQ(m_pFiles->GetSupportPath(), list({"/kept/"}));
    EXPECT_EQ(m_pFiles->GetMenuFile(), text("kept.cui"));
    EXPECT_EQ(m_pFiles->GetLogFilePath(), text(Root()));
}

TEST_F(FileLocations, LoadSetsTheLogFolderOnlyWhenItExistsOrCanBeMade)
{
    // A plain file where a parent folder should be: no one can make the
    // folder, not even root.
    QFile blocker(Root() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Row
    {
        const char* why;
        QString stored;
        QString expected;
        bool bExistsAfter;
    };
    const Row rows[] = {
        {"existing folder", Temp(), Temp(), true},
        {"missing folder is made with its parents", Root() + "/logs/deep/er",
         Root() + "/logs/deep/er", true},
        {"folder that cannot be made keeps the variable", Root() + "/blocker/logs",
         Root() + "/logs/deep/er", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        WriteRaw("log_file_path", row.stored);
        m_pFiles->Load(m_pSettings.get());
        EXPECT_EQ(m_pFiles->GetLogFilePath(), text(row.expected));
        EXPECT_EQ(QFileInfo(row.stored).isDir(), row.bExistsAfter);
    }
}

TEST_F(FileLocations, PrintSettingsFolderIsALocationOnlyUnderFolderStorage)
{
    WriteRaw("print_settings_path", "/stored/");
    m_pFiles->SetPrintSettingsPath(text("/mine/"));

    CTqPlotSettingsBase::SetDefaultStorageType(2);
    m_pFiles->Load(m_pSettings.get());
    EXPECT_EQ(m_pFiles->GetPrintSettingsPath(), text("/mine/")) << "not read";
    m_pFiles->Save(m_pSettings.get());
    EXPECT_EQ(Raw("print_settings_path"), "/stored/") << "not written";

    CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
    m_pFiles->Load(m_pSettings.get());
    EXPECT_EQ(m_pFiles->GetPrintSettingsPath(), text("/stored/"));
    m_pFiles->SetPrintSettingsPath(text("/mine/"));
    m_pFiles->Save(m_pSettings.get());
    EXPECT_EQ(Raw("print_settings_path"), "/mine/");
}

TEST(TqResolvedFileData, AssignmentRetestsTheFileTheCopyConstructorDoesNot)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("found.shx");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const CTqResolvedFileData hit(text("found.shx"), text(path),
                                  CTqResolvedFileData::Flag::Found
                                      | CTqResolvedFileData::Flag::Reported);
    CTqResolvedFileData assignedWhileThere;
    assignedWhileThere = hit;
    EXPECT_TRUE(assignedWhileThere.IsFound());
    EXPECT_TRUE(assignedWhileThere.IsValid());

    ASSERT_TRUE(QFile::remove(path));
    const CTqResolvedFileData copied(hit);
    CTqResolvedFileData assigned;
    assigned = hit;
    EXPECT_TRUE(copied.IsFound());
    EXPECT_FALSE(copied.IsValid());
    EXPECT_FALSE(assigned.IsFound());
    EXPECT_FALSE(assigned.IsValid());
    EXPECT_EQ(assigned.RequestedPath(), text("found.shx"));
    EXPECT_EQ(assigned.ResolvedPath(), text(path));
    EXPECT_TRUE(assigned.IsReported());

    CTqResolvedFileData self(hit);
    CTqResolvedFileData& alias = self;
    self = alias;
    EXPECT_TRUE(self.IsFound()) << "assigning an entry to itself changes nothing";
}

TEST(TqAssertFunc, KitAssertionsReachTheProgramsReporterWhileInstalled)
{
    std::vector<std::string> heard;
    const TqAssertHandler previous = SetTqAssertHandler(
        [&heard](const char* file, int, const char* condition, const char* message) {
            heard.push_back(std::string(condition) + (message ? " with a message" : "") + " in "
                            + QFileInfo(QString::fromUtf8(file)).fileName().toStdString());
        });
    UseCustomAssert(true);
    const int two = 2;

    odSetAssertFunc(&AssertFunc);
    ODA_ASSERT(two == 3);
    ODA_ASSERT(two == 2);
    odSetAssertFunc(nullptr);
    ODA_ASSERT(two == 4);   // to stderr only

    UseCustomAssert(false);
    SetTqAssertHandler(previous);
    EXPECT_EQ(heard, std::vector<std::string>{"two == 3 in TqSystemFilesLocationsTest.cpp"});
}
