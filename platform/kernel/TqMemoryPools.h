#pragma once

#include <kit/TqExport.h>

// Hands the memory the heap keeps free for later allocations back to the
// system, as far as it can: after an allocation failed, what was freed
// since may let the crash path still write its data.
TQ_EXPORT void tqShrinkAllPools();
