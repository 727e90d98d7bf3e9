#pragma once

#include "TqExport.h"

#include "OdTypes.h"

#include <cstddef>
#include <cstdint>

class OdDbObject;

// The objects of a drawing by handle, with no node per object, so a read of
// a large drawing makes one allocation for its index instead of one per
// object. Handles are mostly dense from 1 up, and the low ones live in an
// array indexed by handle, where objects read or made one after another sit
// side by side; the rest, where the array would be mostly empty, in a flat
// table (open addressing, linear probing). The map holds a reference to
// each object it has, as the database does.
//
// A handle may also hold a number instead of an object: the database's
// note of an object it builds only when first asked for (a pending object).
// Iteration visits every object once, in no particular order, and passes
// over pending ones; it must not run across an insert or an erase.
class TQ_EXPORT OdDbHandleMap
{
public:
    struct Entry
    {
        OdUInt64 handle = 0;
        OdDbObject* pObject = nullptr;
    };
    // What a handle holds: an object's address, or a pending number shifted
    // up with the low bit set (objects are aligned, so their addresses
    // never have it); 0 for nothing.
    using Word = std::uintptr_t;
    static bool isPending(Word word) { return (word & 1) != 0; }
    static std::uint32_t pendingOf(Word word) { return static_cast<std::uint32_t>(word >> 1); }
    static OdDbObject* objectOf(Word word)
    {
        return isPending(word) ? nullptr : reinterpret_cast<OdDbObject*>(word);
    }
    static Word wordOf(OdDbObject* pObject) { return reinterpret_cast<Word>(pObject); }
    static Word pendingWord(std::uint32_t number) { return (Word(number) << 1) | 1; }

    class Iterator
    {
    public:
        Iterator(const OdDbHandleMap* pMap, std::size_t position) : m_pMap(pMap), m_nPosition(position)
        {
            settle();
        }
        const Entry& operator*() const { return m_entry; }
        const Entry* operator->() const { return &m_entry; }
        Iterator& operator++()
        {
            ++m_nPosition;
            settle();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_nPosition == other.m_nPosition; }
        bool operator!=(const Iterator& other) const { return m_nPosition != other.m_nPosition; }

    private:
        // Moves to the first object at or after the position: the array's
        // places first, then the table's slots.
        void settle();

        const OdDbHandleMap* m_pMap;
        std::size_t m_nPosition;
        Entry m_entry;
    };

    OdDbHandleMap() = default;
    ~OdDbHandleMap();
    OdDbHandleMap(const OdDbHandleMap&) = delete;
    OdDbHandleMap& operator=(const OdDbHandleMap&) = delete;

    // What handle holds (see Word).
    Word lookup(OdUInt64 handle) const;
    // The object under handle; null when there is none or it is pending.
    OdDbObject* find(OdUInt64 handle) const { return objectOf(lookup(handle)); }
    // Takes a reference to pObject under handle; false (and nothing taken)
    // when the handle is taken already, by an object or a pending number.
    bool insert(OdUInt64 handle, OdDbObject* pObject);
    // Puts the pending number under handle; false when it is taken.
    bool insertPending(OdUInt64 handle, std::uint32_t number);
    // Under a handle that holds an object or a pending number, puts word
    // instead (an object's address takes a reference to it); the object
    // held before is released last.
    void replace(OdUInt64 handle, Word word);
    // Drops what handle holds (an object's reference); false when it holds
    // nothing.
    bool erase(OdUInt64 handle);
    // Calls visit(handle, number) for every pending number.
    template <typename Visit>
    void forEachPending(Visit visit) const
    {
        for (std::size_t i = 0; i < m_nDenseSize; ++i) {
            if (isPending(m_pDense[i]))
                visit(OdUInt64(i), pendingOf(m_pDense[i]));
        }
        for (std::size_t i = 0; i < m_nCapacity; ++i) {
            if (isPending(m_pSlots[i].word))
                visit(m_pSlots[i].handle, pendingOf(m_pSlots[i].word));
        }
    }
    // Drops every object and the table.
    void clear();
    // Makes room for count objects in all whose handles are below
    // handleEnd, so that adding them moves nothing.
    void reserve(std::size_t count, OdUInt64 handleEnd);

    std::size_t size() const { return m_nCount; }
    bool isEmpty() const { return m_nCount == 0; }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_nDenseSize + m_nCapacity); }

private:
    struct Slot
    {
        OdUInt64 handle = 0;
        Word word = 0;      // 0: a free slot
    };

    std::size_t homeOf(OdUInt64 handle) const;
    // Where handle's word is; null when it holds nothing.
    Word* wordAt(OdUInt64 handle) const;
    std::size_t nextOf(std::size_t slot) const { return slot + 1 == m_nCapacity ? 0 : slot + 1; }
    void rehash(std::size_t capacity);
    // Whether an array up to handleEnd would still be at least half full.
    bool denseFits(OdUInt64 handleEnd, std::size_t count) const;
    // Grows the array to size places and moves the table's objects below
    // it there.
    void growDense(std::size_t size);
    bool insertWord(OdUInt64 handle, Word word);
    bool insertHashed(OdUInt64 handle, Word word);

    Word* m_pDense = nullptr;           // by handle; 0: nothing
    std::size_t m_nDenseSize = 0;
    Slot* m_pSlots = nullptr;           // the handles from m_nDenseSize on
    std::size_t m_nCapacity = 0;        // any size, not only powers of two
    std::size_t m_nHashed = 0;          // objects in the table
    std::size_t m_nCount = 0;           // objects and pending numbers in all
};
