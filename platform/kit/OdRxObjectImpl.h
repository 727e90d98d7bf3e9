#pragma once

#include "OdRxObject.h"
#include "OdRxObjectPool.h"

#include <atomic>
#include <cstddef>
#include <utility>

// Gives class T a reference count that deletes the object at zero. The count
// starts at one: createObject hands that reference to the returned pointer,
// and an instance held by value keeps it for its whole life.
template <class T, class TInterface = T>
class OdRxObjectImpl : public T
{
public:
    using T::T;

    // A new object held only by the returned pointer; throws std::bad_alloc
    // when memory runs out.
    template <class... Args>
    static OdSmartPtr<TInterface> createObject(Args&&... args)
    {
        auto* pObject = new OdRxObjectImpl<T, TInterface>(std::forward<Args>(args)...);
        return OdSmartPtr<TInterface>(static_cast<TInterface*>(pObject), kOdRxObjAttach);
    }

    void addRef() override { m_nRefCounter.fetch_add(1, std::memory_order_relaxed); }

    void release() override
    {
        // acq_rel: every write made through other references happens before
        // the delete.
        if (m_nRefCounter.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    OdUInt32 numRefs() const override { return m_nRefCounter.load(std::memory_order_relaxed); }

    static void* operator new(std::size_t size) { return OdRxObjectPool::allocate(size); }
    // The destructor is virtual, so size is that of the class made, which
    // is what operator new was given.
    static void operator delete(void* memory, std::size_t size) { OdRxObjectPool::release(memory, size); }

private:
    std::atomic<OdUInt32> m_nRefCounter{1};
};
