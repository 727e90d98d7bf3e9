#include "TqProgramSandbox.h"
#include "support/TqPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include <signal.h>

// Headless jobs of the built program: "Plandrel -b job.scr drawing.dxf"
// without a screen ends when its script ends, says what went wrong, exits
// with a code that tells how it went and never waits for a person.
namespace {

constexpr int kSucceeded = 0;
constexpr int kCouldNotStart = 1;
constexpr int kCommandFailed = 2;
constexpr int kAbandoned = 3;

// USERI1 as the test drawing holds it before the job.
const QString kUnchanged = QStringLiteral("unchanged");

struct JobCase
{
    const char* why;
    QStringList script;
    bool bDrawing;              // the job opens a copy of the test drawing, plan.dxf
    int exitCode;
    QStringList outLines;       // lines standard output must hold, whole
    QString errText;            // text standard error must hold; empty: anything
    QString useri1;             // USERI1 in plan.dxf afterwards; empty: not looked at
    QString savedFile;          // a file in the work folder the job must have written
};

const JobCase kJobCases[] = {
    {"a script without EXIT ends the run; what it did not save is not saved",
     {"ORTHOMODE", "1", "(setvar \"USERI1\" 9)", "(princ \"done\")"},
     true, kSucceeded, {"done"}, {}, kUnchanged, {}},
    {"what the script saved stays saved; nothing runs after EXIT",
     {"(setvar \"USERI1\" 42)", "_QSAVE", "_EXIT", "(setvar \"USERI1\" 7)", "_QSAVE"},
     true, kSucceeded, {}, {}, "42", {}},
    {"an unknown command stops the script",
     {"FOOBAR", "(setvar \"USERI1\" 5)", "_QSAVE"},
     true, kCommandFailed, {"Unrecognized command FOOBAR. Press F1 for help."}, "FOOBAR",
     kUnchanged, {}},
    {"an unknown variable stops the script",
     {"SETVAR", "NOSUCHVAR", "1", "(setvar \"USERI1\" 5)", "_QSAVE"},
     true, kCommandFailed, {}, {}, kUnchanged, {}},
    {"a LISP error stops the script",
     {"(car 1)", "(setvar \"USERI1\" 5)", "_QSAVE"},
     true, kCommandFailed, {"; error: bad argument type: consp: 1"}, "(car 1)", kUnchanged,
     {}},
    {"a request the script does not answer cancels its command",
     {"(setvar \"USERI1\" 5)", "_QSAVE", "ORTHOMODE"},
     true, kAbandoned, {}, "ORTHOMODE", "5", {}},
    {"a command left waiting for LISP's next call is cancelled, not waited for",
     {"(command \"_SETVAR\")", "(command \"TEXTSIZE\" 7.5)"},
     true, kAbandoned, {}, {}, {}, {}},
    {"with FILEDIA 1 the file commands take typed names",
     {"_SAVEAS", "copy.dxf"}, true, kSucceeded, {}, {}, {}, "copy.dxf"},
    {"a new drawing's QSAVE takes a typed name",
     {"(setvar \"USERI1\" 3)", "_QSAVE", "fresh.dxf"}, false, kSucceeded, {}, {}, {},
     "fresh.dxf"},
    {"a save to a folder that does not exist fails, and says so",
     {"_SAVEAS", "missing/x.dxf", "_SAVEAS", "copy.dxf"},
     true, kCommandFailed, {"The folder " + QStringLiteral("%WORK%") + "/missing does not "
                            "exist: x.dxf was not saved."}, "SAVEAS", {}, {}},
    {"a script that loads a missing script fails",
     {"_LOADSCRIPT", "nothere.scr", "(setvar \"USERI1\" 5)", "_QSAVE"}, true, kCommandFailed,
     {}, "LOADSCRIPT", kUnchanged, {}},
    {"a save as DWG fails, and says so",
     {"_SAVEAS", "out.dwg"}, true, kCommandFailed,
     {"DWG files cannot be written: " + QStringLiteral("%WORK%") + "/out.dwg. Drawings are "
      "saved as DXF (.dxf); nothing was saved."},
     "SAVEAS", {}, {}},
    {"a file dialog asked for is not shown: its command is cancelled",
     {"_SAVEAS", "~", "_SAVEAS", "copy.dxf"}, true, kAbandoned, {}, "Save Drawing As: not shown",
     {}, {}},
    {"SETVAR takes a LISP real for a real variable",
     {"(command \"SETVAR\" \"TEXTSIZE\" 7.5)", "(command \"USERR1\" 2)",
      "(princ (getvar \"TEXTSIZE\"))", "_QSAVE"},
     true, kSucceeded, {"7.5"}, {}, {}, {}},
    {"REDO right after U takes the undo back",
     {"SETVAR", "TEXTSIZE", "7", "U", "REDO", "(princ (getvar \"TEXTSIZE\"))"},
     true, kSucceeded, {"Redo SETVAR", "7.0"}, {}, {}, {}},
    {"a save as text fails, and says so",
     {"_SAVEAS", "out.txt"}, true, kCommandFailed,
     {"TXT files cannot be written: " + QStringLiteral("%WORK%") + "/out.txt. Drawings are "
      "saved as DXF (.dxf); nothing was saved."},
     "SAVEAS", {}, {}},
};

// Whether lines holds line, whole.
bool holdsLine(const QStringList& lines, const QString& line)
{
    return lines.contains(line);
}

} // namespace

