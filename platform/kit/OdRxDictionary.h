#pragma once

#include "TqExport.h"

#include "OdRxDictionaryIterator.h"
#include "OdRxObject.h"
#include "OdString.h"

#include <unordered_map>
#include <vector>

class OdRxDictionary;
using OdRxDictionaryPtr = OdSmartPtr<OdRxDictionary>;

// A map from text keys to run-time objects, holding one reference to each
// entry. Every entry also has an id, its insertion slot, which stays the same
// until the entry is removed. Look-ups by key are map look-ups.
//
// Not locked: callers that share a dictionary across threads serialise.
class TQ_EXPORT OdRxDictionary : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdRxDictionary);

public:
    static constexpr OdUInt32 kNoId = 0xFFFFFFFF;

    explicit OdRxDictionary(OdRx::DictKeys keys = OdRx::kDictKeysExact);
    ~OdRxDictionary() override;

    virtual OdRxObjectPtr getAt(const OdString& key) const;      // null when absent
    virtual OdRxObjectPtr getAt(OdUInt32 id) const;

    // Adds or replaces the entry under key and returns the replaced entry
    // (null when the key is new). A replaced entry keeps its id. *pId, when
    // given, receives the id. A null object is refused with OdError
    // eInvalidInput: remove() is how an entry goes.
    virtual OdRxObjectPtr putAt(const OdString& key, OdRxObject* pObject,
                                OdUInt32* pId = nullptr);
    // Replaces the entry with the given id; returns the replaced entry, or
    // null (and changes nothing) when no entry has that id.
    virtual OdRxObjectPtr putAt(OdUInt32 id, OdRxObject* pObject);

    // Removes the entry and returns it, null when absent.
    virtual OdRxObjectPtr remove(const OdString& key);
    virtual OdRxObjectPtr remove(OdUInt32 id);

    virtual bool has(const OdString& key) const;
    virtual bool has(OdUInt32 id) const;
    virtual OdUInt32 idAt(const OdString& key) const;            // kNoId when absent
    virtual OdString keyAt(OdUInt32 id) const;                   // empty when absent
    virtual OdUInt32 numEntries() const;
    bool isCaseSensitive() const { return m_keys == OdRx::kDictKeysExact; }

    // Iterates over the entries as they are now: later changes to the
    // dictionary do not disturb an iterator, and each entry stays alive
    // while the iterator can reach it.
    virtual OdRxDictionaryIteratorPtr newIterator(
        OdRx::DictIterType type = OdRx::kDictCollated) const;
    // The keys under which pObject is held, by id; a look at every entry
    // without the copy an iterator makes.
    std::vector<OdString> keysOf(const OdRxObject* pObject) const;

private:
    struct Entry
    {
        OdString key;
        OdRxObjectPtr pObject;      // null: a removed slot
    };

    // Keys compared by code point, or with letter case folded, without
    // making folded copies: a look-up allocates nothing.
    struct KeyHash
    {
        bool bIgnoreCase;
        std::size_t operator()(const OdString& key) const;
    };
    struct KeyEqual
    {
        bool bIgnoreCase;
        bool operator()(const OdString& a, const OdString& b) const;
    };
    struct KeyLess
    {
        bool bIgnoreCase;
        bool operator()(const OdString& a, const OdString& b) const;
    };

    OdRx::DictKeys m_keys;
    std::vector<Entry> m_entries;               // by id
    // The first spelling of each key.
    std::unordered_map<OdString, OdUInt32, KeyHash, KeyEqual> m_idByKey;
    OdUInt32 m_nEntries = 0;
};

// A new, empty dictionary; works also while the kit is stopped.
TQ_EXPORT OdRxDictionaryPtr odrxCreateRxDictionary(OdRx::DictKeys keys = OdRx::kDictKeysExact);

// The process-wide registry of the kit and its host: the class dictionary
// (OdRx::kClassDictionaryKey), the dynamic linker and whatever the host puts
// there ("OdEditor", "OdRxEvent", "ODDB_SYSVARDICT"...). A new, empty one
// exists from odInitialize to odUninitialize; null while the kit is stopped.
TQ_EXPORT OdRxDictionary* odrxSysRegistry();

// Class name -> OdRxClass, iterated sorted by name. Putting a subclass over
// a class's entry makes createObject() and odrxCreateObject() of that name
// create the subclass. Null while the kit is stopped.
TQ_EXPORT OdRxDictionary* odrxClassDictionary();
