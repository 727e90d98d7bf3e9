#pragma once

#include <kit/OdTypes.h>
#include <kit/TqExport.h>

#include <QElapsedTimer>

class CTqIncrementalTimer;

// A timing scope: from construction (or start) to destruction (or stop) it
// adds its time to the timer of its name, but only when the manager was
// enabled as it started. The name must outlive the scope (a literal).
class TQ_EXPORT CTqIncrementalTimerHelper
{
public:
    // Without flags a scope measures from its construction and adds its
    // time to the timer of its name.
    enum class Flags : unsigned
    {
        kNone = 0,
        kStartLater = 1,    // measure from start(), not from construction
        kMeasureOnly = 2,   // do not add to the named timer
        kReportAtEnd = 4,   // write the scope's time to stderr when it ends
        // Measure and count even while the manager is off: for the few
        // phases of the start-up that run before the switch that turns the
        // manager on is read.
        kEvenWhileOff = 8,
    };
    friend constexpr Flags operator|(Flags a, Flags b)
    {
        return static_cast<Flags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
    }

    explicit CTqIncrementalTimerHelper(const char* name, Flags flags = Flags::kNone);
    ~CTqIncrementalTimerHelper();

    void start();   // does nothing while running or while the manager is off
    void stop();    // does nothing unless running

    CTqIncrementalTimerHelper(const CTqIncrementalTimerHelper&) = delete;
    CTqIncrementalTimerHelper& operator=(const CTqIncrementalTimerHelper&) = delete;

private:
    const char* m_name;
    bool m_bAccumulate;
    bool m_bReportAtEnd;
    bool m_bEvenWhileOff;
    bool m_bRunning = false;
    CTqIncrementalTimer* m_pTimer = nullptr;   // owned by the manager
    QElapsedTimer m_clock;
};