TEST(PlandrelBatchJob, ScriptsEndTheRunWithTheirExitCode)
{
    for (const JobCase& row : kJobCases) {
        SCOPED_TRACE(row.why);
        Sandbox sandbox;
        const QString work = sandbox.Path("work");
        const QString drawing = sandbox.CopyDrawing(work + "/plan.dxf");
        const QString useri1Before = headerValue(drawing, "USERI1");
        const QString script = sandbox.Write("job.scr", row.script);
        QStringList arguments{"-b", script};
        if (row.bDrawing)
            arguments << drawing;

        const ProgramRun run = sandbox.Run(arguments);

        EXPECT_EQ(run.exitCode, row.exitCode) << run.out.toStdString() << run.err.toStdString();
        const QStringList lines = run.OutLines();
        for (QString line : row.outLines) {
            line.replace("%WORK%", work);
            EXPECT_TRUE(holdsLine(lines, line)) << line.toStdString() << "\nin:\n"
                                                << run.out.toStdString();
        }
        // The idle prompt alone is no line of the output.
        EXPECT_FALSE(lines.contains(":")) << run.out.toStdString();
        if (!row.errText.isEmpty()) {
            EXPECT_TRUE(run.err.contains(row.errText)) << run.err.toStdString();
        }
        if (!row.useri1.isEmpty()) {
            EXPECT_EQ(headerValue(drawing, "USERI1"),
                      row.useri1 == kUnchanged ? useri1Before : row.useri1);
        }
        if (!row.savedFile.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(work + "/" + row.savedFile)) << run.out.toStdString();
        }
    }
}

// A script goes on in the drawing it opens, and, once it closes that one,
// in the drawing that is active again: the job's own drawing gets what the
// rest of the script saves, the other keeps its file. A failure in the rest
// still decides the job.
TEST(PlandrelBatchJob, AScriptGoesOnAcrossTheDrawingsItOpensAndCloses)
{
    struct Case
    {
        const char* why;
        QString lastLine;
        int exitCode;
        QString useri1;   // in the job's drawing afterwards
    };
    const Case cases[] = {
        {"the rest saves the job's drawing", "(setvar \"USERI1\" 42)", kSucceeded, "42"},
        {"the rest fails", "FOOBAR", kCommandFailed, kUnchanged},
    };
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.why);
        Sandbox sandbox;
        const QString work = sandbox.Path("work");
        const QString drawing = sandbox.CopyDrawing(work + "/plan.dxf");
        const QString other = sandbox.CopyDrawing(work + "/other.dxf");
        const QString useri1Before = headerValue(drawing, "USERI1");
        const QByteArray otherBefore = bytesOf(other);
        const QString script = sandbox.Write(
            "job.scr", {"_OPEN", other, "_CLOSE", row.lastLine, "_QSAVE"});

        const ProgramRun run = sandbox.Run({"-b", script, drawing});

        EXPECT_EQ(run.exitCode, row.exitCode) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(headerValue(drawing, "USERI1"),
                  row.useri1 == kUnchanged ? useri1Before : row.useri1);
        EXPECT_EQ(bytesOf(other), otherBefore);
    }
}

