#pragma once

#include <cstddef>

// Where command input runs. For now it holds the parser arena: one buffer
// that main reserves at start-up and the parsers allocate from, so that
// parsing a command line never reaches the general heap. A bump allocator:
// allocation is a pointer move, memory comes back all at once with
// ResetAllocator.
class CTqExecutionContext
{
public:
    // Reserves buffer[0, size) as the arena. False, and nothing changes, when
    // an arena is already reserved or the buffer is null or empty.
    static bool CreateAllocator(void* pBuffer, std::size_t size);
    // Gives the arena up (the buffer's owner is about to free it). False when
    // pBuffer is not the reserved arena.
    static bool ReleaseAllocator(void* pBuffer);
    static bool HasAllocator();

    // size bytes aligned for any object type, or null when no arena is
    // reserved, size is 0 or the rest of the arena is too small.
    static void* Allocate(std::size_t size);
    // Every allocation made so far is given back at once.
    static void ResetAllocator();

    static std::size_t AllocatorCapacity();   // 0 without an arena
    static std::size_t AllocatorUsed();       // bytes handed out, alignment included
};
