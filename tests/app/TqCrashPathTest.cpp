#include "TqProgramSandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

#include <signal.h>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The folders below folder, by name.
QStringList Folders(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// The program crashing with drawings open, in a sandbox: the test harness's
// folder of the run exists, the emergency save is answered, and no core
// file is left behind.
struct CrashRun
{
    int exitStatus = QProcess::NormalExit;
    int signal = 0;
    QString out;
    QString err;
};

CrashRun crash(const Sandbox& sandbox, const QStringList& arguments, const QString& program)
{
    QProcessEnvironment environment = sandbox.ScreenEnvironment();
    environment.insert(QStringLiteral("ATFINSTANCEID"), QStringLiteral("run1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(sandbox.Path(QStringLiteral("work")));
    // The shell only lifts the core-file limit off the program it starts.
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -c 0; exec \"$@\""),
                              QStringLiteral("sh"), program}
                      + arguments);
    CrashRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitStatus = process.exitStatus();
    run.signal = process.exitStatus() == QProcess::CrashExit ? process.exitCode() : 0;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

// Three drawings open, the crash: each gets its file of crash data, the
// variables and the harness's file are written, the report lists them, and
// the one drawing the user chose to save has its recovery copy.
TEST(TqCrashPath, AFaultLeavesTheCrashDataAndTheChosenRecoveryCopy)
{
    Sandbox sandbox;
    ASSERT_TRUE(QDir().mkpath(sandbox.Path(QStringLiteral("tmp/VeltaATFrun1"))));
    QFile::setPermissions(sandbox.Path(QStringLiteral("tmp/VeltaATFrun1")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const char* name : {"site.dxf", "plan.dxf", "roof.dxf"})
        sandbox.CopyDrawing(sandbox.Path(QStringLiteral("work/") + QString::fromLatin1(name)));

    const CrashRun run = crash(sandbox, {"X", "nyn", "site.dxf", "plan.dxf", "roof.dxf"},
                               QStringLiteral(TQ_TEST_BIN_DIR "/TqRunDriver"));

    ASSERT_EQ(run.exitStatus, QProcess::CrashExit) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(run.signal, SIGSEGV);
    const QStringList boxes = run.out.split(QLatin1Char('\n')).filter(QStringLiteral("box: "));
    ASSERT_EQ(boxes.size(), 4) << run.out.toStdString();
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("plan_recover_")));
    EXPECT_EQ(boxes[3], QStringLiteral(
                            "box: Plandrel Alert | Saving Completed. Plandrel will now create a "
                            "crash report."));
    EXPECT_TRUE(run.out.contains(QStringLiteral("unused answers: 0")));

    const QStringList copies = QDir(sandbox.Path(QStringLiteral("work")))
                                   .entryList({QStringLiteral("*_recover_*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith(QStringLiteral("plan_recover_"))) << copies[0].toStdString();

    const QStringList reports =
        Folders(sandbox.Path(QStringLiteral("data/TqRunDriver/CrashReports")));
    ASSERT_EQ(reports.size(), 1);
    const QString report = Read(reports[0] + QStringLiteral("/report.txt"));
    EXPECT_TRUE(report.contains(QStringLiteral("Reason: SIGSEGV")));
    EXPECT_EQ(report.count(QStringLiteral("\ncommand history: ")), 3) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("\nApplication's variables: ")), 1);

    const QString site = Read(reports[0] + QStringLiteral("/site.txt"));
    const QString plan = Read(reports[0] + QStringLiteral("/plan.txt"));
    const QString roof = Read(reports[0] + QStringLiteral("/roof.txt"));
    const QStringList siteLines = site.split(QLatin1Char('\n'));
    ASSERT_GE(siteLines.size(), 9) << site.toStdString();
    EXPECT_EQ(siteLines.mid(0, 8),
              QStringList({"File Name : site",
                           "File Path : " + QFileInfo(sandbox.Path("work/site.dxf")).absoluteFilePath(),
                           "File Extension : dxf", "File Version: R12",
                           "File SavedByVersion: R12", "File Size : 0 MB", "Was Active : False",
                           "History : "}));
    EXPECT_TRUE(plan.contains(QStringLiteral("\nFile Size : 1.5 MB\n")));
    EXPECT_EQ((site + plan + roof).count(QStringLiteral("Was Active : True")), 1);
    EXPECT_TRUE(roof.contains(QStringLiteral("Was Active : True")));
    EXPECT_TRUE(site.contains(QStringLiteral("\nREDRAW\n"))) << "the session's commands";
    EXPECT_TRUE(Read(reports[0] + QStringLiteral("/variables.txt"))
                    .contains(QStringLiteral("\nLANGUAGE = ")));

    const QString crashXml = Read(sandbox.Path(QStringLiteral("tmp/VeltaATFrun1/crash.xml")));
    EXPECT_TRUE(crashXml.endsWith(
        QStringLiteral("</time>\n<active_command></active_command>\n</crash_report>\n")))
        << crashXml.toStdString();

    // The copy is a drawing the program opens.
    const QString script = sandbox.Write(QStringLiteral("name.scr"),
                                         {QStringLiteral("(princ (getvar \"DWGNAME\"))")});
    const ProgramRun reopened = sandbox.Run({"-b", script, copies[0]});
    EXPECT_EQ(reopened.exitCode, 0) << reopened.err.toStdString();
    EXPECT_TRUE(reopened.out.contains(copies[0])) << reopened.out.toStdString();
}

// A job killed by a fault signal while its LISP loop runs: the crash data
// and the report are left, nobody is asked about a recovery copy, and the
// job ends by the signal it got.
TEST(TqCrashPath, AFaultSignalToARunningJobLeavesItsCrashData)
{
    Sandbox sandbox;
    sandbox.CopyDrawing(sandbox.Path(QStringLiteral("work/plan.dxf")));
    const QString started = sandbox.Path(QStringLiteral("work/started.txt"));
    const QString script = sandbox.Write(
        QStringLiteral("loop.scr"),
        {QStringLiteral("(close (open \"started.txt\" \"w\")) (while T)")});

    QProcess process;
    process.setProcessEnvironment(sandbox.Environment());
    process.setWorkingDirectory(sandbox.Path(QStringLiteral("work")));
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("ulimit -c 0; exec \"$@\""),
                   QStringLiteral("sh"), kProgram, QStringLiteral("-b"), script,
                   QStringLiteral("plan.dxf")});
    ASSERT_TRUE(waitFor([&] { return QFile::exists(started); }, 60000))
        << process.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGSEGV);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        FAIL() << "the crash path did not end the job";
    }
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());

    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << err.toStdString();
    EXPECT_EQ(process.exitCode(), SIGSEGV);
    EXPECT_TRUE(err.contains(QStringLiteral("Plandrel Alert: not shown")))
        << "nobody can answer: no recovery copy is offered\n" << err.toStdString();
    EXPECT_TRUE(QDir(sandbox.Path(QStringLiteral("work")))
                    .entryList({QStringLiteral("*_recover_*")}, QDir::Files)
                    .isEmpty());
    const QStringList reports = Folders(sandbox.Path(QStringLiteral("data/Plandrel/CrashReports")));
    ASSERT_EQ(reports.size(), 1) << err.toStdString();
    EXPECT_TRUE(Read(reports[0] + QStringLiteral("/report.txt"))
                    .contains(QStringLiteral("Reason: SIGSEGV")));
    EXPECT_TRUE(Read(reports[0] + QStringLiteral("/plan.txt"))
                    .startsWith(QStringLiteral("File Name : plan\n")));
    EXPECT_TRUE(QFile::exists(reports[0] + QStringLiteral("/variables.txt")));
}
