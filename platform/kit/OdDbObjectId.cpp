#include "OdDbObjectId.h"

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
