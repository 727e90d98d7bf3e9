#include "TqRefEditSettings.h"

#include <kit/OdDbObject.h>

#include <algorithm>

bool CTqRefEditSettings::Contains(const OdDbObjectId& id) const
{
    return std::find(m_objects.begin(), m_objects.end(), id) != m_objects.end();
}

void CTqRefEditSettings::AppendObject(const OdDbObject* pObject, bool bModified)
{
    if (!pObject || pObject->objectId().isNull())
        return;
    const OdDbObjectId id = pObject->objectId();
    if (!Contains(id))
        m_objects.push_back(id);
    if (bModified)
        MarkModified(id);
}

bool CTqRefEditSettings::RemoveObject(const OdDbObjectId& id)
{
    const auto it = std::find(m_objects.begin(), m_objects.end(), id);
    if (it == m_objects.end())
        return false;
    m_objects.erase(it);
    return true;
}

void CTqRefEditSettings::ObjectUnAppended(const OdDbObject* pObject)
{
    if (pObject)
        RemoveObject(pObject->objectId());
}

void CTqRefEditSettings::ObjectErased(const OdDbObject* pObject, bool bErased)
{
    if (!pObject)
        return;
    if (bErased)
        RemoveObject(pObject->objectId());
    else if (!m_space.isNull() && pObject->ownerId() == m_space)
        AppendObject(pObject, false);
}

void CTqRefEditSettings::ObjectModified(const OdDbObject* pObject)
{
    if (pObject && Contains(pObject->objectId()))
        MarkModified(pObject->objectId());
}

void CTqRefEditSettings::MarkModified(const OdDbObjectId& id)
{
    if (std::find(m_modified.begin(), m_modified.end(), id) == m_modified.end())
        m_modified.push_back(id);
}

std::unique_ptr<CTqHistoryItem> CTqRefEditSettings::Clone() const
{
    return std::make_unique<CTqRefEditSettings>(*this);
}
