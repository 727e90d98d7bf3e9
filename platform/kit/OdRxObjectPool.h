#pragma once

#include "TqExport.h"

#include <cstddef>

// Memory for the kit's reference-counted objects (OdRxObjectImpl). A large
// drawing makes hundreds of thousands of small objects in one go; taking
// them from big blocks, by size class, spares a heap header per object and
// most of the page faults a fresh process pays for new memory. A freed
// object's memory is kept for the next object of its size, never handed
// back to the system. Sizes above kLargest, and every size under the
// address sanitizer (which must see each object), go to odrxAlloc.
// Thread-safe: an object may be released on another thread than the one
// that made it.
class TQ_EXPORT OdRxObjectPool
{
public:
    static constexpr std::size_t kLargest = 512;

    // Throws std::bad_alloc when memory runs out.
    static void* allocate(std::size_t size);
    // size: the same size allocate was given.
    static void release(void* memory, std::size_t size);
};
