#include "OdDbHandleMap.h"

#include "OdDbObject.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// At most three slots in four in use: linear probing stays short there.
constexpr std::size_t kLoadNumerator = 3;
constexpr std::size_t kLoadDenominator = 4;
// The array may start this large whatever the count: a new drawing's few
// objects have the first handles.
constexpr std::size_t kSmallDense = 256;

bool fits(std::size_t count, std::size_t capacity)
{
    return count * kLoadDenominator <= capacity * kLoadNumerator;
}

template <typename T>
T* zeroedArray(std::size_t count)
{
    // calloc: a large array comes as fresh zero pages, touched only where
    // an object lands.
    auto* pArray = static_cast<T*>(std::calloc(count, sizeof(T)));
    if (!pArray)
        throw std::bad_alloc();
    return pArray;
}

} // namespace

void OdDbHandleMap::Iterator::settle()
{
    const std::size_t denseSize = m_pMap->m_nDenseSize;
    for (; m_nPosition < denseSize; ++m_nPosition) {
        if (OdDbObject* pObject = objectOf(m_pMap->m_pDense[m_nPosition])) {
            m_entry = Entry{m_nPosition, pObject};
            return;
        }
    }
    const std::size_t end = denseSize + m_pMap->m_nCapacity;
    for (; m_nPosition < end; ++m_nPosition) {
        const Slot& slot = m_pMap->m_pSlots[m_nPosition - denseSize];
        if (OdDbObject* pObject = objectOf(slot.word)) {
            m_entry = Entry{slot.handle, pObject};
            return;
        }
    }
}

OdDbHandleMap::~OdDbHandleMap()
{
    clear();
}

std::size_t OdDbHandleMap::homeOf(OdUInt64 handle) const
{
    // The golden-ratio multiply spreads runs and strides alike over the
    // table, and the high half of the product with the capacity maps the
    // result onto it without a division.
    const OdUInt64 mixed = handle * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((static_cast<unsigned __int128>(mixed) * m_nCapacity) >> 64);
}

OdDbHandleMap::Word* OdDbHandleMap::wordAt(OdUInt64 handle) const
{
    if (handle < m_nDenseSize)
        return m_pDense[handle] ? &m_pDense[handle] : nullptr;
    if (m_nHashed == 0)
        return nullptr;
    for (std::size_t slot = homeOf(handle);; slot = nextOf(slot)) {
        Slot& entry = m_pSlots[slot];
        if (!entry.word)
            return nullptr;
        if (entry.handle == handle)
            return &entry.word;
    }
}

OdDbHandleMap::Word OdDbHandleMap::lookup(OdUInt64 handle) const
{
    if (handle < m_nDenseSize)
        return m_pDense[handle];
    const Word* pWord = wordAt(handle);
    return pWord ? *pWord : 0;
}

bool OdDbHandleMap::denseFits(OdUInt64 handleEnd, std::size_t count) const
{
    return handleEnd <= kSmallDense || handleEnd / 2 <= count;
}

bool OdDbHandleMap::insert(OdUInt64 handle, OdDbObject* pObject)
{
    if (!insertWord(handle, wordOf(pObject)))
        return false;
    pObject->addRef();
    return true;
}

bool OdDbHandleMap::insertPending(OdUInt64 handle, std::uint32_t number)
{
    return insertWord(handle, pendingWord(number));
}

bool OdDbHandleMap::insertWord(OdUInt64 handle, Word word)
{
    if (handle < m_nDenseSize) {
        if (m_pDense[handle])
            return false;
        m_pDense[handle] = word;
        ++m_nCount;
        return true;
    }
    // Doubling keeps a run of new handles from growing the array each time.
    const OdUInt64 grown = std::max({handle + 1, OdUInt64(m_nDenseSize) * 2, OdUInt64(16)});
    if (handle < grown && denseFits(grown, m_nCount + 1) && !lookup(handle)) {
        growDense(static_cast<std::size_t>(grown));
        return insertWord(handle, word);
    }
    return insertHashed(handle, word);
}

bool OdDbHandleMap::insertHashed(OdUInt64 handle, Word word)
{
    if (!fits(m_nHashed + 1, m_nCapacity))
        rehash(m_nCapacity < 8 ? 16 : m_nCapacity * 2);
    std::size_t slot = homeOf(handle);
    for (; m_pSlots[slot].word; slot = nextOf(slot)) {
        if (m_pSlots[slot].handle == handle)
            return false;
    }
    m_pSlots[slot] = Slot{handle, word};
    ++m_nHashed;
    ++m_nCount;
    return true;
}

