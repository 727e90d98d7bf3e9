#pragma once

#include "OdTypes.h"

#include <cstddef>

class OdDbObject;

// The objects of a drawing by handle, in one flat table: open addressing
// with linear probing, no node per object, so a read of a large drawing
// makes one allocation for its index instead of one per object. The map
// holds a reference to each object it has, as the database does.
// Iteration visits every object once, in no particular order; it must not
// run across an insert or an erase.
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
        Iterator(const Entry* pSlot, const Entry* pEnd) : m_pSlot(pSlot), m_pEnd(pEnd) { skipFree(); }
        const Entry& operator*() const { return *m_pSlot; }
        const Entry* operator->() const { return m_pSlot; }
        Iterator& operator++()
        {
            ++m_pSlot;
            skipFree();
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_pSlot == other.m_pSlot; }
        bool operator!=(const Iterator& other) const { return m_pSlot != other.m_pSlot; }

    private:
        void skipFree()
        {
            while (m_pSlot != m_pEnd && !m_pSlot->pObject)
                ++m_pSlot;
        }
        const Entry* m_pSlot;
        const Entry* m_pEnd;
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
    // Makes room for count objects in all, so that adding them moves
    // nothing.
    void reserve(std::size_t count);

    std::size_t size() const { return m_nCount; }
    bool isEmpty() const { return m_nCount == 0; }
    Iterator begin() const { return Iterator(m_pSlots, m_pSlots + m_nCapacity); }
    Iterator end() const { return Iterator(m_pSlots + m_nCapacity, m_pSlots + m_nCapacity); }

private:
    std::size_t homeOf(OdUInt64 handle) const;
    std::size_t nextOf(std::size_t slot) const { return slot + 1 == m_nCapacity ? 0 : slot + 1; }
    void rehash(std::size_t capacity);

    Entry* m_pSlots = nullptr;
    std::size_t m_nCapacity = 0;    // any size, not only powers of two
    std::size_t m_nCount = 0;
};
