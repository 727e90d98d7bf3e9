#include "support/TqPrinters.h"

#include "TqVersion.h"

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

// Runs the built program as a user would, headless, with "VeltaArgs" set only
// when asked.
ProgramRun runPlandrel(const QStringList& arguments, const QString* pVeltaArgs = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("VeltaArgs");
    if (pVeltaArgs)
        environment.insert("VeltaArgs", *pVeltaArgs);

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

    const QString empty;
    run = runPlandrel({"--version"}, &empty);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.out.contains("Version Information"))
        << "an empty VeltaArgs still replaces the arguments";
}
