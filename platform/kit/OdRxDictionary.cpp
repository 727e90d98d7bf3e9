#include "OdRxDictionary.h"

#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxKitState.h"

#include <QChar>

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
    : m_keys(keys),
      m_idByKey(0, KeyHash{keys == OdRx::kDictKeysIgnoreCase},
                KeyEqual{keys == OdRx::kDictKeysIgnoreCase})
{
}

OdRxDictionary::~OdRxDictionary() = default;

namespace {

// Upper case, as keys ignoring case compare; the names of variables and
// classes are ASCII, which needs no table.
OdChar keyUpper(OdChar c)
{
    if (c < 0x80)
        return (c >= L'a' && c <= L'z') ? static_cast<OdChar>(c - (L'a' - L'A')) : c;
    return static_cast<OdChar>(QChar::toUpper(static_cast<uint>(c)));
}

} // namespace

std::size_t OdRxDictionary::KeyHash::operator()(const OdString& key) const
{
    // FNV-1a over the characters as the comparison sees them.
    std::size_t hash = 14695981039346656037ull;
    for (const OdChar* p = key.c_str(); *p; ++p) {
        hash ^= static_cast<std::size_t>(bIgnoreCase ? keyUpper(*p) : *p);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool OdRxDictionary::KeyEqual::operator()(const OdString& a, const OdString& b) const
{
    if (!bIgnoreCase)
        return a.compare(b) == 0;
    for (const OdChar *pA = a.c_str(), *pB = b.c_str();; ++pA, ++pB) {
        if (keyUpper(*pA) != keyUpper(*pB))
            return false;
        if (*pA == 0)
            return true;
    }
}

bool OdRxDictionary::KeyLess::operator()(const OdString& a, const OdString& b) const
{
    if (!bIgnoreCase)
        return a.compare(b) < 0;
    for (const OdChar *pA = a.c_str(), *pB = b.c_str();; ++pA, ++pB) {
        const OdChar upperA = keyUpper(*pA);
        const OdChar upperB = keyUpper(*pB);
        if (upperA != upperB)
            return upperA < upperB;
        if (upperA == 0)
            return false;
    }
}

OdRxObjectPtr OdRxDictionary::getAt(const OdString& key) const
{
    const auto found = m_idByKey.find(key);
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
    const auto found = m_idByKey.find(key);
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
    m_idByKey.emplace(key, id);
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
    const auto found = m_idByKey.find(key);
    if (found == m_idByKey.end())
        return OdRxObjectPtr();
    return remove(found->second);
}

OdRxObjectPtr OdRxDictionary::remove(OdUInt32 id)
{
    if (!has(id))
        return OdRxObjectPtr();
    Entry& entry = m_entries[id];
    m_idByKey.erase(entry.key);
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
    return m_idByKey.count(key) != 0;
}

bool OdRxDictionary::has(OdUInt32 id) const
{
    return id < m_entries.size() && !m_entries[id].pObject.isNull();
}

OdUInt32 OdRxDictionary::idAt(const OdString& key) const
{
    const auto found = m_idByKey.find(key);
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

std::vector<OdString> OdRxDictionary::keysOf(const OdRxObject* pObject) const
{
    std::vector<OdString> keys;
    for (const Entry& entry : m_entries) {
        if (pObject && entry.pObject.get() == pObject)
            keys.push_back(entry.key);
    }
    return keys;
}

OdRxDictionaryIteratorPtr OdRxDictionary::newIterator(OdRx::DictIterType type) const
{
    using Item = OdRxDictionarySnapshotIterator::Item;
    std::vector<Item> items;
    items.reserve(m_nEntries);
    if (type == OdRx::kDictSorted) {
        for (const auto& [key, id] : m_idByKey)
            items.push_back(Item{m_entries[id].key, id, m_entries[id].pObject});
        std::sort(items.begin(), items.end(),
                  [less = KeyLess{m_keys == OdRx::kDictKeysIgnoreCase}](const Item& a,
                                                                      const Item& b) {
                      return less(a.key, b.key);
                  });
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
