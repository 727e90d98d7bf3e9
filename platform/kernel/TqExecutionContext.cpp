#include "TqExecutionContext.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdint>

namespace {

struct Arena
{
    QMutex mutex;
    unsigned char* pBegin = nullptr;
    std::size_t size = 0;
    std::size_t used = 0;
};

Arena& arena()
{
    static Arena s_arena;
    return s_arena;
}

} // namespace

bool CTqExecutionContext::CreateAllocator(void* pBuffer, std::size_t size)
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    if (a.pBegin || !pBuffer || size == 0)
        return false;
    a.pBegin = static_cast<unsigned char*>(pBuffer);
    a.size = size;
    a.used = 0;
    return true;
}

bool CTqExecutionContext::ReleaseAllocator(void* pBuffer)
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    if (!a.pBegin || a.pBegin != pBuffer)
        return false;
    a.pBegin = nullptr;
    a.size = 0;
    a.used = 0;
    return true;
}

bool CTqExecutionContext::HasAllocator()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    return a.pBegin != nullptr;
}

void* CTqExecutionContext::Allocate(std::size_t size)
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    if (!a.pBegin || size == 0)
        return nullptr;
    // Align the address, not the offset: the buffer itself may sit anywhere.
    constexpr std::uintptr_t kAlign = alignof(std::max_align_t);
    const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(a.pBegin) + a.used;
    const std::size_t padding = static_cast<std::size_t>((kAlign - next % kAlign) % kAlign);
    if (padding > a.size - a.used || size > a.size - a.used - padding)
        return nullptr;
    void* pBlock = a.pBegin + a.used + padding;
    a.used += padding + size;
    return pBlock;
}

void CTqExecutionContext::ResetAllocator()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    a.used = 0;
}

std::size_t CTqExecutionContext::AllocatorCapacity()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    return a.size;
}

std::size_t CTqExecutionContext::AllocatorUsed()
{
    Arena& a = arena();
    QMutexLocker lock(&a.mutex);
    return a.used;
}
