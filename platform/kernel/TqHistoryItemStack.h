#pragma once

#include <kit/TqExport.h>

#include "TqHistoryStack.h"

#include <memory>
#include <vector>

// A history stack that keeps copies of any kind of entry, for the stacks
// whose entries only their commands read. With a depth limit, a push onto a
// full stack drops the oldest entry first.
class TQ_EXPORT CTqHistoryItemStack : public CTqHistoryStack
{
public:
    // maxDepth 0: unlimited.
    explicit CTqHistoryItemStack(OdUInt32 maxDepth = 0);
    ~CTqHistoryItemStack() override;

    bool IsEmpty() override;
    CTqHistoryItem& Top() override;
    void Pop() override;
    void Push(CTqHistoryItem& item) override;
    OdUInt32 GetStackDepth() override;

    OdUInt32 MaxDepth() const { return m_maxDepth; }

private:
    std::vector<std::unique_ptr<CTqHistoryItem>> m_items;   // oldest first
    OdUInt32 m_maxDepth;
};
