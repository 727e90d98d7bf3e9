#include "TqSettingsFileTest.h"

#include <settings/TqMigrationSettings.h>
#include <settings/TqProfilePatch.h>

#include <export/TqPlotSettingsBase.h>

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace {

using Flat = CTqProfilePatch::FlatSettings;

QSet<QString> keysOf(const Flat& settings)
{
    QSet<QString> keys;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        keys.insert(it.key());
    return keys;
}

QString listed(const QSet<QString>& keys)
{
    QStringList sorted(keys.begin(), keys.end());
    sorted.sort();
    return sorted.join(QStringLiteral("\n"));
}

// A profile on disk ("profile.xml") with its main settings loaded from it, as
// the profile holds them while the migration works on it.
class ProfilePatch : public SettingsFileTest
{
protected:
    void TearDown() override
    {
        CTqPlotSettingsBase::SetDefaultStorageType(CTqPlotSettingsBase::kFolderStorage);
        SettingsFileTest::TearDown();
    }

    void UseProfile(const Flat& settings)
    {
        ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("profile.xml"), settings));
        m_pMain = Settings("profile.xml");
    }

    Flat Patch(const QString& baseFile, const CTqMigrationSettings* pMigration)
    {
        CTqProfilePatch(m_pMain.get()).CreatePatch(baseFile, PathOf("patch.xml"), pMigration);
        return CTqProfilePatch::ReadFlat(PathOf("patch.xml"));
    }

    Flat Profile() const { return CTqProfilePatch::ReadFlat(PathOf("profile.xml")); }

    std::unique_ptr<CTqSettingsImpl> m_pMain;
};

// One setting for each row of the migration categories, plus what no
// category names (preferences, variables, window layout).
Flat everyCategory()
{
    const QStringList paths = {
        "files/drawings_paths", "files/print_settings_path", "files/custom_dictionary",
        "files/help_file", "files/plot_log_file_path", "files/support_paths",
        "current workspace/workspace name", "cip/cipguid", "files/alias_path",
        "files/menu_file", "preferences_display/colour", "variables/osmode",
        "window/version"};
    Flat settings;
    for (const QString& path : paths)
        settings.insert(path, QStringLiteral("v"));
    return settings;
}

} // namespace

TEST_F(ProfilePatch, CategoriesChooseWhatThePatchCarries)
{
    struct Row
    {
        const char* name;
        std::optional<CTqMigrationSettings> migration;
        int storageType;
        QStringList expected;
    };
    const auto migration = [](bool bPreferences, bool bUserInterface, bool bDrawing,
                              bool bSystem, bool bPrint) {
        CTqMigrationSettings m;
        m.SetPreferencesAndSystemVariables(bPreferences);
        m.SetUserInterface(bUserInterface);
        m.SetDrawingSupportFolders(bDrawing);
        m.SetSystemFolders(bSystem);
        m.SetPrintStyles(bPrint);
        return m;
    };
    const QStringList all = keysOf(everyCategory()).values();
    const QStringList allButFixedExclusions = [&] {
        QStringList paths = all;
        paths.removeAll("files/alias_path");
        paths.removeAll("files/menu_file");
        return paths;
    }();
    const Row rows[] = {
        {"no migration settings: nothing filtered", std::nullopt, 4, all},
        {"everything chosen: the fixed exclusions go", migration(true, true, true, true, true),
         4, allButFixedExclusions},
        {"preferences chosen, folders not",
         migration(true, true, false, false, false), 4,
         {"current workspace/workspace name", "cip/cipguid", "preferences_display/colour",
          "variables/osmode", "window/version"}},
        {"only system folders",
         migration(false, false, false, true, false), 4,
         {"files/custom_dictionary", "files/help_file", "cip/cipguid"}},
        {"only the user interface",
         migration(false, true, false, false, false), 4,
         {"current workspace/workspace name", "window/version", "cip/cipguid"}},
        {"drawing support with print settings kept as files",
         migration(false, false, true, false, false), 4,
         {"files/drawings_paths", "files/print_settings_path", "cip/cipguid"}},
        {"drawing support with print settings kept otherwise",
         migration(false, false, true, false, false), 1,
         {"files/drawings_paths", "cip/cipguid"}},
        {"print styles", migration(false, false, false, false, true), 4,
         {"files/plot_log_file_path", "files/support_paths", "cip/cipguid"}},
    };
    UseProfile(everyCategory());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTqPlotSettingsBase::SetDefaultStorageType(row.storageType);
        const Flat patch = Patch(PathOf("missing base.xml"),
                                 row.migration ? &*row.migration : nullptr);
        QSet<QString> expected;
        for (const QString& path : row.expected)
            expected.insert(QStringLiteral("added/") + path);
        EXPECT_EQ(listed(keysOf(patch)), listed(expected));
    }
}

