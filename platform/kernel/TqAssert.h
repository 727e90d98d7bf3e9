#pragma once

#include <kit/TqExport.h>

#include <functional>

// A broken internal assumption is reported and the program carries on: the
// operation that found it fails, the session stays. Every report goes to
// stderr; while the custom handler is in use (main turns it on once the kit
// runs) and neither the call nor the policy ignores it, the handler hears of
// it too.
using TqAssertHandler =
    std::function<void(const char* file, int line, const char* condition, const char* message)>;

TQ_EXPORT void SetIgnoreAll(bool bIgnore);
bool IsIgnoreAll();
TQ_EXPORT void UseCustomAssert(bool bUse);
bool IsCustomAssertUsed();
// Returns the previous handler; an empty one means none.
TQ_EXPORT TqAssertHandler SetTqAssertHandler(TqAssertHandler handler);

TQ_EXPORT void VeltaAssertFuncA(const char* file, int line, const char* condition, const char* message,
                      bool ignore);

// A broken assumption worth counting in the usage data: reported like any
// assertion (stderr, and the handler while it is in use), never fatal.
TQ_EXPORT void TqCIPRecordAssertion(const char* source, int line, const char* expression);
