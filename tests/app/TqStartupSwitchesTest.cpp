#include "support/TestFolder.h"
#include "support/TqFakeSystemServices.h"
#include "support/TqPrinters.h"

#include <mainwindow/TqStartupSwitches.h>

#include <kernel/TqSystemServices.h>
#include <kernel/TqUtils.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Check = std::function<void(const CTqStartupSwitches&)>;

std::vector<CTqString> texts(std::initializer_list<const wchar_t*> items)
{
    return std::vector<CTqString>(items.begin(), items.end());
}

// Parses a command line given as 8-bit arguments after the program name.
struct Parsed
{
    explicit Parsed(std::vector<std::string> arguments)
    {
        m_storage.push_back("Plandrel");
        for (std::string& argument : arguments)
            m_storage.push_back(std::move(argument));
        for (std::string& argument : m_storage)
            m_argv.push_back(argument.data());
        m_argv.push_back(nullptr);
        m_argc = static_cast<int>(m_storage.size());
        m_pSwitches = std::make_unique<CTqStartupSwitches>(m_argc, m_argv.data(), QStringList());
    }
    const CTqStartupSwitches& operator*() const { return *m_pSwitches; }
    const CTqStartupSwitches* operator->() const { return m_pSwitches.get(); }

    std::vector<std::string> m_storage;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<CTqStartupSwitches> m_pSwitches;
};

struct SwitchRow
{
    const char* why;
    std::vector<std::string> arguments;
    Check check;
};

const SwitchRow kRows[] = {
    {"switch names ignore case", {"-P", "myprofile"},
     [](const CTqStartupSwitches& s) { EXPECT_EQ(s.GetProfile(), OdString(L"myprofile")); }},
    {"a name not in the table is a drawing, and so is its value", {"-profile", "x"},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.GetProfile().isEmpty());
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"-profile", L"x"}));
     }},
    {"a switch where a value is expected is skipped, the value comes after it",
     {"-p", "-nologo", "other"},
     [](const CTqStartupSwitches& s) {
         EXPECT_EQ(s.GetProfile(), OdString(L"other"));
         EXPECT_FALSE(s.IsNoLogo());
         EXPECT_TRUE(s.GetDrawingFiles().empty());
     }},
    {"a value switch at the end is dropped", {"-p"},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.GetProfile().isEmpty());
         EXPECT_TRUE(s.GetDrawingFiles().empty());
     }},
    {"drawings accumulate, the last one is the drawing file", {"-d", "a.dwg", "-D", "b.dwg"},
     [](const CTqStartupSwitches& s) {
         EXPECT_EQ(s.GetDrawingFile(), OdString(L"b.dwg"));
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"a.dwg", L"b.dwg"}));
     }},
    {"an empty argument clears the drawing file and adds nothing", {"a.dwg", ""},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.GetDrawingFile().isEmpty());
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"a.dwg"}));
     }},
    {"the argument after --version is a drawing", {"--version", "a.dwg"},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.ShowVersionInformation());
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"a.dwg"}));
     }},
    {"--version alone sets the flag at once", {"--VERSION"},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.ShowVersionInformation());
         EXPECT_TRUE(s.GetDrawingFiles().empty());
     }},
    {"a single dash before version is no switch", {"-version"},
     [](const CTqStartupSwitches& s) {
         EXPECT_FALSE(s.ShowVersionInformation());
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"-version"}));
     }},
    {"support folders split at semicolons; a second -s replaces them",
     {"-s", "a;b;c", "-s", "d;e"},
     [](const CTqStartupSwitches& s) { EXPECT_EQ(s.GetSupportFolders(), texts({L"d", L"e"})); }},
    {"an unknown switch and a lone dash are drawings", {"-x", "-"},
     [](const CTqStartupSwitches& s) { EXPECT_EQ(s.GetDrawingFiles(), texts({L"-x", L"-"})); }},
    {"drawing names lose trailing white space", {"-d", "a.dwg \t", "  b.dwg"},
     [](const CTqStartupSwitches& s) {
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"a.dwg", L"  b.dwg"}));
     }},
    {"an empty value is still a value", {"-w", "", "plan.dwg"},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.GetWorkspace().isEmpty());
         EXPECT_EQ(s.GetDrawingFiles(), texts({L"plan.dwg"}));
     }},
    {"-activex is no switch where the product does not admit it", {"-activex"},
     [](const CTqStartupSwitches& s) { EXPECT_EQ(s.GetDrawingFiles(), texts({L"-activex"})); }},
    {"flag switches",
     {"-r", "-nologo", "-nossm", "-i", "-h", "-embedding", "-perfmon", "-migration",
      "-resetprofile", "-skipdriverwarnings", "-atfbomb", "-crashpad"},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.IsDefaultPointingDevice());
         EXPECT_TRUE(s.IsNoLogo());
         EXPECT_TRUE(s.IsNoSSM());
         EXPECT_TRUE(s.IsMinimized());
         EXPECT_TRUE(s.IsHidden());
         EXPECT_TRUE(s.IsAutomation());
         EXPECT_TRUE(s.IsPerformanceMonitor());
         EXPECT_TRUE(s.IsMigration());
         EXPECT_TRUE(s.IsResetProfile());
         EXPECT_TRUE(s.IsIgnoreBlacklist());
         EXPECT_TRUE(s.IsATFBombed());
         EXPECT_TRUE(s.IsUseCrashpad());
         EXPECT_TRUE(s.GetDrawingFiles().empty());
     }},
    {"no switch leaves every default", {},
     [](const CTqStartupSwitches& s) {
         EXPECT_TRUE(s.IsIgnoreAllAsserts());
         EXPECT_FALSE(s.IsHidden());
         EXPECT_FALSE(s.ShowVersionInformation());
         EXPECT_TRUE(s.GetDrawingFile().isEmpty());
     }},
    {"-sa shows assertions", {"-sa"},
     [](const CTqStartupSwitches& s) { EXPECT_FALSE(s.IsIgnoreAllAsserts()); }},
    {"-sa then -ia", {"-sa", "-ia"},
     [](const CTqStartupSwitches& s) { EXPECT_TRUE(s.IsIgnoreAllAsserts()); }},
    {"value switches store their values unchanged",
     {"-m", "run.scr", "-t", "a.dwt", "-c", "hw.cfg", "-v", "TOP", "-set", "s.dst", "-w",
      "Drafting", "-pl", "p.dsd", "-glprofile", "Core"},
     [](const CTqStartupSwitches& s) {
         EXPECT_EQ(s.GetScript(), OdString(L"run.scr"));
         EXPECT_EQ(s.GetTemplate(), OdString(L"a.dwt"));
         EXPECT_EQ(s.GetHardwareConfiguration(), OdString(L"hw.cfg"));
         EXPECT_EQ(s.GetView(), OdString(L"TOP"));
         EXPECT_EQ(s.GetSheetSet(), OdString(L"s.dst"));
         EXPECT_EQ(s.GetWorkspace(), OdString(L"Drafting"));
         EXPECT_EQ(s.GetPlotFile(), OdString(L"p.dsd"));
         EXPECT_EQ(s.GetGLProfileName(), OdString(L"Core"));
     }},
};

} // namespace

