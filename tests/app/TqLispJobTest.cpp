#include "TqProgramSandbox.h"

#include <settings/TqSettingsImpl.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

// A LISP program of a user's size run by a job through (load ...): it makes
// drawing data, writes it to a CSV file, reads it back and reports, using
// the numbers, geometry, text, list, file and error-handler functions.
namespace {

const QString kFixtures = QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/lisp/fixtures/");

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toUtf8() + ">";
    return file.readAll();
}

// The LISP string of a path.
QString Quoted(const QString& path)
{
    return '"' + QString(path).replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

TEST(TqLispJobTest, ALoadedProgramWritesAndReadsBackItsFiles)
{
    Sandbox sandbox;
    const QString csv = sandbox.Path("out/stairs.csv");
    const QString report = sandbox.Path("out/report.txt");
    const QString script = sandbox.Write(
        "job.scr", {"(load " + Quoted(kFixtures + "stairs.lsp") + ")",
                    "(stairs:run " + Quoted(csv) + " " + Quoted(report) + ")"});
    ASSERT_TRUE(QDir().mkpath(sandbox.Path("out")));

    const ProgramRun run = sandbox.Run({"-b", script});

    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("stairs: 37 points written")) << run.out.toStdString();
    EXPECT_EQ(Read(csv).toStdString(), Read(kFixtures + "stairs.csv").toStdString());
    EXPECT_EQ(Read(report).toStdString(), Read(kFixtures + "stairs-report.txt").toStdString());
}

// An error inside the program reaches its *error* handler, which closes its
// file; the job then stops as after any LISP error.
TEST(TqLispJobTest, AnErrorInsideTheProgramGoesThroughItsHandler)
{
    Sandbox sandbox;
    const QString report = sandbox.Path("refused.txt");
    const QString script = sandbox.Write(
        "job.scr", {"(load " + Quoted(kFixtures + "stairs.lsp") + ")",
                    "(stairs:refuse " + Quoted(report) + ")", "(princ \"not reached\")"});

    const ProgramRun run = sandbox.Run({"-b", script});

    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("stairs refused: function undefined for argument: -1.0"))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("; error:")) << "the handler speaks instead";
    EXPECT_FALSE(run.out.contains("not reached"));
    EXPECT_EQ(Read(report), "refusing\nstopped: function undefined for argument: -1.0\n");
}

// The settings files of the profiles below the sandbox's user data.
QStringList profileFiles(const Sandbox& sandbox)
{
    QStringList files;
    QDirIterator it(sandbox.Path("appdata"), {"profile.xml"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir().path().contains("/Profiles/"))
            files << path;
    }
    return files;
}

// A LISP add-in the profile lists for start-up runs in the job's drawing
// before the job's script, and the profile keeps listing it.
TEST(TqLispJobTest, AStartupAddinOfTheProfileRunsInTheJobsDrawing)
{
    Sandbox sandbox;
    const QString addin = sandbox.Write("startup-addin.lsp", {"(setvar \"USERI1\" 7)"});
    // The first run makes the profile's settings file.
    const ProgramRun first = sandbox.Run({"-b", sandbox.Write("first.scr", {"(princ)"})});
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    const QStringList profiles = profileFiles(sandbox);
    ASSERT_FALSE(profiles.isEmpty());
    for (const QString& path : profiles) {
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        settings.BeginLoad();
        const CTqString group(L"/Applications/Item1");
        settings.Write<QString>(group, CTqString(L"Name"), addin);
        settings.Write<QString>(group, CTqString(L"Type"), QStringLiteral("LISP"));
        settings.Write<QString>(group, CTqString(L"Reasons"), QStringLiteral("STARTUP"));
        settings.Write<QString>(group, CTqString(L"File"), addin);
        ASSERT_TRUE(settings.EndSave()) << path.toStdString();
    }
    const QString drawing = sandbox.CopyDrawing(sandbox.Path("work/plan.dxf"));
    ASSERT_NE(headerValue(drawing, "USERI1"), QString("7"));

    const ProgramRun run =
        sandbox.Run({"-b", sandbox.Write("job.scr", {"_QSAVE", "_EXIT"}), drawing});

    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(headerValue(drawing, "USERI1"), QString("7"));
    for (const QString& path : profiles) {
        CTqSettingsImpl settings(QSettings::UserScope, CTqString(path), false);
        settings.BeginLoad();
        EXPECT_EQ(settings.Read<QString>(CTqString(L"/Applications/Item1"), CTqString(L"File")),
                  addin)
            << path.toStdString();
    }
}

} // namespace
