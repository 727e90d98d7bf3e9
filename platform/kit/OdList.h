#pragma once

#include <algorithm>
#include <list>

// The kit's ordered list, used for reactor lists: elements keep their place
// while others are added or removed, so an iterator stays valid unless its
// own element is removed.
template <typename T>
class OdList
{
public:
    using iterator = typename std::list<T>::iterator;
    using const_iterator = typename std::list<T>::const_iterator;
    using size_type = typename std::list<T>::size_type;

    void push_back(const T& value) { m_items.push_back(value); }
    void push_front(const T& value) { m_items.push_front(value); }
    // Removes every element equal to value.
    void remove(const T& value) { m_items.remove(value); }
    iterator erase(iterator position) { return m_items.erase(position); }
    void clear() { m_items.clear(); }

    bool contains(const T& value) const
    {
        return std::find(m_items.begin(), m_items.end(), value) != m_items.end();
    }
    size_type size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    bool isEmpty() const { return m_items.empty(); }
    T& front() { return m_items.front(); }
    const T& front() const { return m_items.front(); }
    T& back() { return m_items.back(); }
    const T& back() const { return m_items.back(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    friend bool operator==(const OdList& a, const OdList& b) { return a.m_items == b.m_items; }
    friend bool operator!=(const OdList& a, const OdList& b) { return a.m_items != b.m_items; }

private:
    std::list<T> m_items;
};
