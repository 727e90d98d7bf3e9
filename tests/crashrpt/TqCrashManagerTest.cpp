#include "support/TestFolder.h"

#include <crashrpt/TqCrashHandler.h>
#include <crashrpt/TqCrashManager.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/resource.h>

namespace {

// What the callbacks write to and add; set by the fixture.
std::string s_notesPath;

void WriteNotes(const char* text)
{
    QFile notes(QString::fromStdString(s_notesPath));
    if (notes.open(QIODevice::Append))
        notes.write(text);
}

bool NoteAndAdd(void*)
{
    WriteNotes("ran\n");
    GetCrashManager()->addFile(QString::fromStdString(s_notesPath), QStringLiteral("notes"));
    return true;
}

void Fault()
{
    volatile int* volatile pNowhere = nullptr;
    *pNowhere = 1;
}

bool NoteThenFault(void*)
{
    NoteAndAdd(nullptr);
    Fault();
    WriteNotes("after the fault\n");
    return true;
}

// A crash must not leave a core file in the test's working folder.
void NoCoreFile()
{
    rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

} // namespace

// The reporter installed with values of its own, its reports in the test's
// folder. The death tests fork without a new program, so the child writes
// where the parent looks.
class TqCrashManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        m_previousData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_folder.filePath(QStringLiteral("data")).toLocal8Bit());
        s_notesPath = m_folder.filePath(QStringLiteral("notes.txt")).toStdString();
    }

    void TearDown() override
    {
        GetCrashManager()->uninstall();
        qputenv("XDG_DATA_HOME", m_previousData);
    }

    void Install(CTqCrashManager::Callback pCallback)
    {
        static const int kOptions[CTqCrashManager::kOptionCount] = {3, 2, 1, 0, 0};
        ASSERT_TRUE(GetCrashManager()->install(
            QStringLiteral("CrashTest"), QStringLiteral("1.2.3"), pCallback,
            QStringLiteral("reports@example.org"), QStringLiteral("subject"),
            QStringLiteral("message"), kOptions, 0, QString(), QStringLiteral("/m/"),
            QStringLiteral("/t/"), QString(), QString(), QStringLiteral("oem"),
            QStringLiteral("Org")));
    }

    QStringList Reports() const
    {
        const QDir folder(m_folder.filePath(QStringLiteral("data/CrashTest/CrashReports")));
        QStringList paths;
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            paths << folder.filePath(name);
        return paths;
    }

    static QString Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestFolder m_folder;
    QByteArray m_previousData;
};

TEST_F(TqCrashManagerTest, InstallKeepsTheFifteenValuesInOrder)
{
    Install(NoteAndAdd);
    const QVariantList values = GetCrashManager()->installValues();
    ASSERT_EQ(values.size(), 15);
    EXPECT_EQ(values[0].toString(), QStringLiteral("CrashTest"));
    EXPECT_EQ(values[2].value<quintptr>(), quintptr(&NoteAndAdd));
    EXPECT_EQ(values[6].toList(), (QVariantList{3, 2, 1, 0, 0}));
    EXPECT_EQ(values[9].toString(), QStringLiteral("/m/"));
    EXPECT_EQ(values[14].toString(), QStringLiteral("Org"));
    EXPECT_TRUE(GetCrashManager()->isInstalled());
}

TEST_F(TqCrashManagerTest, AFaultRunsTheCallbackOnceWritesTheReportAndEndsByTheSameSignal)
{
    Install(NoteAndAdd);
    EXPECT_EXIT((NoCoreFile(), Fault()), testing::KilledBySignal(SIGSEGV), "");

    EXPECT_EQ(Read(QString::fromStdString(s_notesPath)), QStringLiteral("ran\n"));
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    const QString report = Read(reports[0] + QStringLiteral("/report.txt"));
    EXPECT_TRUE(report.contains(QStringLiteral("Reason: SIGSEGV"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Application: CrashTest\nVersion: 1.2.3\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Options: 3, 2, 1, 0, 0\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("notes: ") + QString::fromStdString(s_notesPath)
                                + QStringLiteral(" (copied as notes.txt)")));
    EXPECT_EQ(Read(reports[0] + QStringLiteral("/notes.txt")), QStringLiteral("ran\n"));
}

TEST_F(TqCrashManagerTest, EveryFatalSignalIsReportedAndRaisedAgain)
{
    Install(NoteAndAdd);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT((NoCoreFile(), std::raise(signal)), testing::KilledBySignal(signal), "");
    }
    EXPECT_EXIT((NoCoreFile(), std::abort()), testing::KilledBySignal(SIGABRT), "");
    EXPECT_EQ(Reports().size(), 6);
}

TEST_F(TqCrashManagerTest, AFaultInsideTheCallbackGoesStraightToTheReport)
{
    Install(NoteThenFault);
    EXPECT_EXIT((NoCoreFile(), Fault()), testing::KilledBySignal(SIGSEGV), "");

    EXPECT_EQ(Read(QString::fromStdString(s_notesPath)), QStringLiteral("ran\n"))
        << "the callback ran once and stopped at its fault";
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(Read(reports[0] + QStringLiteral("/report.txt")).contains(QStringLiteral("notes: ")))
        << "what the callback added before its fault is in the report";
}

TEST_F(TqCrashManagerTest, AReportOnPurposeRunsTheCallbackAndTheProcessGoesOn)
{
    Install(NoteAndAdd);
    const int before = CTqCrashHandler::instance()->reportCount();
    CTqCrashHandler::instance()->raiseSignal(QStringLiteral("bad cast"));
    CTqCrashHandler::instance()->raiseSignal(QStringLiteral("bad cast"));

    EXPECT_EQ(CTqCrashHandler::instance()->reportCount(), before + 2);
    EXPECT_EQ(Read(QString::fromStdString(s_notesPath)), QStringLiteral("ran\nran\n"));
    const QStringList reports = Reports();
    ASSERT_EQ(reports.size(), 2) << "one folder per report, also within one second";
    for (const QString& report : reports) {
        const QString text = Read(report + QStringLiteral("/report.txt"));
        EXPECT_TRUE(text.contains(QStringLiteral("Reason: unexpected error: bad cast\n")));
        EXPECT_EQ(text.count(QStringLiteral("notes: ")), 1) << "each report lists its own files";
    }
}

TEST_F(TqCrashManagerTest, AfterUninstallAFaultIsNoLongerReported)
{
    Install(NoteAndAdd);
    GetCrashManager()->uninstall();
    EXPECT_FALSE(GetCrashManager()->isInstalled());
    EXPECT_TRUE(GetCrashManager()->report(QStringLiteral("on purpose")).isEmpty());
    // The fault now ends the process as it would have without the reporter
    // (a sanitizer's own handler, where one runs, ends it with its report).
    EXPECT_DEATH((NoCoreFile(), Fault()), "");
    EXPECT_TRUE(Reports().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(s_notesPath)));
}
