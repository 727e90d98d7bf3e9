#include "support/TqBuildPathsFixture.h"
#include "support/TqPrinters.h"

#include <settings/TqMigration.h>
#include <settings/TqProfileManagerImpl.h>
#include <settings/TqUserVersions.h>

#include <kernel/TqUtils.h>

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(MigrationVersions, SplitVersionAndAbsoluteValue)
{
    struct Row
    {
        const char* text;
        bool bResult;
        int major;
        int minor;
        int last;   // -1 -1 -1: the outputs were left alone
    };
    const Row rows[] = {
        {"19.1.1", true, 19, 1, 1},
        {"19.1.2.4051", true, 19, 1, 4051},
        {"19.1", false, -1, -1, -1},
        {"1.2.3.4.5", false, -1, -1, -1},
        {"19.x.1", false, 19, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int major = -1;
        int minor = -1;
        int last = -1;
        EXPECT_EQ(CTqMigration::splitVersion(row.text, major, minor, last), row.bResult);
        EXPECT_EQ(major, row.major);
        EXPECT_EQ(minor, row.minor);
        EXPECT_EQ(last, row.last);
    }
    EXPECT_EQ(CTqMigration::versionAbsoluteValue(19, 1, 1), 19010001);
    EXPECT_LT(CTqMigration::versionAbsoluteValue(18, 2, 9999),
              CTqMigration::versionAbsoluteValue(19, 0, 0));
    EXPECT_EQ(CTqMigration::versionAbsoluteValue(19, 0, 10000),
              CTqMigration::versionAbsoluteValue(19, 1, 0));
}

class InstalledVersions : public BuildPathsFixture
{
protected:
    // A version folder whose profiles were installed, so it can be ported.
    void Portable(const QString& version)
    {
        Store(VersionFolder(version) + "/Profiles/profile_fixed_copy.xml", "<settings/>");
    }

    static QStringList Texts(const QList<CTqMigrationVersion>& versions)
    {
        QStringList texts;
        for (const CTqMigrationVersion& version : versions)
            texts.append(version.GetVersionName().toQString() + " | "
                         + version.GetVersionNumber().toQString());
        return texts;
    }

    QList<CTqMigrationVersion> Found(bool* pResult, CTqString* pCurrent = nullptr)
    {
        CTqMigration migration(nullptr);
        QList<CTqMigrationVersion> list;
        CTqString current;
        *pResult = migration.GetCurrentUserVersions(list, current);
        if (pCurrent)
            *pCurrent = current;
        return list;
    }
};

} // namespace

TEST_F(InstalledVersions, OlderPortableFoldersAreListedInNameOrder)
{
    for (const char* version :
         {"17.2.1", "18.1.0", "19.0.5", "19.1.1", "20.0.0", "9.0.0", "18.1.0beta"})
        Portable(version);
    ASSERT_TRUE(QDir().mkpath(VersionFolder("16.0.0")));   // profiles never installed

    bool bResult = true;
    CTqString current;
    const QStringList withCurrent = Texts(Found(&bResult, &current));
    EXPECT_EQ(current, CTqString("19.1.1"));
    EXPECT_FALSE(bResult) << "the current version has portable settings of its own";
    // Up to the release "18.1.99" the release list names them; beyond it the
    // year rule does. The order is the folder names' text order.
    const QStringList expected = {
        "Plandrel Pro 2018 | 17.2.1", "Plandrel Pro 2018 | 18.1.0", " | 18.1.0beta",
        "Plandrel 2019.0 | 19.0.5",   "Plandrel Pro 2018 | 9.0.0",
    };
    EXPECT_EQ(withCurrent, expected);

    RemoveInside(RootDir(), VersionFolder("19.1.1") + "/Profiles/profile_fixed_copy.xml");
    EXPECT_EQ(Texts(Found(&bResult)), expected);
    EXPECT_TRUE(bResult) << "the first start of this version";
}

TEST_F(InstalledVersions, WithoutVersionFileNothingIsOffered)
{
    Portable("17.2.1");
    SetApplicationDirPath(Root() + "/no-such-install/bin");
    bool bResult = true;
    CTqString current("stale");
    EXPECT_TRUE(Found(&bResult, &current).isEmpty());
    EXPECT_FALSE(bResult);
    EXPECT_TRUE(current.isEmpty());
}

TEST_F(InstalledVersions, VersionNames)
{
    struct Row
    {
        int major;
        int minor;
        const char* expected;
    };
    // The release list holds "2018;18.1.99": versions up to it take the
    // release's name, later ones are named by year and half year.
    const Row rows[] = {
        {17, 2, "Plandrel Pro 2018"}, {18, 1, "Plandrel Pro 2018"},
        {19, 0, "Plandrel 2019.0"},   {19, 1, "Plandrel 2019.0"},
        {19, 2, "Plandrel 2019.5"},   {2018, 3, "Plandrel 2018.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(CTqMigration::VersionName(row.major, row.minor, 5), CTqString(row.expected));
    }
}

TEST_F(InstalledVersions, UserDataPathIsBelowTheRootWithoutTrailingSeparator)
{
    EXPECT_EQ(CTqProfileManagerImpl::GetUserDataPath(CTqString("19.1.1"), CTqString("Profiles")),
              UserDataRoot() + "/19.1.1/Profiles");
    EXPECT_FALSE(QFileInfo::exists(UserDataRoot())) << "nothing is created";
}

TEST(MigrationSettings, DefaultsHoldUntilChoicesAreSet)
{
    const CTqMigrationSettings defaults = CTqMigration::GetMigrationSettings();
    EXPECT_TRUE(defaults.GetSystemFolders());
    EXPECT_TRUE(defaults.GetDrawingSupportFolders());
    EXPECT_TRUE(defaults.GetPrintStyles());
    EXPECT_FALSE(defaults.GetAllProfiles());
    CTqMigrationSettings chosen;
    chosen.SetPrintStyles(false);
    chosen.SetMigrationVersion({CTqString("Plandrel 2017.5"), CTqString("17.2.1")});
    CTqMigration::SetMigrationSettings(chosen);
    EXPECT_FALSE(CTqMigration::GetMigrationSettings().GetPrintStyles());
    EXPECT_EQ(CTqMigration::GetMigrationSettings().GetMigrationVersion().GetVersionNumber(),
              CTqString("17.2.1"));
    CTqMigration::SetMigrationSettings(CTqMigrationSettings());
    EXPECT_TRUE(CTqMigration(nullptr).GetMigrationError().isEmpty());
}
