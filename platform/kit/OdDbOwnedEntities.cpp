#include "OdDbOwnedEntities.h"

#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbEntity.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"

#include <algorithm>
#include <cstdint>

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
