#include "TqATFBomb.h"

#include <QMutexLocker>

#include <cstdlib>
#include <utility>

CTqATFBomb::CTqATFBomb(unsigned long timeoutMs, std::function<void()> onExpiry)
    : m_timeoutMs(timeoutMs), m_onExpiry(std::move(onExpiry))
{
    if (!m_onExpiry)
        m_onExpiry = [] { std::abort(); };
    // The object goes once its thread has ended, through the loop of the
    // thread that made it: never while run() is still on the stack.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void CTqATFBomb::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_armed.store(0);
    m_condition.wakeAll();
}

void CTqATFBomb::run()
{
    QMutexLocker lock(&m_mutex);
    // A stop may come before the wait or wake it early; either way the flag
    // decides. Spurious wake-ups wait on for the rest of the time.
    QDeadlineTimer deadline(static_cast<qint64>(m_timeoutMs));
    while (m_armed.load() != 0 && !deadline.hasExpired())
        m_condition.wait(&m_mutex, deadline);
    if (m_armed.load() != 0)
        m_onExpiry();
}
