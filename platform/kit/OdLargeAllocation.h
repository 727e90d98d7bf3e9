#pragma once

#include "TqExport.h"

#include <cstddef>

// Memory for the large blocks a drawing's file is read into (its bytes,
// its group index). A fresh block costs a page fault for every page first
// written, a large share of reading a file; a large block is asked for in
// huge pages where the system gives them, so a few faults fill it. Nothing
// is written to the block here: pages never touched still cost no memory.
class TQ_EXPORT OdLargeAllocation
{
public:
    // size bytes, uninitialised; throws std::bad_alloc when there is no
    // memory. Give it back with release(pointer, size).
    static void* allocate(std::size_t size);
    static void release(void* pointer, std::size_t size) noexcept;
    // Gives the system back the pages of a block of size bytes that lie
    // wholly after its first used bytes: a huge page filled in part no
    // longer counts whole. They read as zero if written again.
    static void trim(void* pointer, std::size_t used, std::size_t size) noexcept;
};
