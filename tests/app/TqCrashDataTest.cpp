#include "support/TqRecordingCIP.h"
#include "support/TestFolder.h"
#include "support/TqDocumentManagerFixture.h"
#include "support/TqFakeFileLocationsProfiles.h"
#include "support/TqTestModalAnswers.h"

#include "app/TqApplication.h"
#include "app/TqStartup.h"
#include "app/TqSystemServicesAssembly.h"
#include "commands/TqCommandsHistoryImpl.h"
#include "documents/TqDocumentImpl.h"
#include "services/TqSystemServicesImpl.h"

#include <crashrpt/TqCrashManager.h>
#include <kernel/TqCommandToken.h>
#include <kernel/TqFileData.h>
#include <kernel/TqRasterImageCache.h>
#include <kernel/TqTestUtils.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A raster cache that fails as it frees, as a cache in a process out of
// memory may.
class ThrowingRasterCache : public CTqRasterImageCache
{
public:
    void FreeImages() override
    {
        ++m_nCalls;
        throw std::bad_alloc();
    }
    int m_nCalls = 0;
};

} // namespace

// The crash callback on open drawings with a profile whose temporary and
// log folders are the test's, and the test harness's folder below the
// test's temporary folder.
class TqCrashDataTest : public TqDocumentManagerFixture
{
protected:
    void SetUp() override
    {
        TqDocumentManagerFixture::SetUp();
        QDir(m_folder.path()).mkpath(QStringLiteral("temp"));
        QDir(m_folder.path()).mkpath(QStringLiteral("log"));
        m_profiles.Files().SetTempPath(CTqString(m_folder.path() + QStringLiteral("/temp/")));
        m_profiles.Files().SetLogFilePath(CTqString(m_folder.path() + QStringLiteral("/log/")));
        m_hub.m_pProfileManager = &m_profiles;
        m_hub.m_pHostAppServices = m_pHost.get();
        m_previousTemp = qgetenv("TMPDIR");
        m_previousInstance = qgetenv("ATFINSTANCEID");
        qputenv("TMPDIR", m_folder.filePath(QStringLiteral("tmp")).toLocal8Bit());
        qputenv("ATFINSTANCEID", "7");
        QDir(m_folder.path()).mkpath(QStringLiteral("tmp"));
    }

    void TearDown() override
    {
        qputenv("TMPDIR", m_previousTemp);
        qputenv("ATFINSTANCEID", m_previousInstance);
        CTqApplication::SetIsOutOfMemory(false);
        SetTqRasterImageCache(nullptr);
        CTqCommandsHistoryImpl::Destroy();
        m_hub.m_pProfileManager = nullptr;
        TqDocumentManagerFixture::TearDown();
    }

    // An open drawing whose file is name in the test's folder, size bytes.
    CTqDocumentImpl* OpenWithFile(const QString& name, qint64 size, bool bActivate = false)
    {
        CTqDocumentImpl* pDocument = Open(bActivate);
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
        CTqDatabase::cast(pDocument->baseDatabase())->GetFileData()->SetFileName(CTqString(path));
        return pDocument;
    }

    QString HarnessFolder() const { return m_folder.filePath(QStringLiteral("tmp/VeltaATF7")); }

    TestFolder m_folder;
    CTqFakeFileLocationsProfiles m_profiles;
    QByteArray m_previousTemp;
    QByteArray m_previousInstance;
};