void OdDbHandleMap::replace(OdUInt64 handle, Word word)
{
    Word* pWord = wordAt(handle);
    if (!pWord)
        return;
    if (OdDbObject* pObject = objectOf(word))
        pObject->addRef();
    const Word old = *pWord;
    *pWord = word;
    if (OdDbObject* pOld = objectOf(old))
        pOld->release();
}

bool OdDbHandleMap::erase(OdUInt64 handle)
{
    if (handle < m_nDenseSize) {
        const Word word = m_pDense[handle];
        if (!word)
            return false;
        m_pDense[handle] = 0;
        --m_nCount;
        if (OdDbObject* pObject = objectOf(word))
            pObject->release();
        return true;
    }
    if (m_nHashed == 0)
        return false;
    std::size_t hole = homeOf(handle);
    for (;; hole = nextOf(hole)) {
        if (!m_pSlots[hole].word)
            return false;
        if (m_pSlots[hole].handle == handle)
            break;
    }
    const Word word = m_pSlots[hole].word;
    // Moves back each later entry of the run that the hole would cut off
    // from its home slot, so lookups never need markers for erased slots.
    for (std::size_t slot = nextOf(hole); m_pSlots[slot].word; slot = nextOf(slot)) {
        const std::size_t home = homeOf(m_pSlots[slot].handle);
        const bool homeBetween = hole <= slot ? (hole < home && home <= slot)
                                              : (hole < home || home <= slot);
        if (homeBetween)
            continue;
        m_pSlots[hole] = m_pSlots[slot];
        hole = slot;
    }
    m_pSlots[hole] = Slot();
    --m_nHashed;
    --m_nCount;
    // Last: releasing may destroy the object, whose destructor may look in
    // its database.
    if (OdDbObject* pObject = objectOf(word))
        pObject->release();
    return true;
}

void OdDbHandleMap::clear()
{
    // Emptied before any reference goes, for the same reason.
    Word* pDense = m_pDense;
    const std::size_t denseSize = m_nDenseSize;
    Slot* pSlots = m_pSlots;
    const std::size_t capacity = m_nCapacity;
    m_pDense = nullptr;
    m_nDenseSize = 0;
    m_pSlots = nullptr;
    m_nCapacity = 0;
    m_nHashed = 0;
    m_nCount = 0;
    for (std::size_t i = 0; i < denseSize; ++i) {
        if (OdDbObject* pObject = objectOf(pDense[i]))
            pObject->release();
    }
    for (std::size_t i = 0; i < capacity; ++i) {
        if (OdDbObject* pObject = objectOf(pSlots[i].word))
            pObject->release();
    }
    std::free(pDense);
    std::free(pSlots);
}

void OdDbHandleMap::reserve(std::size_t count, OdUInt64 handleEnd)
{
    if (handleEnd > m_nDenseSize && denseFits(handleEnd, count)) {
        growDense(static_cast<std::size_t>(handleEnd));
        return;
    }
    // The objects the array cannot take go to the table.
    const std::size_t hashed = count > m_nDenseSize ? count - m_nDenseSize : 0;
    if (!fits(hashed, m_nCapacity))
        rehash(hashed * kLoadDenominator / kLoadNumerator + 8);
}

void OdDbHandleMap::growDense(std::size_t size)
{
    auto* pDense = zeroedArray<Word>(size);
    if (m_nDenseSize)
        std::memcpy(pDense, m_pDense, m_nDenseSize * sizeof(Word));
    std::free(m_pDense);
    m_pDense = pDense;
    m_nDenseSize = size;
    if (m_nHashed == 0)
        return;
    // The table's objects the array now covers move there; the rest are
    // put back into a table of the same size.
    Slot* pOld = m_pSlots;
    const std::size_t capacity = m_nCapacity;
    m_pSlots = zeroedArray<Slot>(capacity);
    m_nHashed = 0;
    for (std::size_t i = 0; i < capacity; ++i) {
        const Slot& entry = pOld[i];
        if (!entry.word)
            continue;
        if (entry.handle < m_nDenseSize) {
            m_pDense[entry.handle] = entry.word;
            continue;
        }
        std::size_t slot = homeOf(entry.handle);
        while (m_pSlots[slot].word)
            slot = nextOf(slot);
        m_pSlots[slot] = entry;
        ++m_nHashed;
    }
    std::free(pOld);
}

void OdDbHandleMap::rehash(std::size_t capacity)
{
    Slot* pSlots = zeroedArray<Slot>(capacity);
    Slot* pOld = m_pSlots;
    const std::size_t oldCapacity = m_nCapacity;
    m_pSlots = pSlots;
    m_nCapacity = capacity;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
        if (!pOld[i].word)
            continue;
        std::size_t slot = homeOf(pOld[i].handle);
        while (m_pSlots[slot].word)
            slot = nextOf(slot);
        m_pSlots[slot] = pOld[i];
    }
    std::free(pOld);
}
