#pragma once

#include <kit/TqExport.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// The start-up watchdog of automated test runs: a run that does not stop
// it within the time-out after kit start-up is ended at once, so a start
// that hangs (a box nobody answers, a loop that never ends) cannot hold a
// test machine. The program arms it with the switch "atfbomb".
class TQ_EXPORT CTqATFBomb : public QThread
{
    Q_OBJECT
public:
    static constexpr unsigned long kTimeoutMs = 60000;

    // onExpiry ends the process; a test puts its own in.
    explicit CTqATFBomb(unsigned long timeoutMs = kTimeoutMs,
                        std::function<void()> onExpiry = {});

    // Disarms the watchdog and wakes it; it then deletes itself through the
    // GUI thread's loop. A stop before the watchdog waits is not lost: the
    // flag is read after the wait.
    void Stop();
    bool IsArmed() const { return m_armed.load() != 0; }

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<int> m_armed{1};
    unsigned long m_timeoutMs;
    std::function<void()> m_onExpiry;
};
