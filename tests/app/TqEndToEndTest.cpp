#include "TqProgramSandbox.h"
#include "support/TqPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

// A whole job without a screen: open a drawing, change it by command and
// by LISP, save it and end; the drawing on disk shows every change.
TEST(PlandrelEndToEnd, BatchRunOpensChangesSavesAndExits)
{
    Sandbox sandbox;
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work/plan.dxf"));
    const QString script = sandbox.Write(
        "job.scr", {"ORTHOMODE", "1", "(setvar \"USERI1\" 42)", "TEXTSIZE", "3.5", "_QSAVE",
                    "_EXIT"});

    const ProgramRun run = sandbox.Run({"-b", script, drawing});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(headerValue(drawing, "ORTHOMODE"), "1");
    EXPECT_EQ(headerValue(drawing, "USERI1"), "42");
    EXPECT_EQ(headerValue(drawing, "TEXTSIZE").toDouble(), 3.5);

    // The settings the run wrote warn against editing them by hand.
    QDirIterator files(sandbox.Path("appdata"), {"*.xml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    int nWritten = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        if (!text.contains("<settings"))
            continue;
        ++nWritten;
        EXPECT_TRUE(text.contains("<!-- Warning! -->")) << file.fileName().toStdString();
    }
    EXPECT_GT(nWritten, 0) << "the run saved its profile";
}

// The ways out that the program itself shows: "--version" (A), a user data
// root that cannot be used (C, an error) and the end of the loop (F, by the
// exit command of a script).
TEST(PlandrelEndToEnd, ExitPathsEndWithTheirCodes)
{
    Sandbox sandbox;
    ProgramRun run = sandbox.Run({"--version"});
    EXPECT_EQ(run.exitCode, 0);

    const QString script = sandbox.Write("exit.scr", {"_EXIT"});
    run = sandbox.Run({"-b", script});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();

    QProcess process;
    QProcessEnvironment environment = sandbox.Environment();
    const QString notAFolder = sandbox.Write("appdata-file", {"not a folder"});
    environment.insert("TQ_HALVORNE_APPDATA_DIR", notAFolder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(sandbox.Path("work"));
    process.start(kProgram, QStringList{});
    run = Sandbox::Finish(process);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Make following folder write enabled:\n" + notAFolder))
        << run.err.toStdString();
}

// A second start that names a drawing hands it to the running instance and
// ends (B); the running instance opens it, found from the second start's
// working folder, whatever characters its name has.
TEST(PlandrelEndToEnd, ASecondStartHandsItsDrawingsToTheRunningInstance)
{
    Sandbox sandbox;
    // The running instance has a screen: a run without one takes no
    // drawings handed over.
    RunningInstance first(sandbox);
    ASSERT_TRUE(first.WaitUntilListening()) << "the first instance opened no channel";

    const QString elsewhere = sandbox.Path("elsewhere");
    const QString drawing = sandbox.CopyDrawing(elsewhere + QString::fromUtf8("/sub/Grundriß ä.dxf"));
    const ProgramRun second = sandbox.Run({QString::fromUtf8("sub/Grundriß ä.dxf")}, elsewhere);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(waitFor([&] { return isLockedByAnotherProcess(drawing); }, 30000))
        << "the running instance did not open " << drawing.toStdString();
    EXPECT_EQ(first.Process().state(), QProcess::Running);
}

// The ways out that only a failure inside the program takes, each with the
// shut-down steps for what exists by then: a kit start that fails ends
// before the main window (D, from kit shut-down on, with the kit's error
// code); an exit asked for before the loop (E, everything but hiding the
// main window, with the code asked for).
TEST(PlandrelEndToEnd, FailuresBeforeTheLoopTakeTheirWayOut)
{
    struct Case
    {
        const char* failure;
        const char* steps;
        int code;
    };
    const Case cases[] = {
        {"D", "path D S5 S6 S7 S8 S9 S10 S11 S12 S13", 1},
        {"E", "path E S2 S3 S4 S5 S6 S7 S8 S9 S10 S11 S12 S13", 0},
    };
    for (const Case& c : cases) {
        Sandbox sandbox;
        QProcess process;
        process.setProcessEnvironment(sandbox.Environment());
        process.setWorkingDirectory(sandbox.Path("work"));
        process.start(QStringLiteral(TQ_TEST_BIN_DIR "/TqRunDriver"), {c.failure});
        const ProgramRun run = Sandbox::Finish(process);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << c.failure;
        EXPECT_EQ(lines.mid(0, lines.size() - 1).join(' '), c.steps) << c.failure;
        EXPECT_EQ(lines.back(), QString("exit %1").arg(c.code)) << c.failure;
    }
}

// A way out before the loop ends the run's resources as the full shut-down
// does: nothing stays registered that points at them once they are gone.
TEST(PlandrelEndToEnd, AnEarlyWayOutLeavesNoResourcesRegistered)
{
    Sandbox sandbox;
    QProcess process;
    process.setProcessEnvironment(sandbox.Environment());
    process.setWorkingDirectory(sandbox.Path("work"));
    process.start(QStringLiteral(TQ_TEST_BIN_DIR "/TqRunDriver"), {"W", "--version"});
    const ProgramRun run = Sandbox::Finish(process);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains("path A")) << run.out.toStdString();
    EXPECT_TRUE(lines.contains("resources: none")) << run.out.toStdString();
}

namespace {

// The run driver started with a window in the sandbox, run to its end.
ProgramRun RunWindowStart(Sandbox& sandbox)
{
    QProcess process;
    process.setProcessEnvironment(sandbox.ScreenEnvironment());
    process.setWorkingDirectory(sandbox.Path("work"));
    process.start(QStringLiteral(TQ_TEST_BIN_DIR "/TqRunDriver"), {"W"});
    return Sandbox::Finish(process);
}

} // namespace

// The first start builds the user's default files and reports each step of
// it to the progress the start-up registered; the shut-down removes it.
TEST(PlandrelEndToEnd, TheFirstStartReportsItsUserDataBuildToItsProgress)
{
    Sandbox sandbox;
    const ProgramRun run = RunWindowStart(sandbox);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.OutLines();
    EXPECT_TRUE(lines.contains("user data progress: registered, 29 of 29 steps"))
        << run.out.toStdString();
    EXPECT_TRUE(lines.contains("progress: none")) << run.out.toStdString();
    EXPECT_EQ(lines.back(), "exit 0") << run.out.toStdString();
}

// Every window asks the one icon cache for its icons: the start registers
// the program's cache before any window exists and the end unregisters it.
TEST(PlandrelEndToEnd, TheProgramsIconCacheIsRegisteredWhileItRuns)
{
    Sandbox sandbox;
    const ProgramRun run = RunWindowStart(sandbox);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.OutLines();
    EXPECT_TRUE(lines.contains("icon cache: the program's")) << run.out.toStdString();
    EXPECT_TRUE(lines.contains("icon cache at exit: none")) << run.out.toStdString();
}

// Quit of the application menu, chosen while a command waits for a point,
// cancels the command and ends the program: every drawing closes and the
// run ends with code 0. The menu sits hidden in the main window's bar.
TEST(PlandrelEndToEnd, QuitChosenDuringACommandCancelsItAndEndsTheProgram)
{
    Sandbox sandbox;
    QProcess process;
    process.setProcessEnvironment(sandbox.ScreenEnvironment());
    process.setWorkingDirectory(sandbox.Path("work"));
    process.start(QStringLiteral(TQ_TEST_BIN_DIR "/TqQuitDriver"), QStringList{});
    const ProgramRun run = Sandbox::Finish(process);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.OutLines();
    const QStringList expected{"menu: 1 hidden", "quit: chosen while waiting", "command: ended",
                               "exiting: yes", "drawings: 0", "exit 0"};
    EXPECT_EQ(lines, expected) << run.out.toStdString() << run.err.toStdString();
}