// A job that cannot run its script ends at once, before the script, says
// why on standard error, and its script does not run in a blank drawing.
TEST(PlandrelBatchJob, AJobThatCannotStartEndsBeforeItsScript)
{
    struct Case
    {
        const char* why;
        QStringList arguments;   // %SCRIPT% and %WORK% stand for the script and the work folder
        QString errText;
    };
    const Case cases[] = {
        {"a missing script", {"-b", "nothere.scr", "%WORK%/plan.dxf"},
         "Cannot find script nothere.scr"},
        {"-b with no script", {"-b"}, "it has no script to run"},
        {"no script at all", {"%WORK%/plan.dxf"}, "Nothing to do"},
        {"a switch it does not know is a drawing", {"--help"}, "--help"},
        {"a missing drawing", {"-b", "%SCRIPT%", "%WORK%/missing.dxf"},
         "Cannot find drawing %WORK%/missing.dxf."},
        {"an empty drawing", {"-b", "%SCRIPT%", "%WORK%/empty.dxf"},
         "the drawing %WORK%/empty.dxf could not be opened"},
        {"a drawing that is no drawing", {"-b", "%SCRIPT%", "%WORK%/garbage.dxf"},
         "the drawing %WORK%/garbage.dxf could not be opened"},
        {"one good and one bad drawing",
         {"-b", "%SCRIPT%", "%WORK%/plan.dxf", "%WORK%/garbage.dxf"}, "could not be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Sandbox sandbox;
        const QString work = sandbox.Path("work");
        sandbox.CopyDrawing(work + "/plan.dxf");
        sandbox.Write("empty.dxf", {});
        QFile::resize(work + "/empty.dxf", 0);
        sandbox.Write("garbage.dxf", {"this is", "no drawing"});
        const QString script = sandbox.Write("job.scr", {"_SAVEAS", "ran.dxf"});
        QStringList arguments;
        for (QString argument : c.arguments)
            arguments << argument.replace("%SCRIPT%", script).replace("%WORK%", work);
        QString errText = c.errText;
        errText.replace("%WORK%", work);

        const ProgramRun run = sandbox.Run(arguments);

        EXPECT_EQ(run.exitCode, kCouldNotStart) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(errText)) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(work + "/ran.dxf")) << "the script ran";
    }
}

// Jobs started at once beside a running instance each do their own work:
// none is handed to the instance, none touches another's drawing.
TEST(PlandrelBatchJob, JobsRunBesideEachOtherAndBesideARunningInstance)
{
    Sandbox sandbox;
    RunningInstance instance(sandbox);
    ASSERT_TRUE(instance.WaitUntilListening()) << "the running instance opened no channel";

    constexpr int kJobs = 8;
    std::vector<std::unique_ptr<QProcess>> jobs;
    QStringList drawings;
    for (int i = 0; i < kJobs; ++i) {
        const QString drawing =
            sandbox.CopyDrawing(sandbox.Path(QString("work/plan%1.dxf").arg(i)));
        drawings << drawing;
        const QString script = sandbox.Write(
            QString("job%1.scr").arg(i),
            {QString("(setvar \"USERI1\" %1)").arg(100 + i), "_QSAVE", "_EXIT"});
        jobs.push_back(std::make_unique<QProcess>());
        sandbox.Start(*jobs.back(), {"-b", script, drawing});
    }
    for (int i = 0; i < kJobs; ++i) {
        SCOPED_TRACE(i);
        const ProgramRun run = Sandbox::Finish(*jobs[i]);
        EXPECT_EQ(run.exitCode, kSucceeded) << run.err.toStdString();
        EXPECT_EQ(headerValue(drawings[i], "USERI1"), QString::number(100 + i));
        EXPECT_FALSE(isLockedByAnotherProcess(drawings[i])) << "the instance opened it";
    }
    EXPECT_EQ(instance.Process().state(), QProcess::Running);
}

// A script that loads itself again, the classic way to repeat a job, runs
// in constant stack until its EXIT, far beyond the depth a nested run of
// scripts would reach.
TEST(PlandrelBatchJob, AScriptThatLoadsItselfRepeatsUntilItsExit)
{
    Sandbox sandbox;
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work/plan.dxf"));
    const QString script = sandbox.Path("work/again.scr");
    sandbox.Write("again.scr",
                  {"(setq n (if n (1+ n) 1))",
                   "(if (= n 6000) (progn (setvar \"USERI1\" n) (command \"_QSAVE\") "
                   "(command \"_EXIT\")))",
                   "_LOADSCRIPT", script});

    const ProgramRun run = sandbox.Run({"-b", script, drawing});

    EXPECT_EQ(run.exitCode, kSucceeded) << run.err.right(2000).toStdString();
    EXPECT_EQ(headerValue(drawing, "USERI1"), "6000");
}