TEST(CTqStartupSwitches, ParsesCommandLines)
{
    ASSERT_EQ(GetTqSystemServices(), nullptr) << "these rows read values as given";
    for (const SwitchRow& row : kRows) {
        SCOPED_TRACE(row.why);
        row.check(*Parsed(row.arguments));
    }
}

TEST(CTqStartupSwitches, ParsesAStringListWithoutVector)
{
    int argc = 4;
    const CTqStartupSwitches switches(argc, nullptr,
                                      {"ignored", "-p", "Mine", QString::fromUtf8("Plan \u00e9.dwg")});
    EXPECT_EQ(switches.GetProfile(), OdString(L"Mine"));
    EXPECT_EQ(switches.GetDrawingFiles(), texts({L"Plan \u00e9.dwg"}));
}

TEST(CTqStartupSwitches, SurvivesEveryShortVectorOfAwkwardArguments)
{
    // Every sequence of up to four of these arguments parses without a crash,
    // and the drawing list never holds an empty name.
    const std::vector<std::string> alphabet = {"-p", "-nologo", "--version", "", " ", "-d",
                                               "x.dwg", "-s", ";", "-"};
    std::vector<std::size_t> digits;
    for (std::size_t length = 0; length <= 4; ++length) {
        digits.assign(length, 0);
        for (;;) {
            std::vector<std::string> arguments;
            for (std::size_t digit : digits)
                arguments.push_back(alphabet[digit]);
            Parsed parsed(arguments);
            for (const CTqString& drawing : parsed->GetDrawingFiles())
                ASSERT_FALSE(drawing.isEmpty());
            std::size_t position = 0;
            while (position < length && ++digits[position] == alphabet.size())
                digits[position++] = 0;
            if (position == length)
                break;
        }
    }
}

TEST(CTqStartupSwitches, NullEntriesInTheVectorAreNoArguments)
{
    char program[] = "Plandrel";
    char profile[] = "-p";
    char name[] = "Mine";
    char* argv[] = {program, profile, nullptr, name, nullptr};
    int argc = 4;
    const CTqStartupSwitches switches(argc, argv, QStringList());
    EXPECT_EQ(switches.GetProfile(), OdString(L"Mine"));
}

