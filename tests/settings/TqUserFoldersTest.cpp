#include "support/TqBuildPathsFixture.h"
#include "support/TqPrinters.h"

#include <settings/TqSystemFilesImpl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Files = CTqSystemFilesImpl;

class UserFolders : public BuildPathsFixture
{
protected:
    QString V(const QString& relative) const { return Version() + QLatin1Char('/') + relative; }
    QString Source(const QString& relative) const
    {
        return Root() + QStringLiteral("/source/") + relative;
    }
    QString Target(const QString& relative) const
    {
        return Root() + QStringLiteral("/target/") + relative;
    }
};

} // namespace

TEST_F(UserFolders, BuildPathSeedsNothingWhereTheUserHasFilesOrNoFolderIsMade)
{
    Store(V("Alias/mine.xml"), "mine");
    struct Row
    {
        const char* why;
        const char* relative;
        const char* shipped;
        Files::PathOptions options;
        const char* absent;   // below the version folder
    };
    const Row rows[] = {
        {"a folder with a file of its own is not seeded again", "Alias/",
         "../Default Files/Alias/", Files::CopyDefaults | Files::CreateMissing,
         "Alias/shipped-9.txt"},
        {"without create a missing folder stays missing", "Drawing Components/Frames/",
         "../Default Files/Template/Drawing Border/", Files::CopyDefaults,
         "Drawing Components"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Files files;
        const CTqString path = files.BuildPath(row.relative, row.shipped, row.options);
        EXPECT_EQ(path, CTqString(V(QString::fromUtf8(row.relative))));
        EXPECT_FALSE(QFileInfo::exists(V(QString::fromUtf8(row.absent))));
    }
}

TEST_F(UserFolders, FolderWithOnlySubfoldersGetsTheWholeTreeWithoutOverwriting)
{
    Store(Shipped("../Default Files/UI/en/sub/deep.cui"), "shipped deep");
    Store(V("UI/en/predefined.cui"), "the user's menu");
    const QByteArray userFile = QFile::encodeName(V("UI/en/predefined.cui"));
    ASSERT_EQ(chmod(userFile.constData(), 0444), 0);

    Files files;
    files.BuildPath("UI/", "../Default Files/UI/", Files::CopyDefaults | Files::CreateMissing);

    EXPECT_EQ(BytesOf(V("UI/en/predefined.cui")), QByteArray("the user's menu"));
    EXPECT_EQ(BytesOf(V("UI/en/sub/deep.cui")), QByteArray("shipped deep"));
    EXPECT_EQ(BytesOf(V("UI/shipped-1.txt")), QByteArray("shipped"));
    struct stat status{};
    ASSERT_EQ(stat(userFile.constData(), &status), 0);
    EXPECT_TRUE(status.st_mode & S_IWUSR) << "owner write added to the user's own file";
}

TEST_F(UserFolders, CopyFilesNamesFoldersAndSkipsHiddenEntries)
{
    Store(Source("Fonts.bundle/a.shx"), "a");
    Store(Source("v1.2/profile.xml"), "profile");
    Store(Source(".hidden/secret"), "hidden");
    Store(Source(".dotfile"), "hidden");
    Store(Source("top.txt"), "top");

    struct Row
    {
        const char* why;
        Files::SubfolderNames names;
        const char* target;
        QStringList present;
        QStringList absent;
    };
    const Row rows[] = {
        {"shipped folders drop the last dot", Files::BaseNames, "base",
         {"Fonts/a.shx", "v1/profile.xml", "top.txt"}, {"v1.2", ".hidden", ".dotfile"}},
        {"profiles keep their names whole", Files::WholeNames, "whole",
         {"Fonts.bundle/a.shx", "v1.2/profile.xml", "top.txt"}, {"v1", ".hidden", ".dotfile"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const QString target = Target(QString::fromLatin1(row.target));
        ASSERT_TRUE(QDir().mkpath(target));
        Files::CopyFiles(Root() + QStringLiteral("/source"), target, row.names);
        for (const QString& entry : row.present)
            EXPECT_TRUE(QFileInfo::exists(target + '/' + entry)) << entry.toStdString();
        for (const QString& entry : row.absent)
            EXPECT_FALSE(QFileInfo::exists(target + '/' + entry)) << entry.toStdString();
    }
    Files::CopyFiles(Root() + QStringLiteral("/source"), Target("missing"));
    EXPECT_FALSE(QFileInfo::exists(Target("missing"))) << "a missing target receives nothing";
}

TEST_F(UserFolders, CopyFilesChangesNothingThroughALinkAtTheTarget)
{
    Store(Source("menu.cui"), "shipped");
    const QString outside = Root() + QStringLiteral("/outside.cui");
    Store(outside, "outside");
    ASSERT_EQ(chmod(QFile::encodeName(outside).constData(), 0444), 0);
    ASSERT_TRUE(QDir().mkpath(Target("")));
    ASSERT_TRUE(QFile::link(outside, Target("menu.cui")));
    Files::CopyFiles(Root() + QStringLiteral("/source"), Target(""));
    struct stat status{};
    ASSERT_EQ(stat(QFile::encodeName(outside).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0444u);
    EXPECT_EQ(BytesOf(outside), QByteArray("outside"));
}

TEST_F(UserFolders, LanguagePathFallsBackToLanguageTwoThenToTheFolder)
{
    Files files;
    struct Row
    {
        const char* why;
        QStringList subfolders;   // below "Alias/"
        bool bFolder;             // whether "Alias/" itself exists
        QString expected;
    };
    const Row rows[] = {
        {"no user folder", {}, false, QString()},
        {"neither language", {}, true, V("Alias/")},
        {"language 2's subfolder", {"en"}, true, V("Alias/en/")},
        {"the language's own subfolder", {"en", "de"}, true, V("Alias/de/")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.bFolder) {
            ASSERT_TRUE(QDir().mkpath(V("Alias")));
        }
        for (const QString& sub : row.subfolders) {
            ASSERT_TRUE(QDir().mkpath(V("Alias/") + sub));
        }
        EXPECT_EQ(files.BuildLanguagePath("Alias/", 1, false), CTqString(row.expected));
    }
}

TEST_F(UserFolders, HelpFileIsLookedForInTheFolderOrItsLanguageSubfolder)
{
    const QString help = Shipped("../Resources");
    Store(help + "/base.qhc", "base");
    Store(help + "/de/hilfe.qch", "not a collection");
    EXPECT_EQ(Files::BuildHelpFilePath(help, -1), CTqString(help + "/base.qhc"));
    EXPECT_EQ(Files::BuildHelpFilePath(help, 3), CTqString(help + "/fr/aide.qhc"));
    EXPECT_TRUE(Files::BuildHelpFilePath(help, 1).isEmpty()) << "only *.qhc files count";
    EXPECT_TRUE(Files::BuildHelpFilePath(Root() + "/nowhere", -1).isEmpty());
}

TEST_F(UserFolders, CheckPathsExistAndResolveRelativePath)
{
    EXPECT_TRUE(Files::CheckPathsExist({}));
    EXPECT_TRUE(Files::CheckPathsExist({CTqString(Root()), CTqString(Home())}));
    EXPECT_FALSE(Files::CheckPathsExist({CTqString(Root()), CTqString(Root() + "/gone")}));

    Files files;
    QString resolved;
    files.ResolveRelativePath("../Fonts/", resolved);
    EXPECT_EQ(resolved, Shipped("../Fonts"));
    files.ResolveRelativePath("/opt//fonts/", resolved);
    EXPECT_EQ(resolved, QString("/opt//fonts/")) << "absolute paths are only made native";
}
