#include "support/TestFolder.h"
#include "support/TqPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The built program run as a user runs it, headless, each run in a
// sandbox of its own: user data root, home, configuration, data, cache and
// runtime folders inside the test's temporary folder.
namespace {

const QString kProgram = QStringLiteral(TQ_TEST_BIN_DIR "/Plandrel");
const QString kDrawingFixture =
    QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/fixtures/old/minimal_header.dxf");

struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

class Sandbox
{
public:
    Sandbox()
    {
        for (const char* name : {"home", "config", "data", "cache", "runtime", "appdata", "work"})
            QDir().mkpath(m_folder.filePath(name));
        QFile::setPermissions(m_folder.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
    }

    QString Path(const QString& name) const { return m_folder.filePath(name); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("VeltaArgs");
        environment.insert("HOME", Path("home"));
        environment.insert("XDG_CONFIG_HOME", Path("config"));
        environment.insert("XDG_DATA_HOME", Path("data"));
        environment.insert("XDG_CACHE_HOME", Path("cache"));
        environment.insert("XDG_RUNTIME_DIR", Path("runtime"));
        environment.insert("TQ_HALVORNE_APPDATA_DIR", Path("appdata"));
        return environment;
    }

    void Start(QProcess& process, const QStringList& arguments, const QString& workFolder = {}) const
    {
        process.setProcessEnvironment(Environment());
        process.setWorkingDirectory(workFolder.isEmpty() ? Path("work") : workFolder);
        process.start(kProgram, arguments);
    }

    ProgramRun Run(const QStringList& arguments, const QString& workFolder = {}) const
    {
        QProcess process;
        Start(process, arguments, workFolder);
        return Finish(process);
    }

    static ProgramRun Finish(QProcess& process)
    {
        ProgramRun run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "Plandrel did not finish";
        } else {
            run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    // A file in the work folder with the lines given.
    QString Write(const QString& name, const QStringList& lines) const
    {
        const QString path = QDir(Path("work")).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream out(&file);
        out.setCodec("UTF-8");
        for (const QString& line : lines)
            out << line << '\n';
        return path;
    }

    QString CopyDrawing(const QString& path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::copy(kDrawingFixture, path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

private:
    TestFolder m_folder;
};

// The value of a header variable in a DXF file; empty when absent.
QString headerValue(const QString& dxfPath, const QString& name)
{
    QFile file(dxfPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine().trimmed();
    for (int i = 0; i + 3 < lines.size(); i += 2) {
        if (lines[i] == "9" && lines[i + 1] == "$" + name)
            return lines[i + 3];
    }
    return QString();
}

// Whether another process holds the drawing's file lock: the sign that a
// running instance has the drawing open.
bool isLockedByAnotherProcess(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bLocked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return bLocked;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (condition())
            return true;
        QThread::msleep(20);
    }
    return condition();
}

} // namespace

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
    QProcess first;
    sandbox.Start(first, {});
    ASSERT_TRUE(first.waitForStarted());
    struct Stop
    {
        QProcess& process;
        ~Stop()
        {
            process.kill();
            process.waitForFinished();
        }
    } stop{first};
    // Ready: its channel is open.
    ASSERT_TRUE(waitFor(
        [&] {
            return !QDir(sandbox.Path("runtime"))
                        .entryList(QDir::System | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty();
        },
        30000))
        << "the first instance opened no channel";

    const QString elsewhere = sandbox.Path("elsewhere");
    const QString drawing = sandbox.CopyDrawing(elsewhere + QString::fromUtf8("/sub/Grundriß ä.dxf"));
    const ProgramRun second = sandbox.Run({QString::fromUtf8("sub/Grundriß ä.dxf")}, elsewhere);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_TRUE(waitFor([&] { return isLockedByAnotherProcess(drawing); }, 30000))
        << "the running instance did not open " << drawing.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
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
