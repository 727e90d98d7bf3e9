#include "TqAssert.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<bool> s_bIgnoreAll{false};
std::atomic<bool> s_bUseCustom{false};

struct HandlerSlot
{
    QMutex mutex;
    TqAssertHandler handler;
};

HandlerSlot& handlerSlot()
{
    static HandlerSlot s_slot;
    return s_slot;
}

const char* orEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

void SetIgnoreAll(bool bIgnore) { s_bIgnoreAll = bIgnore; }
bool IsIgnoreAll() { return s_bIgnoreAll; }
void UseCustomAssert(bool bUse) { s_bUseCustom = bUse; }
bool IsCustomAssertUsed() { return s_bUseCustom; }

TqAssertHandler SetTqAssertHandler(TqAssertHandler handler)
{
    HandlerSlot& slot = handlerSlot();
    QMutexLocker lock(&slot.mutex);
    std::swap(slot.handler, handler);
    return handler;
}

void VeltaAssertFuncA(const char* file, int line, const char* condition, const char* message,
                      bool ignore)
{
    std::fprintf(stderr, "%s:%d: assumption failed: %s%s%s\n", orEmpty(file), line,
                 orEmpty(condition), message && *message ? ": " : "", orEmpty(message));
    if (!s_bUseCustom || s_bIgnoreAll || ignore)
        return;
    TqAssertHandler handler;
    {
        HandlerSlot& slot = handlerSlot();
        QMutexLocker lock(&slot.mutex);
        handler = slot.handler;
    }
    // Called outside the lock: a handler may report another assumption.
    if (handler)
        handler(file, line, condition, message);
}

void TqCIPRecordAssertion(const char* source, int line, const char* expression)
{
    // Counted like any other broken assumption; the run goes on.
    VeltaAssertFuncA(source, line, expression, "recorded for usage data", false);
}
