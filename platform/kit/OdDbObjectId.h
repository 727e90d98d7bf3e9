#pragma once

#include "OdDbHandle.h"

class OdDbDatabase;

// Names one object of one database: its handle and the database it belongs
// to. A plain value; it neither owns nor opens anything. An id with the null
// handle is the null id whatever database was given, so all null ids are
// equal. Ids order by database, then handle, so they can key sorted maps.
class OdDbObjectId
{
public:
    static const OdDbObjectId kNull;

    OdDbObjectId() = default;
    OdDbObjectId(const OdDbHandle& handle, OdDbDatabase* pDatabase);

    bool isNull() const { return m_handle.isNull(); }
    void setNull();
    OdDbHandle getHandle() const { return m_handle; }
    OdDbDatabase* database() const { return m_pDatabase; }

    bool operator!() const { return isNull(); }
    bool operator==(const OdDbObjectId& other) const;
    bool operator!=(const OdDbObjectId& other) const { return !(*this == other); }
    bool operator<(const OdDbObjectId& other) const;
    bool operator>(const OdDbObjectId& other) const { return other < *this; }
    bool operator<=(const OdDbObjectId& other) const { return !(other < *this); }
    bool operator>=(const OdDbObjectId& other) const { return !(*this < other); }

private:
    OdDbHandle m_handle;
    OdDbDatabase* m_pDatabase = nullptr;
};
