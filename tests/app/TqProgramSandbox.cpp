#include "TqProgramSandbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

const QString kProgram = QStringLiteral(TQ_TEST_BIN_DIR "/Plandrel");

namespace {

const QString kDrawingFixture =
    QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/fixtures/old/minimal_header.dxf");

} // namespace

QStringList ProgramRun::OutLines() const
{
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

Sandbox::Sandbox()
{
    for (const char* name :
         {"home", "config", "data", "cache", "runtime", "appdata", "work", "tmp"})
        QDir().mkpath(m_folder.filePath(name));
    QFile::setPermissions(m_folder.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
}

QProcessEnvironment Sandbox::Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("VeltaArgs");
    environment.insert("HOME", Path("home"));
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    environment.insert("XDG_DATA_HOME", Path("data"));
    environment.insert("XDG_CACHE_HOME", Path("cache"));
    environment.insert("XDG_RUNTIME_DIR", Path("runtime"));
    environment.insert("TMPDIR", Path("tmp"));
    environment.insert("TQ_HALVORNE_APPDATA_DIR", Path("appdata"));
    return environment;
}

QProcessEnvironment Sandbox::ScreenEnvironment() const
{
    QProcessEnvironment environment = Environment();
    environment.insert("QT_QPA_PLATFORM", "minimal");
    environment.insert("DISPLAY", ":tq-test");
    return environment;
}

void Sandbox::Start(QProcess& process, const QStringList& arguments, const QString& workFolder,
                    const QProcessEnvironment& environment) const
{
    process.setProcessEnvironment(environment.isEmpty() ? Environment() : environment);
    process.setWorkingDirectory(workFolder.isEmpty() ? Path("work") : workFolder);
    process.start(kProgram, arguments);
}

ProgramRun Sandbox::Run(const QStringList& arguments, const QString& workFolder) const
{
    QProcess process;
    Start(process, arguments, workFolder);
    return Finish(process);
}

ProgramRun Sandbox::Finish(QProcess& process, int timeoutMs)
{
    ProgramRun run;
    if (!process.waitForFinished(timeoutMs)) {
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

QString Sandbox::Write(const QString& name, const QStringList& lines) const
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

QString Sandbox::CopyDrawing(const QString& path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(QFile::copy(kDrawingFixture, path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

RunningInstance::RunningInstance(const Sandbox& sandbox) : m_sandbox(sandbox)
{
    m_sandbox.Start(m_process, {}, {}, m_sandbox.ScreenEnvironment());
}

RunningInstance::~RunningInstance()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool RunningInstance::WaitUntilListening()
{
    if (!m_process.waitForStarted())
        return false;
    // Its channel is a socket in the runtime folder.
    const QDir runtime(m_sandbox.Path("runtime"));
    const QDir::Filters any = QDir::System | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    return waitFor([&] { return !runtime.entryList(any).isEmpty(); }, 30000);
}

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
