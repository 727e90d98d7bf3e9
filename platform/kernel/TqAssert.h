#pragma once

#include <functional>

// A broken internal assumption is reported and the program carries on: the
// operation that found it fails, the session stays. Every report goes to
// stderr; while the custom handler is in use (main turns it on once the kit
// runs) and neither the call nor the policy ignores it, the handler hears of
// it too.
using TqAssertHandler =
    std::function<void(const char* file, int line, const char* condition, const char* message)>;

void SetIgnoreAll(bool bIgnore);
bool IsIgnoreAll();
void UseCustomAssert(bool bUse);
bool IsCustomAssertUsed();
// Returns the previous handler; an empty one means none.
TqAssertHandler SetTqAssertHandler(TqAssertHandler handler);

void VeltaAssertFuncA(const char* file, int line, const char* condition, const char* message,
                      bool ignore);

// A broken assumption worth counting in the usage data: reported like any
// assertion (stderr, and the handler while it is in use), never fatal.
void TqCIPRecordAssertion(const char* source, int line, const char* expression);
