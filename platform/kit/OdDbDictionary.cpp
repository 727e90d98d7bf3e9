#include "OdDbDictionary.h"

#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdError.h"
#include "OdRxClassMacros.h"

#include <algorithm>

ODRX_DEFINE_MEMBERS(OdDbDictionary, OdDbObject)

int OdDbDictionary::find(const OdString& name) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name.iCompare(name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const
{
    const int index = find(name);
    return index < 0 ? OdDbObjectId() : m_entries[static_cast<std::size_t>(index)].id;
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode mode) const
{
    return getAt(name).openObject(mode);
}

bool OdDbDictionary::has(const OdString& name) const
{
    return find(name) >= 0;
}

bool OdDbDictionary::has(const OdDbObjectId& id) const
{
    return !id.isNull() && std::any_of(m_entries.begin(), m_entries.end(),
                                       [&id](const Entry& entry) { return entry.id == id; });
}

OdString OdDbDictionary::nameAt(const OdDbObjectId& id) const
{
    for (const Entry& entry : m_entries) {
        if (!id.isNull() && entry.id == id)
            return entry.name;
    }
    return OdString();
}

OdUInt32 OdDbDictionary::numEntries() const
{
    return static_cast<OdUInt32>(m_entries.size());
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, OdDbObject* pObject)
{
    if (name.isEmpty())
        throw OdError(eInvalidInput, OdString(L"a dictionary entry needs a name"));
    if (!pObject)
        throw OdError(eInvalidInput, name);
    OdDbDatabase* pDb = database();
    if (!pDb)
        throw OdError(eNoDatabase, name);
    if (!pObject->objectId().isNull() && pObject->database() != pDb)
        throw OdError(eInvalidInput, OdString(L"an object of another drawing: ") + name);

    assertWriteEnabled();
    OdDbObjectId id = pObject->objectId();
    if (id.isNull())
        id = pDb->addOdDbObject(pObject, objectId());
    else
        pObject->setOwnerId(objectId());

    const int index = find(name);
    if (index < 0) {
        m_entries.push_back(Entry{name, id});
        notifyModified();
        return id;
    }
    Entry& entry = m_entries[static_cast<std::size_t>(index)];
    const OdDbObjectId replaced = entry.id;
    entry.id = id;
    notifyModified();
    if (replaced != id && !has(replaced)) {
        const OdDbObjectPtr pReplaced = replaced.openObject(OdDb::kForWrite);
        if (pReplaced && pReplaced->ownerId() == objectId())
            pReplaced->erase();
    }
    return id;
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, const OdDbObjectId& id)
{
    const OdDbObjectPtr pObject = id.openObject(OdDb::kForWrite, true);
    if (pObject.isNull())
        throw OdError(eKeyNotFound, name);
    return setAt(name, pObject.get());
}

OdDbObjectId OdDbDictionary::remove(const OdString& name)
{
    const int index = find(name);
    if (index < 0)
        return OdDbObjectId();
    assertWriteEnabled();
    const OdDbObjectId id = m_entries[static_cast<std::size_t>(index)].id;
    m_entries.erase(m_entries.begin() + index);
    notifyModified();
    return id;
}

bool OdDbDictionary::setName(const OdString& oldName, const OdString& newName)
{
    const int index = find(oldName);
    if (index < 0 || newName.isEmpty())
        return false;
    const int clash = find(newName);
    if (clash >= 0 && clash != index)
        return false;
    Entry& entry = m_entries[static_cast<std::size_t>(index)];
    if (entry.name == newName)
        return true;
    assertWriteEnabled();
    entry.name = newName;
    notifyModified();
    return true;
}

OdDbDictionaryIteratorPtr OdDbDictionary::newIterator(OdRx::DictIterType type) const
{
    std::vector<Entry> items = m_entries;
    if (type == OdRx::kDictReversed) {
        std::reverse(items.begin(), items.end());
    } else if (type == OdRx::kDictSorted) {
        std::stable_sort(items.begin(), items.end(), [](const Entry& a, const Entry& b) {
            return a.name.iCompare(b.name) < 0;
        });
    }
    return OdRxObjectImpl<OdDbDictionaryIterator>::createObject(std::move(items));
}

void OdDbDictionary::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrInt32(static_cast<OdInt32>(m_entries.size()));
    for (const Entry& entry : m_entries) {
        pFiler->wrString(entry.name);
        pFiler->wrHardOwnershipId(entry.id);
    }
}

void OdDbDictionary::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    const OdInt32 count = pFiler->rdInt32();
    if (count < 0)
        throw OdError(eFilerError, OdString(L"a dictionary with a negative entry count"));
    // Read whole before taking it: a short record leaves the entries as
    // they were.
    std::vector<Entry> entries;
    for (OdInt32 i = 0; i < count; ++i) {
        OdString name = pFiler->rdString();
        entries.push_back(Entry{std::move(name), pFiler->rdHardOwnershipId()});
    }
    m_entries = std::move(entries);
}
