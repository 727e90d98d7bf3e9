#include "TqProgramSandbox.h"
#include "support/TqPythonScripts.h"
#include "support/TqTestHttpServer.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

// A drawing given on the command line as a web address: the program fetches
// it through its HTTP service, opens the copy and leaves nothing of it behind.
namespace {

const QByteArray kServedDrawing = "  0\nSECTION\n  2\nENTITIES\n"
                                  "  0\nLINE\n  8\nWalls\n 10\n1.0\n 20\n2.0\n 30\n0.0\n"
                                  " 11\n3.0\n 21\n4.0\n 31\n0.0\n"
                                  "  0\nCIRCLE\n  8\n0\n 10\n5.0\n 20\n6.0\n 30\n0.0\n 40\n7.0\n"
                                  "  0\nENDSEC\n  0\nEOF\n";

const char kDescribe[] = R"(
import sys, ezdxf
def n(v):
    v = round(v, 6)
    return ('%g' % v) if v != 0 else '0'
for e in ezdxf.readfile(sys.argv[1]).modelspace():
    d = e.dxf
    if e.dxftype() == 'LINE':
        print('LINE', n(d.start[0]), n(d.start[1]), n(d.end[0]), n(d.end[1]), d.layer)
    elif e.dxftype() == 'CIRCLE':
        print('CIRCLE', n(d.center[0]), n(d.center[1]), n(d.radius), d.layer)
    else:
        print(e.dxftype())
)";

// The run's output; the test's server answers while the program runs, so
// the wait keeps the event loop going.
ProgramRun RunServing(const Sandbox& sandbox, const QStringList& arguments)
{
    QProcessEnvironment environment = sandbox.Environment();
    // The machine's proxy settings must not come between the program and
    // the test's server.
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY",
                             "HTTPS_PROXY", "ALL_PROXY", "no_proxy", "NO_PROXY"})
        environment.remove(name);
    QProcess process;
    sandbox.Start(process, arguments, {}, environment);
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.state() != QProcess::NotRunning)
        return Sandbox::Finish(process, 0);   // kills it and says so
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

TEST(PlandrelNetworkJob, ADrawingGivenAsAWebAddressIsDownloadedOpenedAndSavedLocally)
{
    Sandbox sandbox;
    TqTestHttpServer server;
    server.Serve("/plan.dxf", 200, kServedDrawing);
    const QString script = sandbox.Write("job.scr", {"_SAVEAS", "local.dxf"});

    const ProgramRun run = RunServing(sandbox, {"-b", script, server.url("/plan.dxf").toString()});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].headers.value("user-agent"), "VOV Uredivi 1.0");

    QString described;
    ASSERT_EQ(TqRunPython({"-c", kDescribe, sandbox.Path("work/local.dxf")}, &described), 0)
        << described.toStdString();
    EXPECT_EQ(described.split('\n', Qt::SkipEmptyParts),
              QStringList({"LINE 1 2 3 4 Walls", "CIRCLE 5 6 7 0"}));

    QFile settings(sandbox.Path("appdata/ProxyServerConfig.xml"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> lines = settings.readAll().split('\n');
    EXPECT_EQ(lines.size(), 14) << "thirteen lines";
    EXPECT_EQ(lines.value(0), "<proxy_config>");
    EXPECT_EQ(lines.value(11), "  <password></password>");

    for (const QString& file : FilesBelow(sandbox.Path("tmp")))
        EXPECT_FALSE(file.endsWith("plan.dxf")) << file.toStdString();
}
