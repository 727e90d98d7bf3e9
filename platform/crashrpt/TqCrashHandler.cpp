#include "TqCrashHandler.h"

#include <cstdio>

CTqCrashHandler* CTqCrashHandler::instance()
{
    static CTqCrashHandler s_handler;
    return &s_handler;
}

void CTqCrashHandler::raiseSignal(const QString& what)
{
    ++m_nReports;
    const QByteArray text = what.isEmpty() ? QByteArray("unknown error") : what.toLocal8Bit();
    std::fprintf(stderr, "Plandrel: unexpected error: %s\n", text.constData());
    std::fflush(stderr);
}
