#include "TqHistoryObject.h"

#include <algorithm>

CTqHistoryObject::~CTqHistoryObject() = default;

CTqHistoryObject* CTqHistoryObject::AddChild(CTqHistoryObject* pChild)
{
    if (!pChild)
        return nullptr;
    // A node above this one (or this one) under it would make a loop.
    for (const CTqHistoryObject* pAbove = this; pAbove; pAbove = pAbove->m_pParent) {
        if (pAbove == pChild)
            return nullptr;
    }
    if (pChild->m_pParent == this)
        return pChild;
    std::unique_ptr<CTqHistoryObject> pOwned;
    if (CTqHistoryObject* pOldParent = pChild->m_pParent) {
        // Moved from another record: that one gives it up.
        auto& siblings = pOldParent->m_children;
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [pChild](const std::unique_ptr<CTqHistoryObject>& p) {
                                            return p.get() == pChild;
                                        });
        pOwned = std::move(*found);
        siblings.erase(found);
    } else {
        pOwned.reset(pChild);
    }
    pChild->m_pParent = this;
    m_children.push_back(std::move(pOwned));
    return pChild;
}

CTqHistoryObject* CTqHistoryObject::GetChild(std::size_t index) const
{
    return index < m_children.size() ? m_children[index].get() : nullptr;
}