TEST_F(ProfilePatch, OnlySystemFoldersCarriesTheMatrixToolbarVisibility)
{
    Flat profile = everyCategory();
    profile.insert("preferences_matrixtoolbar/toolbars/draw/visible", 1);
    profile.insert("preferences_matrixtoolbar/toolbars/draw/dock", 2);
    UseProfile(profile);
    CTqMigrationSettings migration;
    migration.SetPreferencesAndSystemVariables(false);
    migration.SetUserInterface(false);
    migration.SetDrawingSupportFolders(false);
    migration.SetPrintStyles(false);

    EXPECT_EQ(listed(keysOf(Patch(PathOf("missing base.xml"), &migration))),
              listed({"added/files/custom_dictionary", "added/files/help_file",
                      "added/cip/cipguid",
                      "added/preferences_matrixtoolbar/toolbars/draw/visible"}));

    // With top-level documents each toolbar is a window of its own, and its
    // visibility is a preference like any other.
    profile.insert("preferences_system/toplevelmode", 1);
    UseProfile(profile);
    EXPECT_EQ(listed(keysOf(Patch(PathOf("missing base.xml"), &migration))),
              listed({"added/files/custom_dictionary", "added/files/help_file",
                      "added/cip/cipguid"}));
}

TEST_F(ProfilePatch, PatchSectionsAndValueConversions)
{
    const QString workspace = "current workspace/workspace name";
    Flat base;
    base.insert("preferences_display/colour", 7);
    base.insert(workspace, "Classic Default");
    base.insert("variables/displayoptions", 3);
    base.insert("preferences_matrixtoolbar/toolbars/old/visible", "1");
    base.insert("preferences_matrixtoolbar/toolbars/old/dock", true);
    base.insert("window/toolbars/closed/visible", true);
    base.insert("window/toolbars/closed/area", 4);
    base.insert("files/only_in_base", "x");
    ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("base.xml"), base));

    Flat profile;
    profile.insert("preferences_display/colour", 7);   // equal to the base
    profile.insert("preferences_display/new", 1);
    profile.insert(workspace, "Classic Default");
    profile.insert("variables/displayoptions", 3);
    UseProfile(profile);

    const Flat patch = Patch(PathOf("base.xml"), nullptr);
    EXPECT_EQ(listed(keysOf(patch)),
              listed({"changed/preferences_display/colour", "added/preferences_display/new",
                      "added/" + workspace, "changed/variables/displayoptions",
                      "removed/preferences_matrixtoolbar/toolbars/old/visible",
                      "removed/preferences_matrixtoolbar/toolbars/old/dock",
                      "changed/window/toolbars/closed/visible"}));
    EXPECT_EQ(patch.value("added/" + workspace), QVariant(QStringLiteral("Classic")));
    EXPECT_EQ(patch.value("changed/variables/displayoptions").userType(),
              QMetaType::LongLong);
    EXPECT_EQ(patch.value("changed/variables/displayoptions").toLongLong(), 3);
    const QVariant removed = patch.value("removed/preferences_matrixtoolbar/toolbars/old/visible");
    EXPECT_EQ(removed.userType(), QMetaType::Int);
    EXPECT_EQ(removed.toInt(), 1);
    EXPECT_EQ(patch.value("removed/preferences_matrixtoolbar/toolbars/old/dock").userType(),
              QMetaType::Int);
    const QVariant closed = patch.value("changed/window/toolbars/closed/visible");
    EXPECT_EQ(closed.userType(), QMetaType::Bool);
    EXPECT_FALSE(closed.toBool());
}

