#include "TqIncrementalTimerManager.h"

#include "TqIncrementalTimer.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <map>
#include <memory>

namespace {

std::atomic<bool> s_bEnabled{false};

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
