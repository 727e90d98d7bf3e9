#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include "TqVersion.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment of a headless run: Qt's offscreen platform, "VeltaArgs"
// set only when asked.
QProcessEnvironment headlessEnvironment(const QString* pVeltaArgs = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("VeltaArgs");
    if (pVeltaArgs)
        environment.insert("VeltaArgs", *pVeltaArgs);
    return environment;
}

// Runs the built program as a user would, in the environment given.
ProgramRun runPlandrelIn(const QProcessEnvironment& environment, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TQ_TEST_BIN_DIR "/Plandrel"), arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "Plandrel did not finish: " << process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

ProgramRun runPlandrel(const QStringList& arguments, const QString* pVeltaArgs = nullptr)
{
    return runPlandrelIn(headlessEnvironment(pVeltaArgs), arguments);
}

// The texts come from the build's own version header, so a new version
// number needs no change here.
const QString kVersionLines = "Version Information:\n"
                              "Product version: " TQ_PRODUCT_VERSION_TEXT "\n"
                              "File version: " TQ_FILE_VERSION_TEXT "\n"
                              "Date: " TQ_BUILD_DATE_TEXT "\n";

} // namespace

TEST(PlandrelStartup, VersionPrintsFourLinesAndEnds)
{
    const ProgramRun run = runPlandrel({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kVersionLines);
    EXPECT_EQ(run.err, QString()) << "no window, no warning: the start ends before either";
}

// Without a display, or for a batch run, the program needs no screen; it
// keeps a platform that QT_QPA_PLATFORM names.
TEST(PlandrelStartup, RunsWithoutADisplayWhenThereIsNone)
{
    QProcessEnvironment bare = headlessEnvironment();
    bare.remove("QT_QPA_PLATFORM");
    bare.remove("DISPLAY");
    bare.remove("WAYLAND_DISPLAY");
    ProgramRun run = runPlandrelIn(bare, {"--version"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kVersionLines);

    // A script does not take the screen away: with a display named, a
    // start with "-b" uses it, and one that cannot be reached ends it.
    QProcessEnvironment unreachable = bare;
    unreachable.insert("DISPLAY", ":65000");
    run = runPlandrelIn(unreachable, {"-b", "job.scr", "--version"});
    EXPECT_NE(run.exitCode, 0) << run.out.toStdString();

    // A named platform stays: one that does not exist ends the start.
    QProcessEnvironment named = bare;
    named.insert("QT_QPA_PLATFORM", "no-such-platform");
    run = runPlandrelIn(named, {"--version"});
    EXPECT_NE(run.exitCode, 0);
}

TEST(PlandrelStartup, VersionWithADrawingStillOnlyPrintsTheVersion)
{
    const ProgramRun run = runPlandrel({"--VERSION", "a.dwg"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kVersionLines);
}

TEST(PlandrelStartup, EnvironmentArgumentsReplaceTheCommandLine)
{
    const QString versionInEnvironment = "-nologo --version";
    ProgramRun run = runPlandrel({}, &versionInEnvironment);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kVersionLines);

    // With the arguments replaced the program starts for real; a user data
    // root it cannot use (a file where the folder should be) ends that
    // start at once, with the configuration error.
    TestFolder folder;
    const QString notAFolder = folder.filePath("appdata");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QProcessEnvironment environment = headlessEnvironment(nullptr);
    environment.insert("VeltaArgs", QString());
    environment.insert("TQ_HALVORNE_APPDATA_DIR", notAFolder);
    run = runPlandrelIn(environment, {"--version"});
    EXPECT_FALSE(run.out.contains("Version Information"))
        << "an empty VeltaArgs still replaces the arguments";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Configuration path error")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(notAFolder)) << run.err.toStdString();
}
