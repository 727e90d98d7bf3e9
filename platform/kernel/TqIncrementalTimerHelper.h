#pragma once

#include <QElapsedTimer>

class CTqIncrementalTimer;

// A timing scope: from construction (or start) to destruction (or stop) it
// adds its time to the timer of its name, but only when the manager was
// enabled as it started. The name must outlive the scope (a literal).
class CTqIncrementalTimerHelper
{
public:
    // bStartNow: measure from here; otherwise from start().
    // bAccumulate: add to the named timer; otherwise only measure.
    // bReportAtEnd: write the scope's time to stderr when it ends.
    explicit CTqIncrementalTimerHelper(const char* name, bool bStartNow = true,
                                       bool bAccumulate = true, bool bReportAtEnd = false);
    ~CTqIncrementalTimerHelper();

    void start();   // does nothing while running or while the manager is off
    void stop();    // does nothing unless running

    CTqIncrementalTimerHelper(const CTqIncrementalTimerHelper&) = delete;
    CTqIncrementalTimerHelper& operator=(const CTqIncrementalTimerHelper&) = delete;

private:
    const char* m_name;
    bool m_bAccumulate;
    bool m_bReportAtEnd;
    bool m_bRunning = false;
    CTqIncrementalTimer* m_pTimer = nullptr;   // owned by the manager
    QElapsedTimer m_clock;
};