// A folder's worth of drawings handed over at once: every one is kept, in
// order, and the last is the drawing file.
TEST(CTqStartupSwitches, TwentyThousandDrawingsAreAllKept)
{
    constexpr int kDrawings = 20000;
    std::vector<std::string> arguments = {"-p", "Mine"};
    std::vector<CTqString> expected;
    for (int i = 0; i < kDrawings; ++i) {
        const std::string name = "no such folder/drawing " + std::to_string(i) + ".dwg";
        arguments.push_back(name);
        expected.push_back(CTqString(QString::fromStdString(name)));
    }
    Parsed parsed(arguments);
    EXPECT_EQ(parsed->GetProfile(), OdString(L"Mine"));
    ASSERT_EQ(parsed->GetDrawingFiles().size(), static_cast<std::size_t>(kDrawings));
    EXPECT_EQ(parsed->GetDrawingFiles(), expected);
    EXPECT_EQ(parsed->GetDrawingFile(), expected.back());
}

TEST(CTqStartupSwitches, AnExistingDrawingSetsTheWorkingFolder)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString drawing = folder.filePath("plan.dwg");
    QFile file(drawing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    Parsed existing({drawing.toStdString()});
    EXPECT_EQ(CTqUtils::workingDirPath(), QDir(folder.path()).absolutePath());

    Parsed missing({"no-such-drawing.dwg"});
    EXPECT_EQ(CTqUtils::workingDirPath(), QDir::currentPath())
        << "every parse starts from no working folder of its own";
}

namespace {

// The services hub as the switches see it: a file table and a record of the
// message boxes shown.
class FakeServices : public CTqFakeSystemServices
{
};

class StartupSwitchesWithServices : public ::testing::Test
{
protected:
    void SetUp() override { SetTqSystemServices(&m_services); }
    void TearDown() override { SetTqSystemServices(nullptr); }
    FakeServices m_services;
};

} // namespace

TEST_F(StartupSwitchesWithServices, FoundFilesReadAsTheirFullPathsWithOneLookup)
{
    m_services.m_files = {{"run.scr", "/support/run.scr"},
                          {"a.dwt", "/templates/a.dwt"},
                          {"b.dwg", "/work/b.dwg"}};
    Parsed parsed({"-b", "run.scr", "-t", "a.dwt", "b.dwg"});
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(parsed->GetScript(), OdString(L"/support/run.scr"));
        EXPECT_EQ(parsed->GetTemplate(), OdString(L"/templates/a.dwt"));
        EXPECT_EQ(parsed->GetDrawingFile(), OdString(L"/work/b.dwg"));
    }
    EXPECT_EQ(m_services.m_nLookups, 3);
    EXPECT_TRUE(m_services.m_boxes.empty());
}

TEST_F(StartupSwitchesWithServices, MissingFilesAreReportedOnceAndReadAsEmpty)
{
    Parsed parsed({"-b", "lost.scr", "-t", "lost.dwt", "lost.dwg"});
    for (int read = 0; read < 2; ++read) {
        EXPECT_TRUE(parsed->GetScript().isEmpty());
        EXPECT_TRUE(parsed->GetTemplate().isEmpty());
        EXPECT_TRUE(parsed->GetDrawingFile().isEmpty());
    }
    EXPECT_EQ(m_services.m_boxes,
              (std::vector<QString>{"Error|Cannot find script lost.scr|0",
                                    "Error|Cannot find drawing lost.dwt.|0",
                                    "Error|Cannot find drawing lost.dwg.|0"}));
    EXPECT_EQ(parsed->GetDrawingFiles(), texts({L"lost.dwg"}))
        << "the list keeps the name; opening it reports on its own";
}

TEST_F(StartupSwitchesWithServices, EmptyValuesAreNotLookedUp)
{
    Parsed parsed({"-b", "", "-t", ""});
    EXPECT_TRUE(parsed->GetScript().isEmpty());
    EXPECT_TRUE(parsed->GetTemplate().isEmpty());
    EXPECT_TRUE(parsed->GetDrawingFile().isEmpty());
    EXPECT_EQ(m_services.m_nLookups, 0);
}

TEST(CTqStartupSwitches, AScriptReadBeforeTheServicesExistWaitsForThem)
{
    ASSERT_EQ(GetTqSystemServices(), nullptr);
    Parsed parsed({"-b", "run.scr", "-t", "a.dwt"});
    EXPECT_EQ(parsed->GetScript(), OdString(L"run.scr")) << "no services: nothing to ask, no crash";
    EXPECT_EQ(parsed->GetTemplate(), OdString(L"a.dwt"));

    FakeServices services;
    services.m_files = {{"run.scr", "/support/run.scr"}};
    SetTqSystemServices(&services);
    EXPECT_EQ(parsed->GetScript(), OdString(L"/support/run.scr"));
    EXPECT_EQ(parsed->GetTemplate(), OdString(L"a.dwt"))
        << "the template read before the services exist is taken as given";
    SetTqSystemServices(nullptr);
    EXPECT_EQ(services.m_nLookups, 1);
}
