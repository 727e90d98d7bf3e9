#pragma once

#include <kit/TqExport.h>

#include <QString>

// Reports an unexpected error the program caught and carried on from: a
// line on standard error and, when the crash reporter is installed, a
// report made on purpose (the program's crash callback runs first). The
// count lets a test see that one was made.
class TQ_EXPORT CTqCrashHandler
{
public:
    static CTqCrashHandler* instance();

    // One report; what names the error when it is known.
    void raiseSignal(const QString& what = QString());
    int reportCount() const { return m_nReports; }

private:
    int m_nReports = 0;
};
