#include "OdAlloc.h"

#include <cstdlib>
#include <new>

void* odrxAlloc(std::size_t size)
{
    // malloc(0) may return null on success; ask for one byte so null always
    // means failure.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void* odrxRealloc(void* memory, std::size_t newSize)
{
    void* moved = std::realloc(memory, newSize == 0 ? 1 : newSize);
    if (!moved)
        throw std::bad_alloc();     // the old block is still valid and still the caller's
    return moved;
}

void odrxFree(void* memory)
{
    std::free(memory);
}
