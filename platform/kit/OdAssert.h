#pragma once

#include "TqExport.h"

// The kit reports a broken internal assumption through one handler that the
// host installs; without one the report goes to stderr. Either way the kit
// carries on, so a failed assumption never ends the session by itself.
using OdAssertFunc = void (*)(const char* condition, const char* fileName, int lineNumber);

// Installs pFunc as the handler; null removes it.
TQ_EXPORT void odSetAssertFunc(OdAssertFunc pFunc);
// The installed handler, or null. A host that takes the handler away for a
// while reads it here first to put it back.
TQ_EXPORT OdAssertFunc odGetAssertFunc();

// Reports a failed assumption to the handler (stderr without one).
TQ_EXPORT void odAssert(const char* condition, const char* fileName, int lineNumber);

// The kit's assertion: reports the expression's text and place when it is false.
#define ODA_ASSERT(expression) \
    ((expression) ? static_cast<void>(0) : odAssert(#expression, __FILE__, __LINE__))
