#pragma once

#include <kit/TqExport.h>

#include "TqPlotSettings.h"

#include <cstddef>
#include <utility>
#include <vector>

// A list of print settings (CTqPlotSettingsBase::availablePlotSettings),
// walked with an iterator: newIterator(), then done(), object() and next().
// The iterator reads the list it came from, which must outlive it.
class TQ_EXPORT CTqPlotSettingsList
{
public:
    class Iterator
    {
    public:
        explicit Iterator(const std::vector<CTqPlotSettings>& items) : m_pItems(&items) {}
        bool done() const { return m_index >= m_pItems->size(); }
        // The settings at the iterator; null once done.
        const CTqPlotSettings* object() const { return done() ? nullptr : &(*m_pItems)[m_index]; }
        void next()
        {
            if (!done())
                ++m_index;
        }

    private:
        const std::vector<CTqPlotSettings>* m_pItems;
        std::size_t m_index = 0;
    };

    CTqPlotSettingsList() = default;
    explicit CTqPlotSettingsList(std::vector<CTqPlotSettings> items) : m_items(std::move(items)) {}

    Iterator newIterator() const { return Iterator(m_items); }
    std::size_t size() const { return m_items.size(); }

private:
    std::vector<CTqPlotSettings> m_items;
};
