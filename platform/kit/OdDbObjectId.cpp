#include "OdDbObjectId.h"

#include "OdDbDatabase.h"
#include "OdDbObject.h"
#include "OdError.h"

#include <functional>

const OdDbObjectId OdDbObjectId::kNull;

OdDbObjectId::OdDbObjectId(const OdDbHandle& handle, OdDbDatabase* pDatabase)
    : m_handle(handle), m_pDatabase(handle.isNull() ? nullptr : pDatabase)
{
}

void OdDbObjectId::setNull()
{
    m_handle = OdDbHandle();
    m_pDatabase = nullptr;
}

bool OdDbObjectId::operator==(const OdDbObjectId& other) const
{
    return OdUInt64(m_handle) == OdUInt64(other.m_handle) && m_pDatabase == other.m_pDatabase;
}

bool OdDbObjectId::operator<(const OdDbObjectId& other) const
{
    if (m_pDatabase != other.m_pDatabase)
        return std::less<const OdDbDatabase*>()(m_pDatabase, other.m_pDatabase);
    return OdUInt64(m_handle) < OdUInt64(other.m_handle);
}

bool OdDbObjectId::isValid() const
{
    return m_pDatabase && m_pDatabase->holdsObject(m_handle);
}

bool OdDbObjectId::isErased() const
{
    const OdDbObject* pObject = m_pDatabase ? m_pDatabase->builtObjectAt(m_handle) : nullptr;
    return pObject && pObject->isErased();
}

OdRxClass* OdDbObjectId::objectClass() const
{
    return m_pDatabase ? m_pDatabase->classAt(OdUInt64(m_handle)) : nullptr;
}

bool OdDbObjectId::isBuilt() const
{
    return m_pDatabase && m_pDatabase->builtObjectAt(m_handle) != nullptr;
}

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode, bool openErased) const
{
    OdDbObject* pObject = m_pDatabase ? m_pDatabase->objectAt(m_handle) : nullptr;
    if (!pObject || (pObject->isErased() && !openErased))
        return OdDbObjectPtr();
    return OdDbObjectPtr(pObject);
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode, bool openErased) const
{
    if (isNull())
        throw OdError(eNullObjectId);
    OdDbObject* pObject = m_pDatabase ? m_pDatabase->objectAt(m_handle) : nullptr;
    if (!pObject)
        throw OdError(eKeyNotFound, m_handle.ascii());
    if (pObject->isErased() && !openErased)
        throw OdError(eWasErased, m_handle.ascii());
    return OdDbObjectPtr(pObject);
}
