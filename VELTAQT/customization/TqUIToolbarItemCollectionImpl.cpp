#include "TqUIToolbarItemCollectionImpl.h"

#include "TqUIToolbarItemImpl.h"

CTqUIToolbarItemCollectionImpl::CTqUIToolbarItemCollectionImpl(CTqUIGroupImpl* pGroup)
    : m_pGroup(pGroup)
{
}

CTqUIToolbarItemCollectionImpl::~CTqUIToolbarItemCollectionImpl() = default;

int CTqUIToolbarItemCollectionImpl::GetCount() const
{
    return static_cast<int>(m_items.size());
}

CTqUIToolbarItem* CTqUIToolbarItemCollectionImpl::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

CTqUIToolbarItem* CTqUIToolbarItemCollectionImpl::FindByAliases(const CTqString& alias) const
{
    for (const auto& pItem : m_items) {
        if (pItem->HasAlias(alias))
            return pItem.get();
    }
    return nullptr;
}

CTqUIToolbarItemImpl* CTqUIToolbarItemCollectionImpl::FindByUID(const CTqString& uid) const
{
    for (const auto& pItem : m_items) {
        if (pItem->GetUID() == uid)
            return pItem.get();
    }
    return nullptr;
}

CTqUIToolbarItemImpl* CTqUIToolbarItemCollectionImpl::Add(std::unique_ptr<CTqUIToolbarItemImpl> pItem)
{
    if (m_pGroup)
        pItem->SetGroup(m_pGroup);
    m_items.push_back(std::move(pItem));
    return m_items.back().get();
}
