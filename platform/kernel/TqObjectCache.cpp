#include "TqObjectCache.h"

#include "TqObjectContext.h"

CTqObjectCache::CTqObjectCache() = default;
CTqObjectCache::~CTqObjectCache() = default;

CTqObjectContext* CTqObjectCache::Find(const OdRxObject* pObject, const OdDbObjectId& id) const
{
    const auto object = m_contexts.find(pObject);
    if (object == m_contexts.end())
        return nullptr;
    const auto found = object->second.find(id);
    return found == object->second.end() ? nullptr : found->second.get();
}

CTqObjectContext* CTqObjectCache::Insert(const OdRxObject* pObject, const OdDbObjectId& id,
                                         std::unique_ptr<CTqObjectContext> pContext)
{
    std::unique_ptr<CTqObjectContext>& slot = m_contexts[pObject][id];
    slot = std::move(pContext);
    return slot.get();
}

bool CTqObjectCache::Remove(const OdRxObject* pObject, const OdDbObjectId& id)
{
    const auto object = m_contexts.find(pObject);
    if (object == m_contexts.end() || object->second.erase(id) == 0)
        return false;
    if (object->second.empty())
        m_contexts.erase(object);
    return true;
}

void CTqObjectCache::Reset(const OdRxObject* pObject)
{
    m_contexts.erase(pObject);
}

void CTqObjectCache::Clear()
{
    m_contexts.clear();
}

std::size_t CTqObjectCache::Count() const
{
    std::size_t count = 0;
    for (const auto& object : m_contexts)
        count += object.second.size();
    return count;
}
