#pragma once

#include "support/TestFolder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// The built program run as a user runs it, each run in a sandbox of its
// own: user data root, home, configuration, data, cache, runtime and
// temporary folders inside the test's temporary folder. Runs are headless
// (the offscreen platform) unless a test asks for a screen.

struct ProgramRun
{
    int exitCode = -1;   // -1: it did not end normally
    QString out;
    QString err;
    QStringList OutLines() const;
};

class Sandbox
{
public:
    Sandbox();

    QString Path(const QString& name) const { return m_folder.filePath(name); }

    // Without a screen (the offscreen platform, no display).
    QProcessEnvironment Environment() const;
    // As a start with a screen sees it: a display is named and Qt's minimal
    // platform serves, which needs none.
    QProcessEnvironment ScreenEnvironment() const;

    void Start(QProcess& process, const QStringList& arguments, const QString& workFolder = {},
               const QProcessEnvironment& environment = {}) const;
    ProgramRun Run(const QStringList& arguments, const QString& workFolder = {}) const;
    static ProgramRun Finish(QProcess& process, int timeoutMs = 60000);

    // A file in the work folder with the lines given, each ended by "\n".
    QString Write(const QString& name, const QStringList& lines) const;
    // The test drawing, copied to path.
    QString CopyDrawing(const QString& path) const;

private:
    TestFolder m_folder;
};

// The program running with a screen in the sandbox, as a user's instance
// runs beside the starts a test makes; killed when the object goes.
class RunningInstance
{
public:
    explicit RunningInstance(const Sandbox& sandbox);
    ~RunningInstance();
    RunningInstance(const RunningInstance&) = delete;
    RunningInstance& operator=(const RunningInstance&) = delete;

    // Whether it started and opened its single-instance channel (30 s at
    // the most).
    bool WaitUntilListening();
    QProcess& Process() { return m_process; }

private:
    const Sandbox& m_sandbox;
    QProcess m_process;
};

extern const QString kProgram;

// The value of a header variable in a DXF file; empty when absent.
QString headerValue(const QString& dxfPath, const QString& name);
// Whether another process holds the drawing's file lock: the sign that a
// running instance has the drawing open.
bool isLockedByAnotherProcess(const QString& path);
bool waitFor(const std::function<bool()>& condition, int milliseconds);
