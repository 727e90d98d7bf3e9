#include "OdDbSymbolTable.h"

#include "OdDbClassMacros.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdError.h"

#include <QChar>

#include <algorithm>

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbSymbolTable, OdDbObject, L"AcDbSymbolTable");

OdDbObjectId OdDbSymbolTable::requiredRecordId(const OdDbObjectId& tableId, const OdString& name)
{
    const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
    const OdDbObjectId id = pTable.isNull() ? OdDbObjectId() : pTable->getAt(name);
    if (id.isNull())
        throw OdError(eKeyNotFound, name);
    return id;
}

namespace {

// A hash of the name that letter case does not change, folded as
// OdString::iCompare folds it.
std::size_t foldedHash(const OdString& name)
{
    std::size_t hash = 14695981039346656037ull;
    for (const OdChar* p = name.c_str(); *p; ++p) {
        hash ^= static_cast<std::size_t>(QChar::toCaseFolded(static_cast<uint>(*p)));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool isNamed(const OdDbObjectId& id, const OdString& name)
{
    const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(id.openObject().get());
    return !pRecord.isNull() && pRecord->getName().iCompare(name) == 0;
}

} // namespace

void OdDbSymbolTable::buildIndex() const
{
    // Records are only appended, or replaced all at once (which drops the
    // index): those appended since the last build join it, so a table
    // filled record by record between lookups is indexed once.
    std::size_t from = 0;
    const std::uint64_t renames = OdDbSymbolTableRecord::renameCount();
    if (m_nIndexed != kNotIndexed && m_nIndexed < m_records.size() && m_nIndexRenames == renames) {
        from = m_nIndexed;
    } else {
        m_index.clear();
        m_index.reserve(m_records.size());
    }
    m_nIndexRenames = renames;
    for (std::size_t i = from; i < m_records.size(); ++i) {
        const OdDbObjectId& id = m_records[i];
        const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(id.openObject().get());
        if (pRecord.isNull())
            continue;
        // Every record of the indexed range, taken or not: renaming one of
        // two of a name changes which is found.
        pRecord->m_bIndexed = true;
        // Only the first of records of one name (a damaged file can hold
        // two), as the walk finds it.
        const std::size_t hash = foldedHash(pRecord->getName());
        const auto [first, last] = m_index.equal_range(hash);
        const bool taken = std::any_of(first, last, [&pRecord](const auto& entry) {
            return isNamed(entry.second, pRecord->getName());
        });
        if (!taken)
            m_index.emplace(hash, id);
    }
    m_nIndexed = m_records.size();
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name) const
{
    if (m_nIndexed != m_records.size() || m_nIndexRenames != OdDbSymbolTableRecord::renameCount())
        buildIndex();
    const auto [first, last] = m_index.equal_range(foldedHash(name));
    for (auto it = first; it != last; ++it) {
        if (isNamed(it->second, name))
            return it->second;
    }
    return OdDbObjectId();
}

OdDbSymbolTableRecordPtr OdDbSymbolTable::getAt(const OdString& name, OdDb::OpenMode mode) const
{
    return OdDbSymbolTableRecord::cast(getAt(name).openObject(mode).get());
}

bool OdDbSymbolTable::has(const OdDbObjectId& id) const
{
    return !id.isNull() && !id.isErased()
           && std::find(m_records.begin(), m_records.end(), id) != m_records.end();
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* pRecord)
{
    if (!pRecord)
        throw OdError(eInvalidInput, OdString(L"no record to add"));
    OdDbDatabase* pDb = database();
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"a table outside a drawing takes no records"));
    if (!pRecord->isKindOf(recordClass()))
        throw OdError(eNotThatKindOfClass, pRecord->isA()->name() + L" in " + isA()->name());
    if (pRecord->getName().isEmpty())
        throw OdError(eInvalidInput, OdString(L"a symbol table record needs a name"));
    if (!pRecord->ownerId().isNull())
        throw OdError(eInvalidInput, pRecord->getName() + L" is in a table already");
    if (pRecord->database() && pRecord->database() != pDb)
        throw OdError(eInvalidInput, pRecord->getName() + L" belongs to another drawing");
    if (!isNameRepeatable(pRecord->getName()) && has(pRecord->getName()))
        throw OdError(eDuplicateKey, pRecord->getName());

    assertWriteEnabled();
    OdDbObjectId id = pRecord->objectId();
    if (id.isNull())
        id = pDb->addOdDbObject(pRecord, objectId());
    else
        pRecord->setOwnerId(objectId());
    m_records.push_back(id);
    notifyModified();
    return id;
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipErased) const
{
    const OdDbSymbolTableIteratorPtr pIterator = OdDbSymbolTableIterator::createObject();
    pIterator->setIds(m_records, skipErased);
    pIterator->start(atBeginning);
    return pIterator;
}

void OdDbSymbolTable::dwgOutFields(OdDbDwgFiler* pFiler) const
{
    OdDbObject::dwgOutFields(pFiler);
    pFiler->wrInt32(static_cast<OdInt32>(m_records.size()));
    for (const OdDbObjectId& id : m_records)
        pFiler->wrHardOwnershipId(id);
}

void OdDbSymbolTable::dwgInFields(OdDbDwgFiler* pFiler)
{
    OdDbObject::dwgInFields(pFiler);
    const OdInt32 count = pFiler->rdInt32();
    std::vector<OdDbObjectId> records;
    for (OdInt32 i = 0; i < count; ++i)
        records.push_back(pFiler->rdHardOwnershipId());
    m_records.swap(records);
    m_nIndexed = kNotIndexed;
}

void OdDbSymbolTable::dxfOutFields(OdDbDxfFiler* pFiler) const
{
    OdDbObject::dxfOutFields(pFiler);
    pFiler->wrSubclassMarker(L"AcDbSymbolTable");
    const auto live = std::count_if(m_records.begin(), m_records.end(),
                                    [](const OdDbObjectId& id) { return !id.isErased(); });
    pFiler->wrInt16(70, static_cast<OdInt16>(live));
}

void OdDbSymbolTable::dxfInFields(OdDbDxfFiler* pFiler)
{
    OdDbObject::dxfInFields(pFiler);
    odDxfExpectSubclass(pFiler, L"AcDbSymbolTable");
    // The count is the records' business: they come as objects of their own.
    odDxfReadGroups(pFiler, [](int) {});
}
