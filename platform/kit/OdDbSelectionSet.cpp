#include "OdDbSelectionSet.h"

#include "OdRxClassMacros.h"
#include "OdRxObjectImpl.h"

#include <algorithm>

ODRX_DEFINE_MEMBERS(OdDbSelectionSet, OdRxObject)

OdDbSelectionSetPtr OdDbSelectionSet::createObject(OdDbDatabase* pDb)
{
    OdDbSelectionSetPtr pSet = OdRxObjectImpl<OdDbSelectionSet>::createObject();
    pSet->m_pDb = pDb;
    return pSet;
}

bool OdDbSelectionSet::append(const OdDbObjectId& id)
{
    if (id.isNull() || !m_members.insert(id).second)
        return false;
    m_ids.append(id);
    return true;
}

bool OdDbSelectionSet::remove(const OdDbObjectId& id)
{
    if (m_members.erase(id) == 0)
        return false;
    return m_ids.remove(id);
}

bool OdDbSelectionSet::isMember(const OdDbObjectId& id) const
{
    return m_members.count(id) != 0;
}
