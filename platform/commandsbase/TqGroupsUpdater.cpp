#include "TqGroupsUpdater.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdDbDictionary.h>
#include <kit/OdDbDictionaryIterator.h>
#include <kit/OdDbEntity.h>
#include <kit/OdDbGroup.h>
#include <kit/OdRxObjectImpl.h>

namespace {

// The group of pDest named like pSource, made as its likeness when missing.
OdDbGroupPtr groupLike(OdDbDatabase* pDest, const OdString& name, const OdDbGroup* pSource)
{
    const OdDbDictionaryPtr pGroups =
        OdDbDictionary::cast(pDest->getGroupDictionaryId().openObject(OdDb::kForWrite).get());
    OdDbGroupPtr pGroup = OdDbGroup::cast(pGroups->getAt(name, OdDb::kForWrite).get());
    if (!pGroup.isNull())
        return pGroup;
    pGroup = OdRxObjectImpl<OdDbGroup>::createObject();
    pGroups->setAt(name, pGroup.get());
    pGroup->setDescription(pSource->description());
    pGroup->setSelectable(pSource->isSelectable());
    pGroup->setAnonymous(pSource->isAnonymous());
    return pGroup;
}

} // namespace

void CTqGroupsUpdater::Add(const OdDbEntity* pSource, const OdDbEntity* pClone)
{
    if (pSource && pClone)
        m_pairs.emplace_back(pSource->objectId(), pClone->objectId());
}

void CTqGroupsUpdater::Update()
{
    const auto pairs = std::move(m_pairs);
    m_pairs.clear();
    for (const auto& [sourceId, cloneId] : pairs) {
        OdDbDatabase* pSourceDb = sourceId.database();
        OdDbDatabase* pDestDb = cloneId.database();
        if (!pSourceDb || !pDestDb)
            continue;
        const OdDbDictionaryPtr pGroups =
            OdDbDictionary::cast(pSourceDb->getGroupDictionaryId().openObject().get());
        if (pGroups.isNull())
            continue;
        for (OdDbDictionaryIteratorPtr pIt = pGroups->newIterator(); !pIt->done(); pIt->next()) {
            const OdDbGroupPtr pGroup = OdDbGroup::cast(pIt->getObject().get());
            if (pGroup.isNull() || !pGroup->has(sourceId))
                continue;
            const OdDbGroupPtr pCopyGroup = groupLike(pDestDb, pIt->name(), pGroup.get());
            if (!pCopyGroup->has(cloneId))
                pCopyGroup->append(cloneId);
        }
    }
}