TEST_F(TqCrashDataTest, EachDrawingGetsItsFileWithTheSessionsCommands)
{
    CTqDocumentImpl* pEmpty = OpenWithFile(QStringLiteral("empty.dxf"), 0);
    OpenWithFile(QStringLiteral("large.dxf"), 1572864, true);
    CTqCommandsHistoryImpl::SetCurrentCommand(CTqString(L"(setq a 1)"));
    CTqCommandsHistoryImpl::SetCurrentCommand(CTqString());
    ASSERT_NE(CTqDatabase::cast(pEmpty->baseDatabase())->GetUnitsFormatter(), nullptr)
        << "a drawing of the program has a units formatter";

    EXPECT_TRUE(CTqApplication::CrashCallback(nullptr));

    const QString history = QStringLiteral("History : \n(setq a 1)\n");
    EXPECT_EQ(Read(m_folder.filePath(QStringLiteral("temp/empty.txt"))),
              QStringLiteral("File Name : empty\nFile Path : %1\nFile Extension : dxf\n"
                             "File Version: \nFile SavedByVersion: \nFile Size : 0 MB\n"
                             "Was Active : False\n")
                      .arg(m_folder.filePath(QStringLiteral("empty.dxf")))
                  + history);
    const QString large = Read(m_folder.filePath(QStringLiteral("temp/large.txt")));
    EXPECT_TRUE(large.contains(QStringLiteral("File Size : 1.5 MB\nWas Active : True\n")))
        << large.toStdString();
    EXPECT_TRUE(large.endsWith(history));

    EXPECT_EQ(Read(m_folder.filePath(QStringLiteral("log/variables.txt"))),
              QStringLiteral("System locale: %1\nLANGUAGE = %2\nDEBUGMODE = %3\n"
                             "DISPLAYOPTIONS = %4\nDEVOPTIONS = %5\n")
                  .arg(QLocale::system().name())
                  .arg(m_pHost->getLANGUAGE())
                  .arg(m_pHost->getDEBUGMODE())
                  .arg(m_pHost->getDISPLAYOPTIONS())
                  .arg(m_pHost->getDEVOPTIONS()));
}

// "crash.xml" goes only into the harness's own folder of this run, and a
// command name cannot break it.
TEST_F(TqCrashDataTest, TheHarnessFileFollowsItsFolderAndTheActiveCommand)
{
    const QString harness = HarnessFolder();
    const QString crashXml = harness + QStringLiteral("/crash.xml");
    const QRegularExpression time(QStringLiteral(
        "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n"
        "<crash_report written_by=\"CTqApplication::CrashCallback\\(\\)\">\n"
        "<time>\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}</time>\n"));

    CTqApplication::CrashCallback(nullptr);
    EXPECT_FALSE(QFile::exists(crashXml)) << "no folder, no file";

    QFile::link(m_folder.filePath(QStringLiteral("temp")), harness);
    CTqApplication::CrashCallback(nullptr);
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("temp/crash.xml"))))
        << "nothing is written through a link";
    QFile::remove(harness);

    ASSERT_TRUE(QDir().mkpath(harness));
    CTqApplication::CrashCallback(nullptr);
    QString text = Read(crashXml);
    EXPECT_TRUE(time.match(text).hasMatch()) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("</time>\n</crash_report>\n")))
        << "no drawing is active: no command element";

    CTqDocumentImpl* pDocument = Open(true);
    CTqApplication::CrashCallback(nullptr);
    EXPECT_TRUE(Read(crashXml).endsWith(
        QStringLiteral("</time>\n<active_command></active_command>\n</crash_report>\n")));

    pDocument->PushToken(CTqCommandToken(CTqString(L"<A&B>"), nullptr));
    const QString name = pDocument->GetActiveCommandName().toQString();
    CTqApplication::CrashCallback(nullptr);
    pDocument->PopToken();
    EXPECT_TRUE(Read(crashXml).contains(
        QStringLiteral("<active_command>%1</active_command>\n").arg(name.toHtmlEscaped())));
    EXPECT_FALSE(Read(crashXml).contains(QLatin1Char('&') + QStringLiteral("B")));
}

