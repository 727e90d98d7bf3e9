#include "OdDbOwnedEntities.h"

#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"

#include <algorithm>
#include <cstdint>

OdDbOwnedEntities::OdDbOwnedEntities() = default;
OdDbOwnedEntities::~OdDbOwnedEntities() = default;

OdDbObjectId OdDbOwnedEntities::append(OdDbEntity* pOwner, OdDbEntity* pEntity, std::size_t before)
{
    OdDbDatabase* pDb = pOwner->database();
    if (!pDb)
        throw OdError(eNoDatabase, OdString(L"add the owner to a drawing before what it owns"));
    if (!pEntity)
        throw OdError(eInvalidInput, OdString(L"nothing to append"));
    if (!pEntity->objectId().isNull())
        throw OdError(eInvalidInput, OdString(L"the entity is in a drawing already"));
    if (pEntity->layerId().isNull())
        pEntity->setPropertiesFrom(pOwner);
    const OdDbObjectId id = pDb->addOdDbObject(pEntity, pOwner->objectId());
    m_ids.insert(m_ids.begin() + static_cast<std::ptrdiff_t>(std::min(before, m_ids.size())), id);
    if (m_sequenceEndId.isNull()) {
        const OdDbSequenceEndPtr pEnd = OdDbSequenceEnd::createObject();
        pEnd->setPropertiesFrom(pOwner);
        m_sequenceEndId = pDb->addOdDbObject(pEnd.get(), pOwner->objectId());
    }
    return id;
}

void OdDbOwnedEntities::holdCopiesOf(const OdDbOwnedEntities& source)
{
    std::vector<OdDbEntityPtr> copies;
    for (const OdDbEntityPtr& pEntity : source.entities())
        copies.push_back(OdDbEntity::cast(pEntity->clone().get()));
    m_ids.clear();
    m_sequenceEndId = OdDbObjectId();
    m_held.swap(copies);
}

void OdDbOwnedEntities::appendHeld(OdDbEntity* pOwner)
{
    std::vector<OdDbEntityPtr> held;
    held.swap(m_held);
    for (const OdDbEntityPtr& pEntity : held)
        append(pOwner, pEntity.get());
}

std::vector<OdDbEntityPtr> OdDbOwnedEntities::entities() const
{
    if (m_ids.empty())
        return m_held;
    std::vector<OdDbEntityPtr> entities;
    entities.reserve(m_ids.size());
    for (const OdDbObjectId& id : m_ids) {
        if (id.isErased())
            continue;
        OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject().get());
        if (!pEntity.isNull())
            entities.push_back(pEntity);
    }
    return entities;
}

std::size_t OdDbOwnedEntities::liveCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_ids.begin(), m_ids.end(), [](const OdDbObjectId& id) { return !id.isErased(); }));
}

OdDbObjectIteratorPtr OdDbOwnedEntities::newIterator(bool skipErased) const
{
    const OdDbObjectIteratorPtr pIterator = OdDbObjectIterator::createObject();
    pIterator->setIds(m_ids, skipErased);
    return pIterator;
}

void OdDbOwnedEntities::dwgOut(OdDbDwgFiler* pFiler) const
{
    pFiler->wrInt32(static_cast<OdInt32>(m_ids.size()));
    for (const OdDbObjectId& id : m_ids)
        pFiler->wrHardOwnershipId(id);
    pFiler->wrHardOwnershipId(m_sequenceEndId);
}

void OdDbOwnedEntities::dwgIn(OdDbDwgFiler* pFiler)
{
    std::vector<OdDbObjectId> ids(static_cast<std::size_t>(pFiler->rdInt32()));
    for (OdDbObjectId& id : ids)
        id = pFiler->rdHardOwnershipId();
    m_sequenceEndId = pFiler->rdHardOwnershipId();
    m_ids.swap(ids);
}
