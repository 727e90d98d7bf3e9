#pragma once

#include <kit/TqExport.h>

#include <kit/OdDbObjectId.h>

#include <map>
#include <memory>

class CTqObjectContext;
class OdRxObject;

// The contexts the kernel keeps, one per database object, keyed by the
// object and its id (an object outside a drawing has the null id). Owns
// them. Not locked: used on the thread that works on the drawings.
class TQ_EXPORT CTqObjectCache
{
public:
    CTqObjectCache();
    ~CTqObjectCache();
    CTqObjectCache(const CTqObjectCache&) = delete;
    CTqObjectCache& operator=(const CTqObjectCache&) = delete;

    CTqObjectContext* Find(const OdRxObject* pObject, const OdDbObjectId& id) const;
    // Puts pContext under the key, in place of one there; answers it.
    CTqObjectContext* Insert(const OdRxObject* pObject, const OdDbObjectId& id,
                             std::unique_ptr<CTqObjectContext> pContext);
    // Drops the context under the key; false when there was none.
    bool Remove(const OdRxObject* pObject, const OdDbObjectId& id);
    // Drops every context of the object, under any id: what the object's
    // changes make stale.
    void Reset(const OdRxObject* pObject);
    void Clear();
    std::size_t Count() const;

private:
    using ById = std::map<OdDbObjectId, std::unique_ptr<CTqObjectContext>>;
    std::map<const OdRxObject*, ById> m_contexts;
};
