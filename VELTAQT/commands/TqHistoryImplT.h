#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// A list of what was entered, oldest first, and a navigation index for
// stepping through it with the Up and Down keys. The index runs from 0 to
// the size, the size meaning "after the last entry", where every addition
// and every reset leaves it. An entry equal to the last one is not added
// again. The list has no size limit.
template <class T, class Equal = std::equal_to<T>>
class CTqHistoryImplT
{
public:
    void Add(const T& value)
    {
        if (m_values.empty() || !Equal()(m_values.back(), value))
            m_values.push_back(value);
        m_index = m_values.size();
    }

    void Clear()
    {
        m_values.clear();
        m_index = 0;
    }

    bool IsEmpty() const { return m_values.empty(); }
    std::size_t GetSize() const { return m_values.size(); }
    const std::vector<T>& GetValues() const { return m_values; }
    const T& GetAt(std::size_t index) const { return m_values.at(index); }
    const T& GetLast() const { return m_values.back(); }

    std::size_t GetIndex() const { return m_index; }
    void MoveToEnd() { m_index = m_values.size(); }
    bool IsAtEnd() const { return m_index >= m_values.size(); }
    bool IsAtStart() const { return m_index == 0; }

    // One step back: the index moves back by one unless it is at 0, and
    // the entry there is the answer. False for an empty list.
    bool StepBack(T& value)
    {
        if (m_values.empty())
            return false;
        if (m_index > 0)
            --m_index;
        value = m_values[m_index];
        return true;
    }

    // One step forward: the index moves on by one; reaching the size it
    // stays there and there is no answer (false).
    bool StepForward(T& value)
    {
        if (m_index + 1 >= m_values.size()) {
            m_index = m_values.size();
            return false;
        }
        ++m_index;
        value = m_values[m_index];
        return true;
    }

private:
    std::vector<T> m_values;
    std::size_t m_index = 0;
};
