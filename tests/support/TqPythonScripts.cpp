#include "TqPythonScripts.h"

#include <QFileInfo>
#include <QProcess>

QString TqPython()
{
    const QByteArray chosen = qgetenv("TQ_PYTHON");
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    // The system's interpreter is the one the Debian package installs into.
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                 : QStringLiteral("python3");
}

int TqRunPython(const QStringList& arguments, QString* pOutput)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TqPython(), arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        *pOutput = QStringLiteral("python did not finish");
        return -1;
    }
    *pOutput = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int TqRunDxfScript(const char* script, const QStringList& arguments, QString* pOutput)
{
    return TqRunPython(QStringList{QStringLiteral(TQ_TEST_SOURCE_DIR "/tests/kit/")
                                   + QString::fromUtf8(script)}
                           + arguments,
                       pOutput);
}
