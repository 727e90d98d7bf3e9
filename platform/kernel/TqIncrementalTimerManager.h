#pragma once

#include <kit/OdTypes.h>
#include <kit/TqExport.h>

#include <QString>
#include <QStringList>

class CTqIncrementalTimer;

// The named timers of the timing scopes. Off by default; the performance
// monitor switch turns it on. While off, a scope costs one flag test.
class TQ_EXPORT CTqIncrementalTimerManager
{
public:
    static void enable(bool bEnable);
    static bool isEnabled();

    // The timer of that name; made when missing and bCreate is set, else
    // null. bReset clears what it gathered. The pointer stays valid for the
    // rest of the process.
    static CTqIncrementalTimer* getTimer(const char* key, bool bCreate = true,
                                         bool bReset = false);
    static void resetAll();
    static void enableAll(bool bEnable = true);   // every timer's own switch
    static QStringList timerNames();              // sorted

    // One line per timer that completed a scope: name, count, total, min and
    // max in seconds.
    static QString report();

    // Called first thing in main: the process's start is taken as now less
    // the processor time the process used so far (loading and linking run
    // on one thread and hardly wait), which the table shows as its first
    // phase. Without it the clock starts at the first scope.
    static void markProcessMain();
    static OdInt64 nanosecondsSinceProcessStart();
    // The phases of this run in the order they began, nested ones indented,
    // each with where it began and its wall time in milliseconds, and the
    // time from the process's start to the table.
    static QString phaseTable();
};