// What reading a script costs follows its size: a line past the bound
// refuses the script, with its number, before anything of it runs; an
// endless source is refused as soon as its first line passes the bound; a
// long line of many expressions runs through.
TEST(PlandrelBatchJob, ScriptsAreReadInBoundedMemory)
{
    Sandbox sandbox;
    const QString work = sandbox.Path("work");
    const QString drawing = sandbox.CopyDrawing(work + "/plan.dxf");

    const QString tooLong = sandbox.Write(
        "long.scr", {"(setvar \"USERI1\" 1)", "_QSAVE", QString(1048577, QLatin1Char('a'))});
    ProgramRun run = sandbox.Run({"-b", tooLong, drawing});
    EXPECT_EQ(run.exitCode, kCouldNotStart) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString("The script file \"%1\" was not run: line 3 is longer "
                                         "than 1048576 characters.")
                                     .arg(tooLong)))
        << run.out.toStdString();
    EXPECT_EQ(headerValue(drawing, "USERI1"), QString()) << "line 1 ran";

    run = sandbox.Run({"-b", "/dev/zero", drawing});
    EXPECT_EQ(run.exitCode, kCouldNotStart) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("line 1 is longer than 1048576 characters"))
        << run.out.toStdString();

    // 16,000 expression pairs on one line: each pair counts up once.
    QString line;
    for (int i = 0; i < 16000; ++i)
        line += QStringLiteral("(setq n (1+ n)) (setq m n) ");
    const QString many = sandbox.Write(
        "many.scr", {"(setq n 0)", line, "(setvar \"USERI1\" m)", "_QSAVE"});
    run = sandbox.Run({"-b", many, drawing});
    EXPECT_EQ(run.exitCode, kSucceeded) << run.err.toStdString();
    EXPECT_EQ(headerValue(drawing, "USERI1"), "16000");
}

// A run that was killed leaves its lock file in the program's temporary
// folder; the next start removes it, and a run that ends cleanly leaves
// nothing behind.
TEST(PlandrelBatchJob, AStartRemovesTheTemporaryFilesOfRunsThatAreGone)
{
    Sandbox sandbox;
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work/plan.dxf"));
    // The program's temporary folder is "Plandrel_<user>_temp" in TMPDIR.
    const auto lockFiles = [&] {
        QStringList found;
        const QDir tmp(sandbox.Path("tmp"));
        for (const QString& folder : tmp.entryList({"Plandrel_*_temp"}, QDir::Dirs)) {
            for (const QString& file :
                 QDir(tmp.filePath(folder)).entryList({"*.lock", "*.tmp"}, QDir::Files))
                found << file;
        }
        return found;
    };
    const QString repeating = sandbox.Path("work/forever.scr");
    sandbox.Write("forever.scr", {"(setq n (if n (1+ n) 1))", "_LOADSCRIPT", repeating});
    const QString exit = sandbox.Write("exit.scr", {"_EXIT"});
    const auto runToItsEnd = [&] {
        const ProgramRun run = sandbox.Run({"-b", exit, drawing});
        EXPECT_EQ(run.exitCode, kSucceeded) << run.err.toStdString();
    };
    const auto startRepeating = [&](QProcess& process) {
        process.setStandardOutputFile(QProcess::nullDevice());
        sandbox.Start(process, {"-b", repeating, drawing});
        EXPECT_TRUE(process.waitForStarted());
    };

    QStringList killedFiles;
    {
        QProcess killed;
        startRepeating(killed);
        ASSERT_TRUE(waitFor([&] { return lockFiles().size() == 1; }, 30000));
        killedFiles = lockFiles();
        killed.kill();
        killed.waitForFinished();
    }
    ASSERT_EQ(lockFiles(), killedFiles) << "a killed run leaves its file";

    QProcess live;
    startRepeating(live);
    // The live run removes the dead run's file and keeps its own.
    // One look at the folder per try: between two looks the live run may
    // make its own file before it removes the dead one's.
    ASSERT_TRUE(waitFor(
        [&] {
            const QStringList files = lockFiles();
            return files.size() == 1 && files != killedFiles;
        },
        30000))
        << lockFiles().join(' ').toStdString();
    const QStringList liveFiles = lockFiles();
    runToItsEnd();
    EXPECT_EQ(lockFiles(), liveFiles) << "a start removed the file of a run that lives";
    live.kill();
    live.waitForFinished();

    runToItsEnd();
    EXPECT_EQ(lockFiles(), QStringList());
}

