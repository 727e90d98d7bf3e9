#include "TqHistoryItemStack.h"

#include "TqHistoryItem.h"

#include <kit/OdError.h>

CTqHistoryItemStack::CTqHistoryItemStack(OdUInt32 maxDepth) : m_maxDepth(maxDepth) {}

CTqHistoryItemStack::~CTqHistoryItemStack() = default;

bool CTqHistoryItemStack::IsEmpty()
{
    return m_items.empty();
}

CTqHistoryItem& CTqHistoryItemStack::Top()
{
    if (m_items.empty())
        throw OdError(eInvalidIndex, OdString(L"the history stack is empty"));
    return *m_items.back();
}

void CTqHistoryItemStack::Pop()
{
    if (m_items.empty())
        throw OdError(eInvalidIndex, OdString(L"the history stack is empty"));
    m_items.pop_back();
}

void CTqHistoryItemStack::Push(CTqHistoryItem& item)
{
    std::unique_ptr<CTqHistoryItem> pCopy = item.Clone();
    if (m_maxDepth != 0 && m_items.size() >= m_maxDepth)
        m_items.erase(m_items.begin(), m_items.end() - (m_maxDepth - 1));
    m_items.push_back(std::move(pCopy));
}

OdUInt32 CTqHistoryItemStack::GetStackDepth()
{
    return static_cast<OdUInt32>(m_items.size());
}
