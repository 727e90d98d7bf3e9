#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include "services/TqSystemServicesImpl.h"

#include <kernel/TqResourcesImpl.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HubVersion, FourDottedNumbersWithTheYearShortened)
{
    struct Row
    {
        const char* text;
        int numbers[4];
    };
    const Row rows[] = {
        {"2019.0.1.1026 (rHEAD)", {19, 0, 1, 1026}},
        {"2020.3.0.7", {20, 3, 0, 7}},
        {"2019.0.1 (rHEAD)", {0, 0, 0, 0}},
        {"2019.0.1.1026.5 (rHEAD)", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        int numbers[4] = {-1, -1, -1, -1};
        CTqSystemServicesImpl::ParseVersion(QString::fromLatin1(row.text), numbers);
        EXPECT_EQ(std::vector<int>(numbers, numbers + 4),
                  std::vector<int>(row.numbers, row.numbers + 4));
    }
}

TEST(HubVersion, ThisBuildsVersionOnlyWritesTheOutputsGiven)
{
    CTqSystemServicesImpl hub;
    int major = -1;
    int build = -1;
    EXPECT_TRUE(hub.GetVersion(&major, nullptr, nullptr, &build));
    EXPECT_EQ(major, 19);
    EXPECT_EQ(build, 1026);
    EXPECT_EQ(hub.GetVersion().toQString(), QStringLiteral("19.0.1.1026"));
}

class HubWithResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_pPrevious = GetTqResources();
    }
    void TearDown() override { SetTqResources(m_pPrevious); }

    void UseResources(const char* switches)
    {
        QFile file(m_folder.filePath(QString::fromLatin1(CTqResourcesImpl::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Files]\nNativeDrawingExtension=.vyr\n[Switches]\n");
        file.write(switches);
        file.close();
        m_pResources = std::make_unique<CTqResourcesImpl>(m_folder.path());
        SetTqResources(m_pResources.get());
    }

    TestFolder m_folder;
    CTqResources* m_pPrevious = nullptr;
    std::unique_ptr<CTqResourcesImpl> m_pResources;
};

TEST_F(HubWithResources, OpenFilterIndexPicksTheExtension)
{
    struct Row
    {
        int index;
        const char* extension;
    };
    UseResources("NativeFormat=yes\n");
    const Row rows[] = {{0, ".dwg"}, {1, ".dxf"}, {2, ".dwf"}, {3, ".dws"}, {4, ".dwt"},
                        {5, ".vyr"}, {9, ".dwg"}, {-1, ".dwg"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(CTqSystemServicesImpl::OpenExtensionOfFilterIndex(row.index).toQString(),
                  QString::fromLatin1(row.extension));
    }

    UseResources("NativeFormat=no\n");
    EXPECT_EQ(CTqSystemServicesImpl::OpenExtensionOfFilterIndex(5).toQString(),
              QStringLiteral(".dwg"));
    CTqSystemServicesImpl hub;
    EXPECT_EQ(hub.GetOpenDefaultExtension().toQString(), QStringLiteral(".dwg"));
}

TEST(HubSmallServices, CleanFileNameIsTheUpperCaseNameOfTheCleanedPath)
{
    const auto clean = [](const OdChar* path) {
        return CTqSystemServicesImpl::GetCleanFileName(CTqString(path)).toQString();
    };
    EXPECT_EQ(clean(L"/a/b/../c/Plan.dwg"), QStringLiteral("PLAN.DWG"));
    EXPECT_EQ(clean(L"x/./y.Dxf/"), QStringLiteral("Y.DXF"));
}

TEST(HubSmallServices, AUserBreakIsAnsweredOnce)
{
    CTqSystemServicesImpl hub;
    EXPECT_FALSE(hub.userBreak());
    hub.SetUserBreak(true);
    EXPECT_TRUE(hub.userBreak());
    EXPECT_FALSE(hub.userBreak());
}

TEST(HubSmallServices, TheTemporaryFolderKeepsOneMarkUntilTheHubGoes)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList pattern{QStringLiteral("*.tmp")};
    {
        CTqSystemServicesImpl hub;
        hub.LockTempFolder(CTqString(folder.path()));
        const QStringList firstMark = QDir(folder.path()).entryList(pattern, QDir::Files);
        ASSERT_EQ(firstMark.size(), 1);
        EXPECT_EQ(firstMark[0].size(), 10);   // six random characters and ".tmp"

        hub.LockTempFolder(CTqString(folder.path()));
        EXPECT_EQ(QDir(folder.path()).entryList(pattern, QDir::Files).size(), 1);
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(pattern, QDir::Files).isEmpty());
}

// A mark in a folder someone else controls would tell them about this run
// and could be replaced under it.
TEST(HubSmallServices, TheTemporaryFolderMarkNeedsAFolderOfTheUsersOwn)
{
    TestFolder root;
    ASSERT_TRUE(root.isValid());
    const QString real = root.filePath(QStringLiteral("real"));
    const QString link = root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, link));
    const QStringList pattern{QStringLiteral("*.tmp")};

    CTqSystemServicesImpl hub;
    ASSERT_TRUE(hub.LockTempFolder(CTqString(real)));
    EXPECT_FALSE(hub.LockTempFolder(CTqString(link)));
    EXPECT_FALSE(hub.LockTempFolder(CTqString(link + QLatin1Char('/'))));
    EXPECT_FALSE(hub.LockTempFolder(CTqString(root.filePath(QStringLiteral("missing")))));
    EXPECT_TRUE(QDir(real).entryList(pattern, QDir::Files).isEmpty())
        << "a refused folder releases the previous mark and makes none";
}

} // namespace
