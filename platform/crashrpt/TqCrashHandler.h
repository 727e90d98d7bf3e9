#pragma once

#include <kit/TqExport.h>

#include <QString>

// Reports an unexpected error the program caught and carried on from. This
// build collects no crash data and sends nothing: the report is a line on
// standard error, and the count lets a test see that one was made.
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
