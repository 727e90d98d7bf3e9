#include "OdRxObjectPool.h"

#include "OdAlloc.h"
#include "OdLargeAllocation.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;    // the alignment malloc gives
constexpr std::size_t kClassCount = OdRxObjectPool::kLargest / kGranule;
// Blocks grow from the first, each as large as all before it, up to one
// huge page (OdLargeAllocation gives the large ones in huge pages). A
// process with few objects (a small drawing, or a large one whose
// entities wait to be built) stays small.
constexpr std::size_t kFirstBlockSize = std::size_t(128) << 10;
constexpr std::size_t kBlockSize = std::size_t(2) << 20;

struct FreeSlot
{
    FreeSlot* pNext;
};

// Never destroyed: objects may be released during static destruction, after
// a pool with static storage would be gone.
// TODO(a count of live objects per block): give a block whose objects are all
// freed back to the system, so closing a large drawing shrinks the process.
struct Pool
{
    std::mutex mutex;
    FreeSlot* freeSlots[kClassCount] = {};
    char* pNext = nullptr;          // the unused rest of the newest block
    char* pEnd = nullptr;
    std::size_t nBlockBytes = 0;    // in all blocks so far

    void* carve(std::size_t bytes)
    {
        if (static_cast<std::size_t>(pEnd - pNext) < bytes) {
            // The rest of the old block is dropped: less than one object of
            // the largest class.
            const std::size_t size = std::clamp(nBlockBytes, kFirstBlockSize, kBlockSize);
            void* pBlock = OdLargeAllocation::allocate(size);
            nBlockBytes += size;
            pNext = static_cast<char*>(pBlock);
            pEnd = pNext + size;
        }
        void* pSlot = pNext;
        pNext += bytes;
        return pSlot;
    }
};

Pool& pool()
{
    static Pool* s_pPool = new Pool;
    return *s_pPool;
}

std::size_t classOf(std::size_t size)
{
    return (size + kGranule - 1) / kGranule - 1;
}

} // namespace

void* OdRxObjectPool::allocate(std::size_t size)
{
    if (!kPooled || size == 0 || size > kLargest)
        return odrxAlloc(size);
    const std::size_t sizeClass = classOf(size);
    Pool& held = pool();
    const std::lock_guard<std::mutex> lock(held.mutex);
    if (FreeSlot* pSlot = held.freeSlots[sizeClass]) {
        held.freeSlots[sizeClass] = pSlot->pNext;
        return pSlot;
    }
    return held.carve((sizeClass + 1) * kGranule);
}

void OdRxObjectPool::release(void* memory, std::size_t size)
{
    if (!memory)
        return;
    if (!kPooled || size == 0 || size > kLargest) {
        odrxFree(memory);
        return;
    }
    const std::size_t sizeClass = classOf(size);
    Pool& held = pool();
    const std::lock_guard<std::mutex> lock(held.mutex);
    auto* pSlot = static_cast<FreeSlot*>(memory);
    pSlot->pNext = held.freeSlots[sizeClass];
    held.freeSlots[sizeClass] = pSlot;
}
