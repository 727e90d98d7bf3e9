#include "support/TqProfileManagerFixture.h"

#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <settings/TqPreferencesImpl.h>
#include <settings/TqProfileImpl.h>
#include <settings/TqSettingsImpl.h>

#include <kernel/TqResources.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList FoldersOf(const QString& folder)
{
    QStringList entries =
        QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

// Well-formed XML whose root holds `levels` elements, each inside the one
// before: far deeper than any file the program reads.
QByteArray nestedXml(const QByteArray& root, int levels)
{
    QByteArray bytes = "<" + root + ">";
    bytes.reserve(levels * 7 + 2 * root.size() + 8);
    for (int i = 0; i < levels; ++i)
        bytes += "<n>";
    for (int i = 0; i < levels; ++i)
        bytes += "</n>";
    return bytes + "</" + root + ">";
}

constexpr int kDeep = 50000;

// ------------------------------------------------------------- file names

using ProfileFiles = ProfileManagerFixture;

TEST_F(ProfileFiles, DisplayNamesMapToOneFolderEach)
{
    struct Row
    {
        const char* name;
        const char* folder;
    };
    const Row rows[] = {
        {"A/B:C", "A_B_C"},
        {"v1.2", "v1.2"},
        {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {" Mixed Case ", " Mixed Case "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CTqProfileManagerImpl::GetFileName(CTqString(row.name)).toQString(),
                  QString::fromLatin1(row.folder));
    }
}

TEST_F(ProfileFiles, FilesLieInTheirFolderInsideProfilesAndNowhereElse)
{
    EXPECT_EQ(CTqProfileManagerImpl::GetPath(QSettings::UserScope, false), QString());
    EXPECT_EQ(CTqProfileManagerImpl::GetPath(QSettings::SystemScope, true), Version());
    const QString profiles = CTqProfileManagerImpl::GetPath(QSettings::UserScope, true);
    EXPECT_EQ(profiles, ProfilesFolder());

    EXPECT_EQ(CTqProfileManagerImpl::GetFileName(QSettings::UserScope, CTqString("Work"), false),
              ProfilesFolder() + "/Work/profile.xml");
    EXPECT_TRUE(QFileInfo(ProfilesFolder() + "/Work").isDir());
    EXPECT_EQ(CTqProfileManagerImpl::GetFileName(QSettings::UserScope, CTqString("Work"), true),
              ProfilesFolder() + "/Work/profile_copy.xml");
    EXPECT_EQ(CTqProfileManagerImpl::GetFileName(QSettings::UserScope, CTqString(), false),
              ProfilesFolder() + "/profile_fixed.xml");
    EXPECT_EQ(CTqProfileManagerImpl::GetFileName(QSettings::UserScope, CTqString(), true),
              ProfilesFolder() + "/profile_fixed_copy.xml");

    const QString outside = Root() + "/outside";
    const QStringList before = EntriesOf(Version());
    for (const QString& folder : {QStringLiteral("."), QStringLiteral(".."),
                                  QStringLiteral("a/b"), outside}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(CTqProfileManagerImpl::GetFileName(QSettings::UserScope, CTqString(folder),
                                                     false),
                  QString());
    }
    EXPECT_EQ(EntriesOf(Version()), before);
    EXPECT_EQ(EntriesOf(ProfilesFolder()), QStringList{"Work"});
    EXPECT_FALSE(QFileInfo::exists(outside));
}

TEST_F(ProfileFiles, FilesNamedLikeProfilesInTheWorkingFolderAreNotTouched)
{
    ShipProfile("Work", "Work");
    ShipProfile("Home", "Home");
    TestFolder working;
    ASSERT_TRUE(working.isValid());
    const QByteArray home = "my notes about home\n";
    const QByteArray work = "<settings><setting name=\"mine\" type=\"int\" value=\"1\"/></settings>";
    Store(working.filePath("Home"), home);
    Store(working.filePath("Work"), work);
    {
        const WorkingFolder inWorking(working.path());
        ASSERT_TRUE(inWorking.IsSet());
        Switches().SetProfile(CTqString("Work"));
        Start();
        EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Home")), 0);
        EXPECT_EQ(Manager().ProfileSave(CTqString("Work")), 0);
        EXPECT_EQ(Manager().ProfileCopy(CTqString("Work"), CTqString("Home"), CTqString()), 0);
        Stop();
    }
    EXPECT_EQ(BytesOf(working.filePath("Home")), home);
    EXPECT_EQ(BytesOf(working.filePath("Work")), work);
    EXPECT_EQ(EntriesOf(working.path()), (QStringList{"Home", "Work"}));
    EXPECT_EQ(ReadText(ProfileFile("Home"), "profile", "name"), "Home");
    EXPECT_EQ(ReadText(ProfileFile("Work"), "profile", "name"), "Work");
    EXPECT_TRUE(m_settingsProblems.isEmpty()) << m_settingsProblems.join('\n').toStdString();
}

TEST_F(ProfileFiles, SharedProgramDataFolderIsNeverTheWorkingFolder)
{
    const CTqString inner("Plandrel");
    const CTqString outer("Halvorne");
    EXPECT_EQ(CTqProfileManagerImpl::GetProgramDataFolder(inner, outer), CTqString());
    ASSERT_TRUE(QDir().mkpath(Root() + "/shared"));
    EXPECT_EQ(CTqProfileManagerImpl::GetProgramDataFolder(inner, outer),
              CTqString(Root() + "/shared/Halvorne/Plandrel"));
    CTqProfileManagerImpl::SetSharedDataRoot(QString());
    EXPECT_EQ(CTqProfileManagerImpl::GetProgramDataFolder(inner, outer), CTqString());
}

// ---------------------------------------------------------- override list

class OverrideList : public ProfileManagerFixture
{
protected:
    QString Patch(const QString& name)
    {
        const QString path = Root() + "/shared/" + name;
        Store(path, "<settings/>");
        return path;
    }
};

TEST_F(OverrideList, ListsTheSafeExistingPatchesOfThisVersionInOrder)
{
    const QString everyBuild = Patch("every.xml");
    const QString thisBuild = Patch("this.xml");
    const QString neighbour = Patch("neighbour.xml");
    const QString otherBuild = Patch("other.xml");
    const QString groupWritable = Patch("group.xml");
    const QString worldWritable = Patch("world.xml");
    const QString foreign = Patch("foreign.xml");
    QFile::setPermissions(groupWritable, QFile::permissions(groupWritable) | QFile::WriteGroup);
    QFile::setPermissions(worldWritable, QFile::permissions(worldWritable) | QFile::WriteOther);
    // Another account's file, as the check sees it.
    CTqProfileManagerImpl::SetFileOwnerReader([foreign](const QFileInfo& info) {
        return info.absoluteFilePath() == QFileInfo(foreign).absoluteFilePath()
                   ? 65534u
                   : info.ownerId();
    });
    const QString list = Root() + "/shared/profile_overrides.xml";
    Store(list, QStringLiteral(
                    "<root><profileoverrides>\n"
                    " <version build=\"*\">\n"
                    "  <setting name=\"ignored\" type=\"QString\" value=\"%1\"/>\n"
                    "  <setting type=\"int\" value=\"%3\"/>\n"
                    "  <setting type=\"QString\" value=\"%1.missing\"/>\n"
                    "  <other><setting type=\"QString\" value=\"%3\"/></other>\n"
                    " </version>\n"
                    " <group><version build=\"BETA-2\">\n"
                    "  <SETTING TYPE=\"x\" type=\"qstring\" value=\"%2\"/>\n"
                    "  <setting type=\"QString\" value=\"neighbour.xml\"/>\n"
                    "  <setting type=\"QString\" value=\"%4\"/>\n"
                    "  <setting type=\"QString\" value=\"%5\"/>\n"
                    "  <setting type=\"QString\" value=\"%6\"/>\n"
                    " </version></group>\n"
                    " <version build=\"18.0.0\">\n"
                    "  <setting type=\"QString\" value=\"%3\"/>\n"
                    " </version>\n"
                    "</profileoverrides></root>\n")
                    .arg(everyBuild, thisBuild, otherBuild, groupWritable, worldWritable, foreign)
                    .toUtf8());

    const QStringList files = Manager().Get3PPatchFiles(list, CTqString("Beta-2"));
    EXPECT_EQ(files, (QStringList{everyBuild, thisBuild, neighbour}));
    EXPECT_EQ(m_problems.size(), 3) << m_problems.join('\n').toStdString();
    for (const QString& problem : m_problems)
        EXPECT_TRUE(problem.contains("skipped")) << problem.toStdString();

    EXPECT_TRUE(Manager().Get3PPatchFiles(Root() + "/shared/none.xml", CTqString("Beta-2"))
                    .isEmpty());
    Store(list, "not xml <");
    EXPECT_TRUE(Manager().Get3PPatchFiles(list, CTqString("Beta-2")).isEmpty());
}

TEST_F(OverrideList, ADeeplyNestedListIsSkippedAndTheProfileStillStarts)
{
    ShipProfile("Work", "Work", {{"preferences_system", "MaxArray", "123"}});
    const CTqResources* pResources = GetTqResources();
    ASSERT_NE(pResources, nullptr);
    ASSERT_TRUE(QDir().mkpath(Root() + "/shared"));
    const QString folder = CTqProfileManagerImpl::GetProgramDataFolder(
                               pResources->GetCommonDataFolderName(),
                               pResources->GetOrganizationName())
                               .toQString();
    ASSERT_TRUE(folder.startsWith(Root() + "/shared")) << folder.toStdString();
    Store(folder + "/profile_overrides.xml", nestedXml("profileoverrides", kDeep));

    Start();
    EXPECT_EQ(CurrentName(), "Work");
    EXPECT_EQ(Current()->GetPreferencesImpl()->System()->GetMaxArray(), 123);
    ASSERT_EQ(m_problems.size(), 1) << m_problems.join('\n').toStdString();
    EXPECT_TRUE(m_problems.first().contains("profile_overrides.xml"));
    EXPECT_TRUE(m_problems.first().contains(
        QStringLiteral("nested deeper than %1 levels").arg(CTqSettingsImpl::kMaxXmlDepth)))
        << m_problems.first().toStdString();
}

// ------------------------------------------------------------- operations

// Two shipped profiles, Work (started with "-p Work") and Home, both loaded;
// the recording reactor is registered after the start.
class ProfileOperations : public ProfileManagerFixture
{
protected:
    void SetUp() override
    {
        ProfileManagerFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShipProfile("Work", "Work");
        ShipProfile("Home", "Home");
        Switches().SetProfile(CTqString("Work"));
        Start();
        ASSERT_EQ(CurrentName(), "Work");
        Manager().addReactor(&m_reactor);
        Host().m_log.clear();
        m_ui.m_log.clear();
        m_ui.m_updates.clear();
    }

    static int MaxArray(CTqProfileImpl* pProfile)
    {
        return pProfile ? pProfile->GetPreferencesImpl()->System()->GetMaxArray() : -1;
    }
    static void SetMaxArray(CTqProfileImpl* pProfile, int value)
    {
        pProfile->GetPreferencesImpl()->System()->SetMaxArray(value);
    }
    CTqProfileImpl* Profile(const char* name)
    {
        return Manager().GetProfile(CTqString(name));
    }
};

TEST_F(ProfileOperations, SwitchingBackRestoresEachProfilesVariablesAndFiles)
{
    SetMaxArray(Current(), 111);
    Host().m_value = "work value";

    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("home")), 0);
    EXPECT_EQ(CurrentName(), "Home");
    EXPECT_EQ(Host().m_log, (QStringList{"save:work value", "load:"}));
    EXPECT_EQ(ReadText(ProfileFile("Work"), "variables", "testvalue"), "work value");
    EXPECT_EQ(ReadText(ProfileFile("Work"), "preferences_system", "MaxArray"), "111");
    EXPECT_EQ(GetSettingsImpl(), Current()->GetSettingsImpl());
    SetMaxArray(Current(), 222);
    Host().m_value = "home value";

    Host().m_log.clear();
    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Work")), 0);
    EXPECT_EQ(Host().m_log, (QStringList{"save:home value", "load:work value"}));
    EXPECT_EQ(MaxArray(Current()), 111);
    EXPECT_EQ(Host().m_value, "work value");

    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("HOME")), 0);
    EXPECT_EQ(MaxArray(Current()), 222);
    EXPECT_EQ(Host().m_value, "home value");
}

