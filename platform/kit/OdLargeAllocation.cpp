#include "OdLargeAllocation.h"

#include <cstdint>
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

void OdLargeAllocation::trim(void* pointer, std::size_t used, std::size_t size) noexcept
{
#if defined(__unix__) && defined(MADV_DONTNEED)
    if (size < kLarge)
        return;
    constexpr std::size_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(pointer) + used + kPage - 1) & ~std::uintptr_t(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(pointer) + size) & ~std::uintptr_t(kPage - 1);
    if (begin < end)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#else
    static_cast<void>(pointer);
    static_cast<void>(used);
    static_cast<void>(size);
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
