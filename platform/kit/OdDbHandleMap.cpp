#include "OdDbHandleMap.h"

#include "OdDbObject.h"

#include <cstdlib>
#include <new>

namespace {

// At most three slots in four in use: linear probing stays short there.
constexpr std::size_t kLoadNumerator = 3;
constexpr std::size_t kLoadDenominator = 4;

bool fits(std::size_t count, std::size_t capacity)
{
    return count * kLoadDenominator <= capacity * kLoadNumerator;
}

} // namespace

OdDbHandleMap::~OdDbHandleMap()
{
    clear();
    std::free(m_pSlots);
}

std::size_t OdDbHandleMap::homeOf(OdUInt64 handle) const
{
    // Handles are mostly dense runs; the golden-ratio multiply spreads runs
    // and strides alike over the table, and the high half of the product
    // with the capacity maps the result onto it without a division.
    const OdUInt64 mixed = handle * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((static_cast<unsigned __int128>(mixed) * m_nCapacity) >> 64);
}

OdDbObject* OdDbHandleMap::find(OdUInt64 handle) const
{
    if (m_nCount == 0)
        return nullptr;
    for (std::size_t slot = homeOf(handle);; slot = nextOf(slot)) {
        const Entry& entry = m_pSlots[slot];
        if (!entry.pObject)
            return nullptr;
        if (entry.handle == handle)
            return entry.pObject;
    }
}

bool OdDbHandleMap::insert(OdUInt64 handle, OdDbObject* pObject)
{
    if (!fits(m_nCount + 1, m_nCapacity))
        rehash(m_nCapacity < 8 ? 16 : m_nCapacity * 2);
    std::size_t slot = homeOf(handle);
    for (; m_pSlots[slot].pObject; slot = nextOf(slot)) {
        if (m_pSlots[slot].handle == handle)
            return false;
    }
    pObject->addRef();
    m_pSlots[slot] = Entry{handle, pObject};
    ++m_nCount;
    return true;
}

bool OdDbHandleMap::erase(OdUInt64 handle)
{
    if (m_nCount == 0)
        return false;
    std::size_t hole = homeOf(handle);
    for (; m_pSlots[hole].handle != handle; hole = nextOf(hole)) {
        if (!m_pSlots[hole].pObject)
            return false;
    }
    if (!m_pSlots[hole].pObject)
        return false;   // a free slot of handle 0
    OdDbObject* pObject = m_pSlots[hole].pObject;
    // Moves back each later entry of the run that the hole would cut off
    // from its home slot, so lookups never need markers for erased slots.
    for (std::size_t slot = nextOf(hole); m_pSlots[slot].pObject; slot = nextOf(slot)) {
        const std::size_t home = homeOf(m_pSlots[slot].handle);
        const bool homeBetween = hole <= slot ? (hole < home && home <= slot)
                                              : (hole < home || home <= slot);
        if (homeBetween)
            continue;
        m_pSlots[hole] = m_pSlots[slot];
        hole = slot;
    }
    m_pSlots[hole] = Entry();
    --m_nCount;
    // Last: releasing may destroy the object, whose destructor may look in
    // its database.
    pObject->release();
    return true;
}

void OdDbHandleMap::clear()
{
    // The table is emptied before any reference goes, for the same reason.
    Entry* pSlots = m_pSlots;
    const std::size_t capacity = m_nCapacity;
    m_pSlots = nullptr;
    m_nCapacity = 0;
    m_nCount = 0;
    for (std::size_t i = 0; i < capacity; ++i) {
        if (pSlots[i].pObject)
            pSlots[i].pObject->release();
    }
    std::free(pSlots);
}

void OdDbHandleMap::reserve(std::size_t count)
{
    if (!fits(count, m_nCapacity))
        rehash(count * kLoadDenominator / kLoadNumerator + 8);
}

void OdDbHandleMap::rehash(std::size_t capacity)
{
    // calloc: a large table comes as fresh zero pages, touched only where
    // an entry lands.
    auto* pSlots = static_cast<Entry*>(std::calloc(capacity, sizeof(Entry)));
    if (!pSlots)
        throw std::bad_alloc();
    Entry* pOld = m_pSlots;
    const std::size_t oldCapacity = m_nCapacity;
    m_pSlots = pSlots;
    m_nCapacity = capacity;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
        if (!pOld[i].pObject)
            continue;
        std::size_t slot = homeOf(pOld[i].handle);
        while (m_pSlots[slot].pObject)
            slot = nextOf(slot);
        m_pSlots[slot] = pOld[i];
    }
    std::free(pOld);
}
