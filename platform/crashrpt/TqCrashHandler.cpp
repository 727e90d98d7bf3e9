#include "TqCrashHandler.h"

#include "TqCrashManager.h"

#include <cstdio>

CTqCrashHandler* CTqCrashHandler::instance()
{
    static CTqCrashHandler s_handler;
    return &s_handler;
}

void CTqCrashHandler::raiseSignal(const QString& what)
{
    ++m_nReports;
    const QString reason = what.isEmpty() ? QStringLiteral("unknown error") : what;
    std::fprintf(stderr, "Plandrel: unexpected error: %s\n", reason.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString folder = GetCrashManager()->report(QStringLiteral("unexpected error: ") + reason);
    if (!folder.isEmpty()) {
        std::fprintf(stderr, "Plandrel: crash report written to %s\n",
                     folder.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}
