#pragma once

#include "OdTypes.h"

#include <cstddef>

class OdDbObject;

// The objects of a drawing by handle, with no node per object, so a read of
// a large drawing makes one allocation for its index instead of one per
// object. Handles are mostly dense from 1 up, and the low ones live in an
// array indexed by handle, where objects read or made one after another sit
// side by side; the rest, where the array would be mostly empty, in a flat
// table (open addressing, linear probing). The map holds a reference to
// each object it has, as the database does. Iteration visits every object
// once, in no particular order; it must not run across an insert or an
// erase.
class OdDbHandleMap
{
public:
    struct Entry
    {
        OdUInt64 handle = 0;
        OdDbObject* pObject = nullptr;      // null: a free slot
    };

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

    // The object under handle; null when there is none.
    OdDbObject* find(OdUInt64 handle) const;
    // Takes a reference to pObject under handle; false (and nothing taken)
    // when the handle is taken already.
    bool insert(OdUInt64 handle, OdDbObject* pObject);
    // Drops the object under handle and its reference; false when there is
    // none.
    bool erase(OdUInt64 handle);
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
    std::size_t homeOf(OdUInt64 handle) const;
    std::size_t nextOf(std::size_t slot) const { return slot + 1 == m_nCapacity ? 0 : slot + 1; }
    void rehash(std::size_t capacity);
    // Whether an array up to handleEnd would still be at least half full.
    bool denseFits(OdUInt64 handleEnd, std::size_t count) const;
    // Grows the array to size places and moves the table's objects below
    // it there.
    void growDense(std::size_t size);
    bool insertHashed(OdUInt64 handle, OdDbObject* pObject);

    OdDbObject** m_pDense = nullptr;    // by handle; null: no object
    std::size_t m_nDenseSize = 0;
    Entry* m_pSlots = nullptr;          // the handles from m_nDenseSize on
    std::size_t m_nCapacity = 0;        // any size, not only powers of two
    std::size_t m_nHashed = 0;          // objects in the table
    std::size_t m_nCount = 0;           // objects in all
};