// Out of memory, the callback gives memory back and saves nothing: a save
// needs memory the process does not have.
TEST_F(TqCrashDataTest, OutOfMemoryRestoresRasterPreviewAfterAFailingCacheAndAsksNothing)
{
    OpenWithFile(QStringLiteral("plan.dxf"), 10, true);
    ThrowingRasterCache cache;
    SetTqRasterImageCache(&cache);
    m_pHost->setRASTERPREVIEW(true);
    CTqApplication::SetIsOutOfMemory(true);

    EXPECT_TRUE(CTqApplication::CrashCallback(nullptr));

    EXPECT_EQ(cache.m_nCalls, 1);
    EXPECT_TRUE(m_pHost->getRASTERPREVIEW());
    EXPECT_TRUE(CTqTestModalAnswers::Shown().empty());
    EXPECT_TRUE(QFile::exists(m_folder.filePath(QStringLiteral("temp/plan.txt"))))
        << "the crash data are still written";
}

TEST(TqCrashReportMail, TheLanguagesEntryElseTheFirst)
{
    const struct
    {
        int language;
        const char* expected;
    } rows[] = {{2, "C"}, {1, "A"}, {5, "A"}, {0, "A"}, {-1, "A"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        EXPECT_EQ(GenerateCrashReportMail(QStringLiteral("A;;C"), row.language),
                  QString::fromLatin1(row.expected));
    }
    EXPECT_EQ(GenerateCrashReportMail(QString(), 0), QString());
}

namespace {

// A hub that reports an exit already asked for.
class ExitingHub : public CTqSystemServicesImpl
{
public:
    ExitingHub() : CTqSystemServicesImpl(TqMakeSystemServicesParts()) {}
    bool IsApplicationExiting() override { return true; }
};

} // namespace

TEST(TqCrashReporterInstall, FifteenValuesInOrderAndNoneWhenSilentOrExiting)
{
    struct Uninstall
    {
        ~Uninstall() { GetCrashManager()->uninstall(); }
    } uninstall;

    CTqTestUtils::SetCrashReportSilentMode(true);
    EXPECT_FALSE(TqInstallCrashReporter(nullptr, QStringLiteral("/opt/bin/Plandrel")));
    CTqTestUtils::SetCrashReportSilentMode(false);
    EXPECT_FALSE(GetCrashManager()->isInstalled());
    {
        ExitingHub exiting;
        EXPECT_FALSE(TqInstallCrashReporter(&exiting, QStringLiteral("/opt/bin/Plandrel")));
        EXPECT_FALSE(GetCrashManager()->isInstalled());
    }

    ASSERT_TRUE(TqInstallCrashReporter(nullptr, QStringLiteral("/opt/bin/Plandrel.bin")));
    const QVariantList values = GetCrashManager()->installValues();
    ASSERT_EQ(values.size(), 15);
    EXPECT_EQ(values[0].toString(), QStringLiteral("Plandrel"));
    EXPECT_EQ(values[2].value<quintptr>(), quintptr(&CTqApplication::CrashCallback));
    EXPECT_EQ(values[6].toList(), (QVariantList{3, 2, 1, 0, 0}));
    EXPECT_EQ(values[7].toInt(), 0);
    EXPECT_TRUE(values[8].toString().isEmpty());
    EXPECT_TRUE(values[9].toString().contains(
        QDir::toNativeSeparators(QStringLiteral("../Resources/messages"))));
    EXPECT_TRUE(values[11].toString().isEmpty()) << "no network service yet";
    EXPECT_TRUE(values[12].toString().isEmpty()) << "no usage-data collector";
    EXPECT_EQ(values[14].toString(), QCoreApplication::organizationName());
}

// What the usage-data collector adds to a crash report travels with the
// reporter's installation.
TEST(TqCrashReporterInstall, CarriesTheUsageDataCollectorsText)
{
    struct Uninstall
    {
        ~Uninstall() { GetCrashManager()->uninstall(); }
    } uninstall;
    CTqRecordingCIP collector;
    collector.m_crashReportText = QStringLiteral("collector-user-7");
    const TqScopedCIP scoped(&collector);

    ASSERT_TRUE(TqInstallCrashReporter(nullptr, QStringLiteral("/opt/bin/Plandrel")));
    const QVariantList values = GetCrashManager()->installValues();
    ASSERT_EQ(values.size(), 15);
    EXPECT_EQ(values[12].toString(), QStringLiteral("collector-user-7"));
}
