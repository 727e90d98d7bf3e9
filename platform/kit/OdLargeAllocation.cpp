#include "OdLargeAllocation.h"

#include <cstdlib>
#include <new>

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace {

// The huge page size of the systems built for; below a few of them the
// ordinary allocator does as well.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLarge = 2 * kHugePage;

} // namespace

void* OdLargeAllocation::allocate(std::size_t size)
{
#if defined(__unix__)
    if (size < kLarge)
        return ::operator new(size);
    void* pointer = nullptr;
    if (posix_memalign(&pointer, kHugePage, size) != 0 || !pointer)
        throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    // Only advice: without huge pages the block is the same, in small ones.
    madvise(pointer, size, MADV_HUGEPAGE);
#endif
    return pointer;
#else
    return ::operator new(size);
#endif
}

void OdLargeAllocation::release(void* pointer, std::size_t size) noexcept
{
#if defined(__unix__)
    if (size >= kLarge) {
        std::free(pointer);
        return;
    }
#endif
    static_cast<void>(size);
    ::operator delete(pointer);
}