TEST_F(ProfilePatch, HiddenMatrixToolbarsStayOutOfThePatch)
{
    Flat profile;
    profile.insert("preferences_matrixtoolbar/toolbars/shown/visible", 1);
    profile.insert("preferences_matrixtoolbar/toolbars/shown/dock", 1);
    profile.insert("preferences_matrixtoolbar/toolbars/hidden/visible", 0);
    profile.insert("preferences_matrixtoolbar/toolbars/hidden/dock", 1);
    profile.insert("preferences_matrixtoolbar/toolbars/unset/dock", 1);
    UseProfile(profile);
    // Every "visible" is a member of the non-empty exclusion set; a hidden
    // toolbar's (and one without "visible") other settings go with it.
    EXPECT_EQ(listed(keysOf(Patch(PathOf("missing base.xml"), nullptr))),
              listed({"added/preferences_matrixtoolbar/toolbars/shown/dock"}));

    Flat neverShown;
    neverShown.insert("preferences_matrixtoolbar/toolbars/a/dock", 1);
    neverShown.insert("preferences_matrixtoolbar/toolbars/b/dock", 2);
    UseProfile(neverShown);
    EXPECT_EQ(listed(keysOf(Patch(PathOf("missing base.xml"), nullptr))),
              listed({"added/preferences_matrixtoolbar/toolbars/a/dock",
                      "added/preferences_matrixtoolbar/toolbars/b/dock"}));
}

TEST_F(ProfilePatch, FindKeyMatrixToolbarRules)
{
    const QString toolbar = "preferences_matrixtoolbar/toolbars/draw";
    struct Row
    {
        const char* name;
        QString path;
        QSet<QString> set;
        int topLevelMode;
        bool expected;
    };
    const Row rows[] = {
        {"empty set", toolbar + "/visible", {}, 0, false},
        {"visible is in any set", toolbar + "/visible", {"other"}, 0, true},
        {"visible with top-level mode", toolbar + "/visible", {"other"}, 1, false},
        {"key of a listed toolbar", toolbar + "/dock", {toolbar}, 0, true},
        {"key of a listed toolbar, top-level mode", toolbar + "/dock", {toolbar}, 1, false},
        {"key of another toolbar", toolbar + "/dock", {toolbar + "x"}, 0, false},
        {"the toolbar path itself", toolbar, {toolbar}, 0, true},
        {"exact path elsewhere", "files/help_file", {"files/help_file"}, 0, true},
        {"case matters", "files/Help_File", {"files/help_file"}, 0, false},
        {"window toolbars have no rule", "window/toolbars/draw/visible", {"other"}, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTqSettingsImpl main(QSettings::UserScope, CTqString(PathOf("never written.xml")),
                             false);
        if (row.topLevelMode != 0)
            main.Write<int>(L"preferences_system", L"toplevelmode", row.topLevelMode);
        EXPECT_EQ(CTqProfilePatch(&main).FindKey(row.path, row.set), row.expected);
    }
}

TEST_F(ProfilePatch, ApplyMergesSupportPathsRemovesAndEmptiesTheHelpFile)
{
    struct Row
    {
        const char* current;
        const char* patch;
        const char* expected;
    };
    const Row rows[] = {
        {"A;B;C", "B;D", "C;A;B;D"},
        {"A\\;B/", "A;D", "B;A;D"},      // a trailing separator names the same folder
        {"A;B", "A;B", "A;B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.current);
        Flat profile;
        profile.insert("files/support_paths", row.current);
        profile.insert("files/help_file", "old help");
        profile.insert("preferences_matrixtoolbar/toolbars/gone/visible", 1);
        profile.insert("preferences_display/colour", 1);
        profile.insert("preferences_display/kept", 5);
        UseProfile(profile);
        Flat patch;
        patch.insert("changed/files/support_paths", row.patch);
        patch.insert("removed/preferences_matrixtoolbar/toolbars/gone/visible", 1);
        patch.insert("changed/preferences_display/colour", 9);
        patch.insert("added/variables/osmode", 3);
        patch.insert("unknown/files/ignored", 1);
        ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("patch.xml"), patch));

        CTqProfilePatch(m_pMain.get()).ApplyPatch(PathOf("patch.xml"));

        const Flat result = Profile();
        EXPECT_EQ(result.value("files/support_paths").toString(), QString(row.expected));
        EXPECT_EQ(listed(keysOf(result)),
                  listed({"files/support_paths", "files/help_file",
                          "preferences_display/colour", "preferences_display/kept",
                          "variables/osmode"}));
        EXPECT_EQ(result.value("files/help_file").toString(), QString());
        EXPECT_EQ(result.value("preferences_display/colour").toInt(), 9);
        EXPECT_EQ(result.value("variables/osmode").toInt(), 3);
    }
}

