#pragma once

#include <kit/TqExport.h>

class OdEdCommandContext;

// Whether the program is short of memory, so that caches worth rebuilding
// later should be let go; with bWarnUser the user of pContext's document
// is told why. A command context may be null.
// TODO(memory watch): asks the system for the free memory of the process;
// until then the answer is the one set below, false unless set.
TQ_EXPORT bool CheckIfRunningOutOfMemory(OdEdCommandContext* pContext, bool bWarnUser);

// The answer CheckIfRunningOutOfMemory gives from now on: a seam for
// tests, which cannot make the machine run short.
TQ_EXPORT void SetRunningOutOfMemoryAnswer(bool bShort);
