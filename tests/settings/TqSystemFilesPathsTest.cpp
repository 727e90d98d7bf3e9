#include "support/TqTemporaryUserFoldersFixture.h"
#include "support/TqPrinters.h"

#include <settings/TqSystemFilesImpl.h>
#include <settings/TqUserVersions.h>

#include <kernel/TqUtils.h>

#include <QDir>
#include <QDirIterator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using PathType = CTqSystemFilesImpl::_PathType;
constexpr PathType kUserData = CTqSystemFilesImpl::UserData;

CTqString toFullPath(const QString& text)
{
    CTqString path(text);
    EXPECT_TRUE(CTqSystemFilesImpl::ConvertToFullPath(path));
    return path;
}

CTqString fromFullPath(const QString& text)
{
    CTqString path(text);
    EXPECT_TRUE(CTqSystemFilesImpl::ConvertFromFullPath(path));
    return path;
}

QString getPath(bool withVersion, bool create, bool usePrevious)
{
    using Files = CTqSystemFilesImpl;
    Files::PathOptions options;
    options.setFlag(Files::WithVersion, withVersion);
    options.setFlag(Files::CreateMissing, create);
    options.setFlag(Files::UsePrevious, usePrevious);
    return Files::GetPath(kUserData, options).toQString();
}

// Every entry below folder, so a test can tell that a call created nothing.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    entries.sort();
    return entries;
}

class UserDataFolders : public TqTemporaryUserFoldersFixture
{
};

// With the current version's folder in place and the token table built.
class PathTokens : public TqTemporaryUserFoldersFixture
{
protected:
    void SetUp() override
    {
        TqTemporaryUserFoldersFixture::SetUp();
        ASSERT_EQ(getPath(true, true, false), VersionFolder(kVersion));
        CTqSystemFilesImpl::UpdateSystemPaths();
    }

    QString Application() const
    {
        return QDir::cleanPath(CTqUtils::applicationDirPath() + QStringLiteral("/.."));
    }
};

} // namespace

TEST_F(UserDataFolders, RootIsTheProductFolderInTheUsersConfigurationFolder)
{
    EXPECT_EQ(getPath(false, false, false), UserDataRoot());
    EXPECT_FALSE(QFileInfo::exists(ConfigHome())) << "asking for the root creates nothing";
}

TEST_F(UserDataFolders, OnlyTheUserDataTypeYieldsAFolder)
{
    ASSERT_FALSE(getPath(false, true, false).isEmpty());
    ASSERT_FALSE(getPath(true, true, false).isEmpty());
    for (int flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(CTqSystemFilesImpl::GetPath(static_cast<PathType>(1),
                                              CTqSystemFilesImpl::PathOptions(QFlag(flags))),
                  CTqString());
    }
}

TEST_F(UserDataFolders, CreateMakesRootAndVersionFolderOnAFreshAccountOnce)
{
    EXPECT_EQ(getPath(true, false, false), QString()) << "no version folder yet, none made";
    EXPECT_FALSE(QFileInfo::exists(UserDataRoot()));

    EXPECT_EQ(getPath(true, true, false), VersionFolder(kVersion));
    EXPECT_TRUE(QFileInfo(VersionFolder(kVersion)).isDir());
    const QStringList afterFirst = entriesBelow(Root());

    EXPECT_EQ(getPath(true, true, false), VersionFolder(kVersion));
    EXPECT_EQ(entriesBelow(Root()), afterFirst);
    EXPECT_EQ(getPath(true, false, false), VersionFolder(kVersion));
}

