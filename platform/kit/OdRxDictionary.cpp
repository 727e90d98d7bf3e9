#include "OdRxDictionary.h"

#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxKitState.h"

#include <algorithm>
#include <utility>

ODRX_DEFINE_MEMBERS(OdRxDictionary, OdRxObject)

namespace {

// Walks a copy of the entries taken when it was made; the copies hold
// references, so an entry removed meanwhile is still safe to use.
class OdRxDictionarySnapshotIterator : public OdRxDictionaryIterator
{
public:
    struct Item
    {
        OdString key;
        OdUInt32 id;
        OdRxObjectPtr pObject;
    };

    void setItems(std::vector<Item> items) { m_items = std::move(items); }

    bool done() const override { return m_nCurrent >= m_items.size(); }

    bool next() override
    {
        if (!done())
            ++m_nCurrent;
        return !done();
    }

    OdRxObjectPtr object() const override
    {
        return done() ? OdRxObjectPtr() : m_items[m_nCurrent].pObject;
    }

    OdString getKey() const override
    {
        return done() ? OdString() : m_items[m_nCurrent].key;
    }

    OdUInt32 id() const override
    {
        return done() ? OdRxDictionary::kNoId : m_items[m_nCurrent].id;
    }

private:
    std::vector<Item> m_items;
    std::size_t m_nCurrent = 0;
};

} // namespace

OdRxDictionary::OdRxDictionary(OdRx::DictKeys keys)
    : m_keys(keys)
{
}

OdRxDictionary::~OdRxDictionary() = default;

OdString OdRxDictionary::lookupKey(const OdString& key) const
{
    if (m_keys == OdRx::kDictKeysExact)
        return key;
    OdString folded(key);
    folded.makeUpper();
    return folded;
}

OdRxObjectPtr OdRxDictionary::getAt(const OdString& key) const
{
    const auto found = m_idByKey.find(lookupKey(key));
    return found == m_idByKey.end() ? OdRxObjectPtr() : m_entries[found->second].pObject;
}

OdRxObjectPtr OdRxDictionary::getAt(OdUInt32 id) const
{
    return id < m_entries.size() ? m_entries[id].pObject : OdRxObjectPtr();
}

OdRxObjectPtr OdRxDictionary::putAt(const OdString& key, OdRxObject* pObject, OdUInt32* pId)
{
    if (!pObject)
        throw OdError(eInvalidInput, OdString(L"null dictionary entry for ") + key);
    const OdString folded = lookupKey(key);
    const auto found = m_idByKey.find(folded);
    if (found != m_idByKey.end()) {
        Entry& entry = m_entries[found->second];
        OdRxObjectPtr pReplaced = std::move(entry.pObject);
        entry.pObject = pObject;
        if (pId)
            *pId = found->second;
        return pReplaced;
    }
    const auto id = static_cast<OdUInt32>(m_entries.size());
    m_entries.push_back(Entry{key, OdRxObjectPtr(pObject)});
    m_idByKey.emplace(folded, id);
    ++m_nEntries;
    if (pId)
        *pId = id;
    return OdRxObjectPtr();
}

OdRxObjectPtr OdRxDictionary::putAt(OdUInt32 id, OdRxObject* pObject)
{
    if (!pObject)
        throw OdError(eInvalidInput, OdString(L"null dictionary entry"));
    if (!has(id))
        return OdRxObjectPtr();
    OdRxObjectPtr pReplaced = std::move(m_entries[id].pObject);
    m_entries[id].pObject = pObject;
    return pReplaced;
}

OdRxObjectPtr OdRxDictionary::remove(const OdString& key)
{
    const auto found = m_idByKey.find(lookupKey(key));
    if (found == m_idByKey.end())
        return OdRxObjectPtr();
    return remove(found->second);
}

OdRxObjectPtr OdRxDictionary::remove(OdUInt32 id)
{
    if (!has(id))
        return OdRxObjectPtr();
    Entry& entry = m_entries[id];
    m_idByKey.erase(lookupKey(entry.key));
    OdRxObjectPtr pRemoved = std::move(entry.pObject);
    entry.key.empty();
    --m_nEntries;
    // Trailing free slots are dropped so a dictionary that is filled and
    // emptied over and over does not grow.
    while (!m_entries.empty() && m_entries.back().pObject.isNull())
        m_entries.pop_back();
    return pRemoved;
}

bool OdRxDictionary::has(const OdString& key) const
{
    return m_idByKey.count(lookupKey(key)) != 0;
}

bool OdRxDictionary::has(OdUInt32 id) const
{
    return id < m_entries.size() && !m_entries[id].pObject.isNull();
}

OdUInt32 OdRxDictionary::idAt(const OdString& key) const
{
    const auto found = m_idByKey.find(lookupKey(key));
    return found == m_idByKey.end() ? kNoId : found->second;
}

OdString OdRxDictionary::keyAt(OdUInt32 id) const
{
    return has(id) ? m_entries[id].key : OdString();
}

OdUInt32 OdRxDictionary::numEntries() const
{
    return m_nEntries;
}

OdRxDictionaryIteratorPtr OdRxDictionary::newIterator(OdRx::DictIterType type) const
{
    using Item = OdRxDictionarySnapshotIterator::Item;
    std::vector<Item> items;
    items.reserve(m_nEntries);
    if (type == OdRx::kDictSorted) {
        for (const auto& [folded, id] : m_idByKey)
            items.push_back(Item{m_entries[id].key, id, m_entries[id].pObject});
    } else {
        for (OdUInt32 id = 0; id < m_entries.size(); ++id) {
            if (!m_entries[id].pObject.isNull())
                items.push_back(Item{m_entries[id].key, id, m_entries[id].pObject});
        }
        if (type == OdRx::kDictReversed)
            std::reverse(items.begin(), items.end());
    }
    auto pIterator = OdRxObjectImpl<OdRxDictionarySnapshotIterator>::createObject();
    pIterator->setItems(std::move(items));
    return pIterator;
}

OdRxDictionaryPtr odrxCreateRxDictionary(OdRx::DictKeys keys)
{
    return OdRxObjectImpl<OdRxDictionary>::createObject(keys);
}

OdRxDictionary* odrxSysRegistry()
{
    return OdRxKitState::instance().sysRegistry();
}

OdRxDictionary* odrxClassDictionary()
{
    return OdRxKitState::instance().classDictionary();
}