TEST_F(ProfileOperations, ObserversHearEachOperationInOrder)
{
    struct Step
    {
        const char* why;
        std::function<int()> operation;
        QStringList expected;
    };
    const std::vector<Step> steps = {
        {"switch",
         [this] { return Manager().ProfileSetCurrent(CTqString("Home")); },
         {"currentProfileWillBeSaved(Work)", "currentProfileSaved(Work)",
          "currentProfileWillChange(Work)", "currentProfileWillBeLoaded(Home)",
          "currentProfileLoaded(Home)", "currentProfileChanged(Home)"}},
        {"save the current profile",
         [this] { return Manager().ProfileSave(CTqString("home")); },
         {"currentProfileWillBeSaved(Home)", "currentProfileSaved(Home)"}},
        {"save another profile",
         [this] { return Manager().ProfileSave(CTqString("Work")); },
         {"profileWillBeSaved(Work)", "profileSaved(Work)"}},
        {"reset another profile",
         [this] { return Manager().ProfileReset(CTqString("Work")); },
         {"profileWillReset(Work)", "profileReset(Work)"}},
        {"reset the current profile",
         [this] { return Manager().ProfileReset(CTqString("Home")); },
         {"currentProfileWillBeReset(Home)", "currentProfileReset(Home)"}},
        {"copy",
         [this] {
             m_ui.m_log.clear();
             return Manager().ProfileCopy(CTqString("Copy"), CTqString("Work"),
                                          CTqString("copied"));
         },
         {"profileWillBeSaved(Work)", "profileSaved(Work)", "profileWillBeSaved(Copy)",
          "profileSaved(Copy)"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        m_reactor.m_log.clear();
        EXPECT_EQ(step.operation(), 0);
        EXPECT_EQ(m_reactor.m_log, step.expected);
    }
    // The copy, which is not current, carries the layout on screen.
    EXPECT_EQ(m_ui.m_log, (QStringList{"SaveState", "Save", "SaveToolBarLayout"}));
}

TEST_F(ProfileOperations, CopyRenameAndDeleteWorkOnTheProfileFolders)
{
    SetMaxArray(Current(), 333);
    EXPECT_EQ(Manager().ProfileCopy(CTqString("Office"), CTqString("Work"), CTqString("desk")),
              0);
    EXPECT_EQ(ListedNames().last(), "Office");
    EXPECT_EQ(MaxArray(Profile("Office")), 333);
    EXPECT_EQ(Profile("Office")->GetDescription().toQString(), "desk");
    EXPECT_EQ(ReadText(ProfileFile("Office"), "profile", "name"), "Office");
    EXPECT_EQ(ReadText(ProfileFile("Office"), "profile", "description"), "desk");

    EXPECT_EQ(Manager().ProfileRename(CTqString("Studio"), CTqString("Office"), CTqString()), 0);
    EXPECT_FALSE(QFileInfo::exists(ProfilesFolder() + "/Office"));
    EXPECT_TRUE(QFileInfo::exists(ProfileFile("Studio")));
    EXPECT_FALSE(ListedNames().contains("Office"));
    EXPECT_EQ(ListedNames().last(), "Studio");

    // Renaming the current profile makes the copy current before the old
    // one goes.
    EXPECT_EQ(Manager().ProfileRename(CTqString("Main"), CTqString("Work"), CTqString()), 0);
    EXPECT_EQ(CurrentName(), "Main");
    EXPECT_FALSE(QFileInfo::exists(ProfilesFolder() + "/Work"));
    EXPECT_EQ(MaxArray(Current()), 333);

    // Only the spelling changes: the profile keeps its place; the old
    // spelling's folder does not stay behind as a second profile.
    const QStringList before = ListedNames();
    EXPECT_EQ(Manager().ProfileRename(CTqString("main"), CTqString("Main"), CTqString()), 0);
    QStringList expected = before;
    expected[expected.indexOf("Main")] = "main";
    EXPECT_EQ(ListedNames(), expected);
    EXPECT_EQ(CurrentName(), "main");
    EXPECT_FALSE(QFileInfo::exists(ProfilesFolder() + "/Main"));
    EXPECT_TRUE(QFileInfo::exists(ProfileFile("main")));

    EXPECT_EQ(Manager().ProfileDelete(CTqString("Studio")), 0);
    EXPECT_FALSE(QFileInfo::exists(ProfilesFolder() + "/Studio"));
    EXPECT_EQ(Manager().ProfileGet(CTqString("Studio")), nullptr);
    EXPECT_TRUE(Manager().GetFixedProfile()->GetName(CTqString("Studio")).isEmpty());
}

TEST_F(ProfileOperations, AnotherSpellingOfAnExistingProfileLeavesOneFolder)
{
    const QString exported = Root() + "/exchange/work.xml";
    ASSERT_TRUE(QDir().mkpath(Root() + "/exchange"));
    ASSERT_EQ(Manager().ProfileExport(CTqString("Work"), CTqString(exported)), 0);
    const int count = ListedNames().size();

    struct Step
    {
        const char* why;
        std::function<int()> operation;
        const char* folder;   // the one folder the profile has afterwards
    };
    const std::vector<Step> steps = {
        {"copy onto Home as home",
         [this] {
             return Manager().ProfileCopy(CTqString("home"), CTqString("Work"), CTqString());
         },
         "home"},
        {"import onto home as HOME",
         [&] {
             return Manager().ProfileImport(CTqString("HOME"), CTqString(exported), CTqString(),
                                            true);
         },
         "HOME"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        EXPECT_EQ(step.operation(), 0);
        QStringList folders{step.folder, "Work"};
        folders.sort();
        EXPECT_EQ(FoldersOf(ProfilesFolder()), folders);
        EXPECT_EQ(ListedNames().size(), count);
        EXPECT_EQ(ReadText(ProfileFile(step.folder), "profile", "name"), step.folder);
        // The baseline moved with the profile, so a reset still finds it.
        EXPECT_TRUE(QFileInfo::exists(ProfilesFolder() + "/" + step.folder
                                      + "/profile_copy.xml"));
    }

    Restart();
    Start();
    QStringList names = ListedNames();
    names.sort();
    EXPECT_EQ(names, (QStringList{"HOME", "Work"}));
}

// The baseline of a profile whose folder gives way to another spelling is
// its only reset copy: when it cannot move, the old folder keeps it.
TEST_F(ProfileOperations, ABaselineThatCannotMoveStaysInTheOldFolder)
{
    const QString baseline = ProfilesFolder() + "/Home/profile_copy.xml";
    QFile file(baseline);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_FALSE(before.isEmpty());
    QStringList renames;
    CTqProfileManagerImpl::SetFileRenamer([&renames](const QString& from, const QString&) {
        renames.append(from);
        return false;
    });

    EXPECT_EQ(Manager().ProfileCopy(CTqString("home"), CTqString("Work"), CTqString()), 0);

    EXPECT_EQ(renames, QStringList{baseline}) << "the baseline is moved, not copied";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(QFileInfo::exists(ProfilesFolder() + "/Home/profile.xml"));
    EXPECT_EQ(FoldersOf(ProfilesFolder()), (QStringList{"Home", "Work", "home"}));
    ASSERT_EQ(m_problems.size(), 1) << m_problems.join("\n").toStdString();
    EXPECT_TRUE(m_problems[0].contains("reset copy")) << m_problems[0].toStdString();
    EXPECT_TRUE(m_problems[0].contains(QDir::toNativeSeparators(ProfilesFolder() + "/Home")))
        << m_problems[0].toStdString();
}

TEST_F(ProfileOperations, ResetBringsBackTheBaselineAndWritesIt)
{
    SetMaxArray(Profile("Home"), 777);
    SetMaxArray(Current(), 888);
    EXPECT_EQ(Manager().ProfileSave(CTqString("Home")), 0);
    EXPECT_EQ(Manager().ProfileSave(CTqString("Work")), 0);
    ASSERT_EQ(ReadText(ProfileFile("Home"), "preferences_system", "MaxArray"), "777");

    EXPECT_EQ(Manager().ProfileReset(CTqString("Home")), 0);
    EXPECT_EQ(MaxArray(Profile("Home")), 100000);
    EXPECT_EQ(ReadText(ProfileFile("Home"), "preferences_system", "MaxArray"), "100000");

    EXPECT_EQ(Manager().ProfileReset(CTqString("Work")), 0);
    EXPECT_EQ(MaxArray(Current()), 100000);
    EXPECT_EQ(ReadText(ProfileFile("Work"), "preferences_system", "MaxArray"), "100000");
    // The settings in force are the reset profile's, filled again.
    ASSERT_EQ(GetSettingsImpl(), Current()->GetSettingsImpl());
    EXPECT_EQ(GetSettingsImpl()->Read<int>(CTqString("preferences_system"), CTqString("MaxArray")),
              100000);
}

TEST_F(ProfileOperations, ExportAndImportCopyTheProfileFileUnchanged)
{
    SetMaxArray(Current(), 444);
    const QString exported = Root() + "/exchange/work.xml";
    ASSERT_TRUE(QDir().mkpath(Root() + "/exchange"));
    EXPECT_EQ(Manager().ProfileExport(CTqString("work"), CTqString(exported)), 0);
    const QByteArray bytes = BytesOf(exported);
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, BytesOf(ProfileFile("Work")));

    m_reactor.m_fileWhenLoading.clear();
    EXPECT_EQ(Manager().ProfileImport(CTqString("Imported"), CTqString(exported),
                                      CTqString("from work"), true),
              0);
    // What the import wrote, seen when its load began.
    EXPECT_EQ(m_reactor.m_fileWhenLoading, bytes);
    EXPECT_EQ(ListedNames().last(), "Imported");
    EXPECT_EQ(MaxArray(Profile("Imported")), 444);
    EXPECT_EQ(Profile("Imported")->GetDescription().toQString(), "from work");
    EXPECT_EQ(ReadText(ProfileFile("Imported"), "profile", "name"), "Imported");

    // Over an existing profile that is not current.
    const int count = ListedNames().size();
    EXPECT_EQ(Manager().ProfileImport(CTqString("home"), CTqString(exported), CTqString(),
                                      true),
              0);
    EXPECT_EQ(ListedNames().size(), count);
    EXPECT_EQ(MaxArray(Profile("Home")), 444);
}

TEST_F(ProfileOperations, RefusalsAnswerTheirCodeAndLeaveNoFolderBehind)
{
    const QString xml = Root() + "/exchange/profile.xml";
    const QString text = Root() + "/exchange/notes.txt";
    Store(xml, SettingsXml({{"profile", "name", "Whatever"}}));
    Store(text, "just text");
    // Deleting "fixed" writes the fixed profile's file first; folders are
    // what must not appear.
    const QStringList folders = FoldersOf(ProfilesFolder());
    const QStringList names = ListedNames();

    struct Row
    {
        const char* why;
        std::function<int()> operation;
        int expected;
    };
    const CTqString none("Nobody");
    const CTqString description;
    const std::vector<Row> rows = {
        {"switch to no profile", [&] { return Manager().ProfileSetCurrent(none); }, 4},
        {"switch to the fixed profile",
         [&] { return Manager().ProfileSetCurrent(CTqString("fixed")); }, 4},
        {"delete no profile", [&] { return Manager().ProfileDelete(none); }, 359},
        {"delete the current profile",
         [&] { return Manager().ProfileDelete(CTqString("Work")); }, 363},
        {"delete the fixed profile",
         [&] { return Manager().ProfileDelete(CTqString("FIXED")); }, 4},
        {"delete by another spelling",
         [&] { return Manager().ProfileDelete(CTqString("home")); }, 4},
        {"reset no profile", [&] { return Manager().ProfileReset(none); }, 359},
        {"save no profile", [&] { return Manager().ProfileSave(none); }, 359},
        {"copy from no profile",
         [&] { return Manager().ProfileCopy(CTqString("New"), none, description); }, 359},
        {"copy over the current profile",
         [&] { return Manager().ProfileCopy(CTqString("work"), CTqString("Home"), description); },
         363},
        {"copy to \".\"",
         [&] { return Manager().ProfileCopy(CTqString("."), CTqString("Home"), description); }, 5},
        {"copy to \"..\"",
         [&] { return Manager().ProfileCopy(CTqString(".."), CTqString("Home"), description); },
         5},
        {"copy to blanks",
         [&] { return Manager().ProfileCopy(CTqString("  "), CTqString("Home"), description); },
         5},
        {"copy to an empty name",
         [&] { return Manager().ProfileCopy(CTqString(), CTqString("Home"), description); }, 5},
        {"copy onto the fixed profile",
         [&] { return Manager().ProfileCopy(CTqString("fixed"), CTqString("Home"), description); },
         5},
        {"copy the fixed profile",
         [&] { return Manager().ProfileCopy(CTqString("New"), CTqString("fixed"), description); },
         5},
        {"rename to \"..\"",
         [&] { return Manager().ProfileRename(CTqString(".."), CTqString("Home"), description); },
         5},
        {"export no profile",
         [&] { return Manager().ProfileExport(none, CTqString(Root() + "/x.xml")); }, 5},
        {"export to no path",
         [&] { return Manager().ProfileExport(CTqString("Home"), CTqString()); }, 51},
        {"export into a missing folder",
         [&] {
             return Manager().ProfileExport(CTqString("Home"),
                                            CTqString(Root() + "/missing/x.xml"));
         },
         48},
        {"import a missing file",
         [&] {
             return Manager().ProfileImport(CTqString("New"), CTqString(Root() + "/missing.xml"),
                                            description, true);
         },
         48},
        {"import a text file",
         [&] {
             return Manager().ProfileImport(CTqString("New"), CTqString(text), description, true);
         },
         5},
        {"import over the current profile",
         [&] {
             return Manager().ProfileImport(CTqString("WORK"), CTqString(xml), description, true);
         },
         363},
        {"import as \"..\"",
         [&] {
             return Manager().ProfileImport(CTqString(".."), CTqString(xml), description, true);
         },
         5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(row.operation(), row.expected);
    }
    EXPECT_EQ(FoldersOf(ProfilesFolder()), folders);
    EXPECT_EQ(ListedNames(), names);
    EXPECT_EQ(CurrentName(), "Work");
    EXPECT_FALSE(QFileInfo::exists(Root() + "/missing"));
    EXPECT_FALSE(QFileInfo::exists(Root() + "/x.xml"));
}

TEST_F(ProfileOperations, DeeplyNestedFilesAreRefusedAndNothingIsLost)
{
    const QString deep = Root() + "/exchange/deep.xml";
    Store(deep, nestedXml("settings", kDeep));
    const QStringList folders = FoldersOf(ProfilesFolder());
    const QStringList names = ListedNames();
    const QByteArray home = BytesOf(ProfileFile("Home"));
    for (const char* name : {"Deep", "Home"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Manager().ProfileImport(CTqString(name), CTqString(deep), CTqString(), true),
                  5);
    }
    EXPECT_EQ(FoldersOf(ProfilesFolder()), folders);
    EXPECT_EQ(ListedNames(), names);
    EXPECT_EQ(BytesOf(ProfileFile("Home")), home);

    // An alias file nested that deep is left out; the others still count.
    const QString aliases = Current()->GetSystemFilesImpl()->GetAliasPath().toQString();
    ASSERT_FALSE(aliases.isEmpty());
    Store(aliases + "/a.xml", "<aliases><record alias=\"l\" command=\"line\"/></aliases>");
    Store(aliases + "/deep.xml", nestedXml("aliases", kDeep));
    m_problems.clear();
    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Work")), 0);
    EXPECT_EQ(Current()->ResolveAlias(CTqString("L")), CTqString("LINE"));
    ASSERT_EQ(m_problems.size(), 1) << m_problems.join('\n').toStdString();
    EXPECT_TRUE(m_problems.first().contains("deep.xml")) << m_problems.first().toStdString();
    EXPECT_TRUE(m_problems.first().contains(
        QStringLiteral("nested deeper than %1 levels").arg(CTqSettingsImpl::kMaxXmlDepth)));
    EXPECT_FALSE(QFileInfo::exists(aliases + "/deep.bak"));
    EXPECT_FALSE(QFileInfo::exists(aliases + "/deep.original"));
}

TEST_F(ProfileOperations, NotificationsOutsideTheTableAreRefusedOnlyWithObservers)
{
    const auto outside = static_cast<CTqProfileManagerImpl::_ReactorEvent>(14);
    EXPECT_EQ(Manager().FireEvent(outside, CTqString("Work"), nullptr), 4);
    EXPECT_TRUE(m_reactor.m_log.isEmpty());
    Manager().removeReactor(&m_reactor);
    Manager().removeReactor(&m_reactor);
    EXPECT_EQ(Manager().FireEvent(outside, CTqString("Work"), nullptr), 0);
}

TEST_F(ProfileOperations, AFailedDeleteKeepsTheProfileInItsPlace)
{
    // A folder where the profile file should be: neither written nor removed.
    const QString file = ProfileFile("Home");
    ASSERT_TRUE(QFile::remove(file));
    Store(file + "/blocker", "x");
    const QStringList names = ListedNames();
    CTqProfileImpl* pHome = Profile("Home");

    EXPECT_EQ(Manager().ProfileDelete(CTqString("Home")), 366);
    EXPECT_EQ(ListedNames(), names);
    EXPECT_EQ(Profile("Home"), pHome);
    EXPECT_EQ(Manager().GetFixedProfile()->GetName(CTqString("Home")).toQString(), "Home");
    EXPECT_TRUE(QFileInfo(file).isDir());
    // Still a working profile.
    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Home")), 0);
    EXPECT_EQ(Current(), pHome);
}

TEST_F(ProfileOperations, OnlyAChangedMenuFileRequestsAFullRebuild)
{
    const QString menuA = Root() + "/menus/a.cui";
    const QString menuB = Root() + "/menus/b.cui";
    Store(menuA, "a");
    Store(menuB, "b");
    // Each profile's menu file is the one its file holds.
    Current()->GetSystemFilesImpl()->SetMenuFile(CTqString(menuA));
    EXPECT_EQ(Manager().ProfileSave(CTqString("Work")), 0);
    Profile("Home")->GetSystemFilesImpl()->SetMenuFile(CTqString(menuB));
    EXPECT_EQ(Manager().ProfileSave(CTqString("Home")), 0);

    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Home")), 0);
    EXPECT_EQ(m_ui.m_updates, std::vector<bool>{true});

    Profile("Work")->GetSystemFilesImpl()->SetMenuFile(CTqString(menuB));
    EXPECT_EQ(Manager().ProfileSave(CTqString("Work")), 0);
    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Work")), 0);
    EXPECT_EQ(m_ui.m_updates, std::vector<bool>{true});
}

TEST_F(ProfileOperations, AfterShutDownNoProfileIsHandedOut)
{
    Stop();
    EXPECT_EQ(Manager().ProfileGetCurrent(), nullptr);
    EXPECT_EQ(Manager().ProfileGetFixed(), nullptr);
    EXPECT_EQ(Manager().ProfileGet(CTqString("Work")), nullptr);
    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_EQ(Manager().ProfileSetCurrent(CTqString("Work")), 4);
    EXPECT_EQ(Manager().ProfileDelete(CTqString("Home")), 359);
    EXPECT_EQ(GetSettingsImpl(), nullptr);
    // The files stay for the next start.
    EXPECT_TRUE(QFileInfo::exists(ProfileFile("Work")));
    EXPECT_TRUE(QFileInfo::exists(ProfilesFolder() + "/profile_fixed.xml"));
}

} // namespace
