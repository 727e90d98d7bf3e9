#include "TqIncrementalTimerHelper.h"

#include "TqIncrementalTimer.h"
#include "TqIncrementalTimerManager.h"

#include <cstdio>

namespace {

bool has(CTqIncrementalTimerHelper::Flags flags, CTqIncrementalTimerHelper::Flags flag)
{
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// Scopes open on this thread: the phase table indents a phase by it.
thread_local OdInt32 t_nOpenScopes = 0;

} // namespace

CTqIncrementalTimerHelper::CTqIncrementalTimerHelper(const char* name, Flags flags)
    : m_name(name)
    , m_bAccumulate(!has(flags, Flags::kMeasureOnly))
    , m_bReportAtEnd(has(flags, Flags::kReportAtEnd))
    , m_bEvenWhileOff(has(flags, Flags::kEvenWhileOff))
{
    if (!has(flags, Flags::kStartLater))
        start();
}

CTqIncrementalTimerHelper::~CTqIncrementalTimerHelper()
{
    stop();
}

void CTqIncrementalTimerHelper::start()
{
    if (m_bRunning || !m_name)
        return;
    if (!m_bEvenWhileOff && !CTqIncrementalTimerManager::isEnabled())
        return;
    m_pTimer = nullptr;
    if (m_bAccumulate) {
        CTqIncrementalTimer* pTimer = CTqIncrementalTimerManager::getTimer(m_name);
        if (pTimer && pTimer->Begin())
            m_pTimer = pTimer;
        else if (!m_bReportAtEnd)
            return;   // nothing would use the measurement
    }
    m_bRunning = true;
    // Where the phase begins is the timer's to keep; a scope that only
    // reports its time needs no reading of the process clock.
    if (m_pTimer)
        m_pTimer->NoteStart(CTqIncrementalTimerManager::nanosecondsSinceProcessStart(),
                            t_nOpenScopes);
    ++t_nOpenScopes;
    m_clock.start();
}

void CTqIncrementalTimerHelper::stop()
{
    if (!m_bRunning)
        return;
    m_bRunning = false;
    const qint64 elapsed = m_clock.nsecsElapsed();
    --t_nOpenScopes;
    if (m_pTimer)
        m_pTimer->End(static_cast<OdUInt64>(elapsed > 0 ? elapsed : 0));
    m_pTimer = nullptr;
    if (m_bReportAtEnd)
        std::fprintf(stderr, "%s: %.6f s\n", m_name, static_cast<double>(elapsed) / 1e9);
}
