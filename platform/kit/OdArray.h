#pragma once

#include "OdError.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

// The kit's ordered array with value semantics: copies are independent.
// Every indexed access is checked and an index outside the array throws
// OdError_InvalidIndex, so a caller's off-by-one surfaces as a kit error
// instead of a stray read. Iterators are plain pointers, valid until the
// array grows or shrinks.
template <typename T>
class OdArray
{
public:
    using size_type = unsigned int;
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    OdArray() = default;
    explicit OdArray(size_type physicalLength) { m_items.reserve(physicalLength); }
    OdArray(std::initializer_list<T> items) : m_items(items) {}

    size_type size() const { return static_cast<size_type>(m_items.size()); }
    size_type length() const { return size(); }
    size_type logicalLength() const { return size(); }
    size_type physicalLength() const { return static_cast<size_type>(m_items.capacity()); }
    bool isEmpty() const { return m_items.empty(); }
    bool empty() const { return m_items.empty(); }

    // Returns the index of the new element.
    size_type append(const T& value)
    {
        m_items.push_back(value);
        return size() - 1;
    }
    size_type append(T&& value)
    {
        m_items.push_back(std::move(value));
        return size() - 1;
    }
    OdArray& append(const OdArray& other)
    {
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return *this;
    }
    void push_back(const T& value) { m_items.push_back(value); }

    // index may equal size(): inserting there appends.
    OdArray& insertAt(size_type index, const T& value)
    {
        if (index > size())
            throw OdError_InvalidIndex();
        m_items.insert(m_items.begin() + index, value);
        return *this;
    }
    OdArray& removeAt(size_type index)
    {
        check(index);
        m_items.erase(m_items.begin() + index);
        return *this;
    }
    OdArray& removeFirst() { return removeAt(0); }
    OdArray& removeLast() { return removeAt(size() - 1); }
    // Removes the elements from startIndex to endIndex, both included.
    OdArray& removeSubArray(size_type startIndex, size_type endIndex)
    {
        if (startIndex > endIndex)
            throw OdError_InvalidIndex();
        check(endIndex);
        m_items.erase(m_items.begin() + startIndex, m_items.begin() + endIndex + 1);
        return *this;
    }
    // Removes the first element equal to value at or after start; false when none.
    bool remove(const T& value, size_type start = 0)
    {
        size_type index = 0;
        if (!find(value, index, start))
            return false;
        removeAt(index);
        return true;
    }

    void resize(size_type logicalLength) { m_items.resize(logicalLength); }
    void resize(size_type logicalLength, const T& value) { m_items.resize(logicalLength, value); }
    OdArray& setLogicalLength(size_type logicalLength)
    {
        resize(logicalLength);
        return *this;
    }
    void reserve(size_type physicalLength) { m_items.reserve(physicalLength); }
    // Never below the logical length: shrinking the storage drops the tail.
    OdArray& setPhysicalLength(size_type physicalLength)
    {
        if (physicalLength < size())
            m_items.resize(physicalLength);
        if (physicalLength > m_items.capacity()) {
            m_items.reserve(physicalLength);
        } else {
            std::vector<T> exact;
            exact.reserve(physicalLength);
            exact.insert(exact.end(), std::make_move_iterator(m_items.begin()),
                         std::make_move_iterator(m_items.end()));
            m_items.swap(exact);
        }
        return *this;
    }
    void clear() { m_items.clear(); }

    bool find(const T& value, size_type& index, size_type start = 0) const
    {
        for (size_type i = start; i < size(); ++i) {
            if (m_items[i] == value) {
                index = i;
                return true;
            }
        }
        return false;
    }
    bool contains(const T& value, size_type start = 0) const
    {
        size_type index = 0;
        return find(value, index, start);
    }

    T& operator[](size_type index) { return at(index); }
    const T& operator[](size_type index) const { return at(index); }
    T& at(size_type index)
    {
        check(index);
        return m_items[index];
    }
    const T& at(size_type index) const
    {
        check(index);
        return m_items[index];
    }
    const T& getAt(size_type index) const { return at(index); }
    OdArray& setAt(size_type index, const T& value)
    {
        at(index) = value;
        return *this;
    }
    OdArray& setAll(const T& value)
    {
        std::fill(m_items.begin(), m_items.end(), value);
        return *this;
    }

    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(size() - 1); }
    const T& last() const { return at(size() - 1); }

    iterator begin() { return m_items.data(); }
    iterator end() { return m_items.data() + m_items.size(); }
    const_iterator begin() const { return m_items.data(); }
    const_iterator end() const { return m_items.data() + m_items.size(); }
    // Null when the array has no storage yet.
    T* asArrayPtr() { return m_items.data(); }
    const T* asArrayPtr() const { return m_items.data(); }
    const T* getPtr() const { return m_items.data(); }

    OdArray& reverse()
    {
        std::reverse(m_items.begin(), m_items.end());
        return *this;
    }
    OdArray& swap(size_type firstIndex, size_type secondIndex)
    {
        check(firstIndex);
        check(secondIndex);
        std::swap(m_items[firstIndex], m_items[secondIndex]);
        return *this;
    }

    friend bool operator==(const OdArray& a, const OdArray& b) { return a.m_items == b.m_items; }
    friend bool operator!=(const OdArray& a, const OdArray& b) { return a.m_items != b.m_items; }

private:
    // A removeLast() on an empty array wraps size() - 1 to the largest index,
    // which this check refuses like any other.
    void check(size_type index) const
    {
        if (index >= size())
            throw OdError_InvalidIndex();
    }

    // std::vector<bool> hands out proxies, not references; the kit's arrays of
    // flags use OdUInt8 or int.
    static_assert(!std::is_same<T, bool>::value, "OdArray<bool> is not supported");

    std::vector<T> m_items;
};