// SIGTERM or SIGINT ends a job cleanly, here while its script runs a LISP
// loop that never ends: the drawing is closed without saving what the
// script changed, the run's files go, and the exit code says the job was
// abandoned.
TEST(PlandrelBatchJob, ASignalEndsTheJobWithoutSavingItsDrawings)
{
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number == SIGTERM ? "SIGTERM" : "SIGINT");
        Sandbox sandbox;
        const QString drawing = sandbox.CopyDrawing(sandbox.Path("work/plan.dxf"));
        QFile original(drawing);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        const QString script = sandbox.Write(
            "forever.scr", {"(setvar \"USERI1\" 9)", "(princ \"looping\")", "(while T (setq n 1))"});
        QProcess process;
        sandbox.Start(process, {"-b", script, drawing});
        ASSERT_TRUE(process.waitForStarted());

        // The loop runs once the line before it has come out.
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (!out.contains("looping\n") && waited.elapsed() < 30000
               && process.state() == QProcess::Running) {
            process.waitForReadyRead(1000);
            out += process.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("looping\n")) << out.toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), number), 0);

        const ProgramRun run = Sandbox::Finish(process);

        EXPECT_EQ(run.exitCode, kAbandoned) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("The job was stopped by SIG")) << run.err.toStdString();
        QFile after(drawing);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), before);
        EXPECT_FALSE(isLockedByAnotherProcess(drawing));
        QStringList runFiles;
        const QDir tmp(sandbox.Path("tmp"));
        for (const QString& folder : tmp.entryList({"Plandrel_*_temp"}, QDir::Dirs)) {
            for (const QString& file :
                 QDir(tmp.filePath(folder)).entryList({"*.lock", "*.tmp"}, QDir::Files))
                runFiles << file;
        }
        EXPECT_EQ(runFiles, QStringList());
    }
}

// With -perfmon a job ends with the table of its phases: each begins after
// the process started and the nested ones lie inside the run.
TEST(PlandrelBatchJob, ThePerformanceMonitorPrintsTheRunsPhases)
{
    Sandbox sandbox;
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work") + "/plan.dxf");
    const QString script = sandbox.Write("job.scr", {"_QSAVE", "_EXIT"});

    const ProgramRun run = sandbox.Run({"-perfmon", "-b", script, drawing});

    ASSERT_EQ(run.exitCode, kSucceeded) << run.out.toStdString() << run.err.toStdString();
    const QStringList lines = run.OutLines();
    const int header = lines.indexOf(
        QStringLiteral("Timing of this run, in milliseconds from the process's start"));
    ASSERT_GE(header, 0) << run.out.toStdString();
    QStringList phases;
    QMap<QString, std::pair<double, double>> startAndWall;
    double previousStart = 0.0;
    double total = -1.0;
    for (int i = header + 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
        if (lines[i].endsWith(QLatin1String("process start to this table"))) {
            total = fields.first().toDouble();
            break;
        }
        ASSERT_GE(fields.size(), 4) << lines[i].toStdString();
        const double start = fields[0].toDouble();
        EXPECT_GE(start, previousStart) << "in the order they began: " << lines[i].toStdString();
        previousStart = start;
        phases << fields.mid(3).join(QLatin1Char(' '));
        startAndWall.insert(phases.last(), {start, fields[1].toDouble()});
    }
    for (const char* phase : {"process start to main (processor time)", "main::startup",
                              "main::application object", "main::InitializeDWGDirect",
                              "profile::set current", "main::pMainWindow",
                              "main::start's drawings", "job::script",
                              "CTqDatabaseImpl::SaveFile", "main::shut down"}) {
        EXPECT_TRUE(phases.contains(QString::fromLatin1(phase))) << phase << "\nin:\n"
                                                                 << run.out.toStdString();
    }
    EXPECT_GE(total, previousStart);
    // The start ends where the loop that runs the job begins.
    const auto [startupStart, startupWall] = startAndWall.value("main::startup");
    EXPECT_LE(startupStart + startupWall, startAndWall.value("job::script").first + 0.1)
        << run.out.toStdString();

    // Without the switch nothing of it is printed.
    const ProgramRun quiet = sandbox.Run({"-b", script, drawing});
    EXPECT_EQ(quiet.exitCode, kSucceeded);
    EXPECT_FALSE(quiet.out.contains(QStringLiteral("Timing of this run")));
}
