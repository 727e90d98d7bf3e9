#include "TqEnvironmentUnix.h"

#include <QFile>
#include <QString>
#include <QSysInfo>

CTqString CTqEnvironmentUnix::getMacOSVersion()
{
    const QString kernel = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    const QString product = QSysInfo::prettyProductName();
    // Qt falls back on the kernel's own text when the system names no
    // product; saying it twice would tell nothing more.
    if (product.isEmpty() || product.contains(QSysInfo::kernelVersion()))
        return CTqString(kernel.trimmed());
    return CTqString(product + QStringLiteral(" (") + kernel.trimmed() + QLatin1Char(')'));
}

qint64 GetAllocatedMemory(qint64 pid)
{
    if (pid <= 0)
        return 0;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read whole: a file of /proc tells no size, so QFile sees its end at
    // once. "VmRSS:\t  123456 kB": the kernel always counts this line in kB.
    const QByteArray key("VmRSS:");
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith(key))
            continue;
        const QList<QByteArray> fields = line.mid(key.size()).simplified().split(' ');
        bool bOk = false;
        const qint64 kilobytes = fields.isEmpty() ? 0 : fields.first().toLongLong(&bOk);
        return bOk ? kilobytes : 0;
    }
    return 0;
}