TEST_F(ProfilePatch, ApplyReplacesAWindowLayoutWithoutVersion)
{
    Flat profile;
    profile.insert("window/version", 2);
    profile.insert("window/toolbars/mine/visible", true);
    profile.insert("windowsize/width", 10);   // begins with "window" as well
    profile.insert("files/x", "x");
    const Flat patchWithoutVersion = {{"changed/window/toolbars/theirs/visible", false}};
    const Flat patchWithVersion = {{"changed/window/toolbars/theirs/visible", false},
                                   {"changed/window/version", 3}};

    UseProfile(profile);
    ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("patch.xml"), patchWithoutVersion));
    CTqProfilePatch(m_pMain.get()).ApplyPatch(PathOf("patch.xml"));
    EXPECT_EQ(listed(keysOf(Profile())),
              listed({"window/toolbars/theirs/visible", "files/x", "files/help_file"}));

    UseProfile(profile);
    ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("patch.xml"), patchWithVersion));
    CTqProfilePatch(m_pMain.get()).ApplyPatch(PathOf("patch.xml"));
    EXPECT_EQ(listed(keysOf(Profile())),
              listed({"window/version", "window/toolbars/mine/visible",
                      "window/toolbars/theirs/visible", "windowsize/width", "files/x",
                      "files/help_file"}));
    EXPECT_EQ(Profile().value("window/version").toInt(), 3);
}

TEST_F(ProfilePatch, ApplyWithoutPatchFileStillEmptiesTheHelpFile)
{
    UseProfile({{"files/help_file", "old help"}, {"files/x", "x"}});
    CTqProfilePatch(m_pMain.get()).ApplyPatch(PathOf("missing patch.xml"));
    const Flat result = Profile();
    EXPECT_EQ(listed(keysOf(result)), listed({"files/help_file", "files/x"}));
    EXPECT_EQ(result.value("files/help_file").toString(), QString());
    EXPECT_EQ(result.value("files/x").toString(), QStringLiteral("x"));
}

TEST_F(ProfilePatch, ApplyLeavesADamagedProfileFileAsItIs)
{
    ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("patch.xml"),
                                           {{"changed/files/help_file", "h"}}));
    const QByteArray damaged =
        "<?xml version=\"1.0\"?>\n<settings>\n"
        "    <group name=\"files\">\n"
        "        <setting name=\"first\" type=\"QString\" value=\"1\"/>\n"
        "        <setting name=\"second\" type=\"QString\" value=\"2\"\n";
    Store(PathOf("profile.xml"), damaged);
    CTqSettingsImpl main(QSettings::UserScope, CTqString(PathOf("profile.xml")), false);

    CTqProfilePatch(&main).ApplyPatch(PathOf("patch.xml"));

    EXPECT_EQ(BytesOf(PathOf("profile.xml")), damaged);
}

TEST_F(ProfilePatch, OverridesMergePathListsAndReplaceTheRest)
{
    CTqSettingsImpl main(QSettings::UserScope, CTqString(PathOf("never written.xml")), false);
    main.Write<QString>(L"files", L"support_paths", QStringLiteral("A;B"));
    main.Write<QString>(L"files", L"fonts_paths", QString());
    main.Write<QString>(L"files", L"help_file", QStringLiteral("mine"));
    main.Write<int>(L"preferences_display", L"colour", 3);
    Flat overrides;
    overrides.insert("files/support_paths", "B;C");
    overrides.insert("files/fonts_paths", "F");
    overrides.insert("files/help_file", "theirs");
    overrides.insert("preferences_display/colour", 5);
    overrides.insert("preferences_display/deep/key", 1);
    overrides.insert("toplevel", 1);
    ASSERT_TRUE(CTqProfilePatch::WriteFlat(PathOf("overrides.xml"), overrides));

    CTqProfilePatch(&main).Apply3PPatch(PathOf("overrides.xml"));

    EXPECT_EQ(main.Read<QString>(L"files", L"support_paths"), QStringLiteral("B;C;A"));
    EXPECT_EQ(main.Read<QString>(L"files", L"fonts_paths"), QStringLiteral("F"));
    EXPECT_EQ(main.Read<QString>(L"files", L"help_file"), QStringLiteral("theirs"));
    const QVariant colour = main.Read<QVariant>(L"preferences_display", L"colour");
    EXPECT_EQ(colour.userType(), QMetaType::Int);
    EXPECT_EQ(colour.toInt(), 5);
    EXPECT_FALSE(main.HasKey(L"preferences_display/deep", L"key"));
    EXPECT_FALSE(main.HasKey(L"", L"toplevel"));

    // A missing override file writes nothing.
    CTqProfilePatch(&main).Apply3PPatch(PathOf("missing overrides.xml"));
    EXPECT_EQ(main.Read<QString>(L"files", L"support_paths"), QStringLiteral("B;C;A"));
}
