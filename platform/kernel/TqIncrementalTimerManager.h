#pragma once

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
};
