#pragma once

#include "TqExport.h"

#include <cstddef>

// The kit's allocator. Every run-time object the kit creates comes from here,
// so a failed allocation always surfaces the same way: std::bad_alloc, never
// a null pointer a caller might forget to test.
TQ_EXPORT void* odrxAlloc(std::size_t size);
TQ_EXPORT void* odrxRealloc(void* memory, std::size_t newSize);
TQ_EXPORT void odrxFree(void* memory);     // null is ignored
