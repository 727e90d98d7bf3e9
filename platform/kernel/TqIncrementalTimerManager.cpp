#include "TqIncrementalTimerManager.h"

#include "TqIncrementalTimer.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

#include <time.h>

namespace {

std::atomic<bool> s_bEnabled{false};
std::atomic<OdInt64> s_nMainNanoseconds{-1};     // monotonic clock at main
std::atomic<OdInt64> s_nBeforeMainNanoseconds{0}; // processor time used before main

OdInt64 clockNanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<OdInt64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Timers
{
    QMutex mutex;
    std::map<QString, std::unique_ptr<CTqIncrementalTimer>> byName;
};

Timers& timers()
{
    static Timers s_timers;
    return s_timers;
}

} // namespace

void CTqIncrementalTimerManager::enable(bool bEnable)
{
    s_bEnabled.store(bEnable, std::memory_order_relaxed);
}

bool CTqIncrementalTimerManager::isEnabled()
{
    return s_bEnabled.load(std::memory_order_relaxed);
}

CTqIncrementalTimer* CTqIncrementalTimerManager::getTimer(const char* key, bool bCreate,
                                                          bool bReset)
{
    if (!key)
        return nullptr;
    Timers& t = timers();
    QMutexLocker lock(&t.mutex);
    const QString name = QString::fromUtf8(key);
    auto found = t.byName.find(name);
    if (found == t.byName.end()) {
        if (!bCreate)
            return nullptr;
        found = t.byName.emplace(name, std::make_unique<CTqIncrementalTimer>(name)).first;
    }
    if (bReset)
        found->second->reset();
    return found->second.get();
}

void CTqIncrementalTimerManager::resetAll()
{
    Timers& t = timers();
    QMutexLocker lock(&t.mutex);
    for (auto& [name, pTimer] : t.byName)
        pTimer->reset();
}

void CTqIncrementalTimerManager::enableAll(bool bEnable)
{
    Timers& t = timers();
    QMutexLocker lock(&t.mutex);
    for (auto& [name, pTimer] : t.byName)
        pTimer->enable(bEnable);
}

QStringList CTqIncrementalTimerManager::timerNames()
{
    Timers& t = timers();
    QMutexLocker lock(&t.mutex);
    QStringList names;
    for (const auto& [name, pTimer] : t.byName)
        names << name;
    return names;
}

QString CTqIncrementalTimerManager::report()
{
    Timers& t = timers();
    QMutexLocker lock(&t.mutex);
    QString text;
    for (const auto& [name, pTimer] : t.byName) {
        const CTqIncrementalTimerInfo info = pTimer->getInfo();
        if (info.m_nCount == 0)
            continue;
        text += QStringLiteral("%1: %2 x, total %3 s, min %4 s, max %5 s\n")
                    .arg(name)
                    .arg(info.m_nCount)
                    .arg(info.m_dTotalSeconds, 0, 'f', 6)
                    .arg(info.m_dMinSeconds, 0, 'f', 6)
                    .arg(info.m_dMaxSeconds, 0, 'f', 6);
    }
    return text;
}

void CTqIncrementalTimerManager::markProcessMain()
{
    s_nBeforeMainNanoseconds.store(clockNanoseconds(CLOCK_PROCESS_CPUTIME_ID));
    s_nMainNanoseconds.store(clockNanoseconds(CLOCK_MONOTONIC));
}

OdInt64 CTqIncrementalTimerManager::nanosecondsSinceProcessStart()
{
    OdInt64 main = s_nMainNanoseconds.load();
    if (main < 0) {
        // Nobody marked main: the clock starts at the first one to ask.
        OdInt64 expected = -1;
        s_nMainNanoseconds.compare_exchange_strong(expected, clockNanoseconds(CLOCK_MONOTONIC));
        main = s_nMainNanoseconds.load();
    }
    return clockNanoseconds(CLOCK_MONOTONIC) - main + s_nBeforeMainNanoseconds.load();
}

QString CTqIncrementalTimerManager::phaseTable()
{
    struct Row
    {
        QString name;
        CTqIncrementalTimerInfo info;
    };
    std::vector<Row> rows;
    {
        Timers& t = timers();
        QMutexLocker lock(&t.mutex);
        for (const auto& [name, pTimer] : t.byName) {
            const CTqIncrementalTimerInfo info = pTimer->getInfo();
            if (info.m_nCount > 0 && info.m_nFirstStartNanoseconds >= 0)
                rows.push_back({name, info});
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.info.m_nFirstStartNanoseconds < b.info.m_nFirstStartNanoseconds;
    });

    const auto ms = [](OdInt64 nanoseconds) {
        return QString::number(static_cast<double>(nanoseconds) / 1e6, 'f', 1);
    };
    const auto line = [](const QString& start, const QString& wall, const QString& count,
                         const QString& phase) {
        return QStringLiteral("%1 %2 %3  %4\n")
            .arg(start, 9)
            .arg(wall, 9)
            .arg(count, 6)
            .arg(phase);
    };
    QString text = QStringLiteral("Timing of this run, in milliseconds from the process's start\n");
    text += line(QStringLiteral("start"), QStringLiteral("wall"), QStringLiteral("count"),
                 QStringLiteral("phase"));
    text += line(ms(0), ms(s_nBeforeMainNanoseconds.load()), QStringLiteral("1"),
                 QStringLiteral("process start to main (processor time)"));
    for (const Row& row : rows) {
        text += line(ms(row.info.m_nFirstStartNanoseconds),
                     ms(static_cast<OdInt64>(row.info.m_nTotalNanoseconds)),
                     QString::number(row.info.m_nCount),
                     QString(2 * std::max(row.info.m_nFirstDepth, 0), QLatin1Char(' ')) + row.name);
    }
    text += line(QString(), ms(nanosecondsSinceProcessStart()), QString(),
                 QStringLiteral("process start to this table"));
    return text;
}