TEST_F(UserDataFolders, PreviousVersionIsUsedOnlyWhenOneIsKnown)
{
    struct Row
    {
        const char* why;
        const char* previous;
        bool bPreviousFolderExists;
        bool bCurrentFolderExists;
        QString expected;
    };
    const Row rows[] = {
        {"previous known and there", "18.2.0", true, true, VersionFolder("18.2.0")},
        {"previous known but missing", "18.2.0", false, true, QString()},
        {"no previous: the current folder", "", false, true, VersionFolder(kVersion)},
        {"no previous and no current folder", "", false, false, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        QDir(UserDataRoot()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(UserDataRoot()));
        if (row.bPreviousFolderExists) {
            ASSERT_TRUE(QDir().mkpath(VersionFolder(row.previous)));
        }
        if (row.bCurrentFolderExists) {
            ASSERT_TRUE(QDir().mkpath(VersionFolder(kVersion)));
        }
        CTqUserVersions::SetPrevious(CTqString(QString::fromLatin1(row.previous)));

        EXPECT_EQ(getPath(true, false, true), row.expected);
        EXPECT_EQ(getPath(true, false, false),
                  row.bCurrentFolderExists ? VersionFolder(kVersion) : QString())
            << "without usePrevious the previous version plays no part";
    }
}

TEST_F(UserDataFolders, NoUserVersionMeansNoVersionFolderEvenWithCreate)
{
    CTqUserVersions::SetCurrent(CTqString());
    EXPECT_EQ(getPath(true, true, false), QString());
    EXPECT_EQ(getPath(false, false, false), UserDataRoot()) << "the root does not need one";
}

TEST_F(UserDataFolders, CurrentVersionComesFromTheShippedVersionFile)
{
    struct RestoreApplicationFolder
    {
        ~RestoreApplicationFolder() { SetApplicationDirPath(QString()); }
    } restore;

    SetApplicationDirPath(QStringLiteral(TQ_TEST_BIN_DIR));
    CTqUserVersions::Reset();
    EXPECT_EQ(CTqUserVersions::Current(), CTqString(QStringLiteral("19.0.0")));

    SetApplicationDirPath(Root() + QStringLiteral("/bin"));
    CTqUserVersions::Reset();
    EXPECT_EQ(CTqUserVersions::Current(), CTqString()) << "no version.xml there";
    EXPECT_EQ(getPath(true, true, false), QString());
}

TEST_F(PathTokens, ConvertBetweenTokensAndFullPaths)
{
    struct Row
    {
        const char* why;
        QString full;
        QString tokens;
    };
    const QString version = VersionFolder(kVersion);
    const Row rows[] = {
        {"version folder", version + "/Support/", "%TQ_APPDATA_PATH%/Support/"},
        {"folder alone", version, "%TQ_APPDATA_PATH%"},
        {"application's parent folder", Application() + "/Fonts/",
         "%TQ_APPLICATION_PATH%/Fonts/"},
        {"temporary folder", Temp() + "/x.tmp", "%TQ_TEMP_PATH%/x.tmp"},
        {"documents folded before home", Documents() + "/a.dwg", "%TQ_DOCUMENTS_PATH%/a.dwg"},
        {"home", Home() + "/b", "%TQ_HOME_PATH%/b"},
        {"a list is folded in every item", Home() + "/a;" + Home() + "/b;" + version,
         "%TQ_HOME_PATH%/a;%TQ_HOME_PATH%/b;%TQ_APPDATA_PATH%"},
        {"backslash ends a folder too", Home() + "\\b", "%TQ_HOME_PATH%\\b"},
        {"a path in no known folder", "/srv/plans/", "/srv/plans/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(fromFullPath(row.full), CTqString(row.tokens));
        EXPECT_EQ(toFullPath(row.tokens), CTqString(row.full));
    }
}

TEST_F(PathTokens, UnknownAndLowerCaseTokensStayAsTheyAre)
{
    for (const char* text : {"%tq_home_path%/x", "%TQ_NOWHERE_PATH%/x", "%TQ_HOME_PATH/x"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(toFullPath(QString::fromLatin1(text)), CTqString(QString::fromLatin1(text)));
    }
}

TEST_F(PathTokens, FoldOnlyWhereTheFolderStandsWhole)
{
    struct Row
    {
        const char* why;
        QString full;
        QString tokens;
    };
    const Row rows[] = {
        {"a longer sibling name", Temp() + "l/x", Temp() + "l/x"},
        {"a version folder's longer sibling", VersionFolder("19.1.10") + "/Support",
         "%TQ_HOME_PATH%/.config/Plandrel/19.1.10/Support"},
        {"inside another path", "/mnt" + Home() + "/x", "/mnt" + Home() + "/x"},
        {"a second list item", "/mnt/a;" + Home() + "/x", "/mnt/a;%TQ_HOME_PATH%/x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(fromFullPath(row.full), CTqString(row.tokens));
    }
}

TEST_F(PathTokens, PreviousVersionFolderReadsBackAsTheCurrentOne)
{
    ASSERT_TRUE(QDir().mkpath(VersionFolder("18.2.0")));
    CTqUserVersions::SetPrevious(CTqString(QStringLiteral("18.2.0")));
    CTqSystemFilesImpl::UpdateSystemPaths();

    const CTqString stored = fromFullPath(VersionFolder("18.2.0") + "/Support");
    EXPECT_EQ(stored, CTqString(QStringLiteral("%TQ_APPDATA_PATH%/Support")));
    EXPECT_EQ(toFullPath(stored.toQString()), CTqString(VersionFolder(kVersion) + "/Support"));
}

TEST_F(PathTokens, WithoutAUserVersionTheDataTokenIsNotInTheTable)
{
    CTqUserVersions::SetCurrent(CTqString());
    CTqSystemFilesImpl::UpdateSystemPaths();

    EXPECT_EQ(toFullPath("%TQ_APPDATA_PATH%/Support/"),
              CTqString(QStringLiteral("%TQ_APPDATA_PATH%/Support/")));
    EXPECT_EQ(fromFullPath(VersionFolder(kVersion)),
              CTqString(QStringLiteral("%TQ_HOME_PATH%/.config/Plandrel/19.1.1")));
    EXPECT_EQ(toFullPath("%TQ_HOME_PATH%"), CTqString(Home())) << "the other tokens remain";
}

TEST_F(PathTokens, EachConstructionRebuildsTheTable)
{
    CTqSystemFilesImpl::ClearSystemPaths();
    EXPECT_EQ(toFullPath("%TQ_HOME_PATH%"), CTqString(QStringLiteral("%TQ_HOME_PATH%")));

    const CTqSystemFilesImpl files;
    EXPECT_EQ(toFullPath("%TQ_HOME_PATH%"), CTqString(Home()));
    EXPECT_EQ(files.GetUserDataPath(), CTqString(VersionFolder(kVersion)));
}
