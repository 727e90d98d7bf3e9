#pragma once

#include <functional>

#include "TqExport.h"

#include "OdDbHandle.h"
#include "OdDbTypes.h"
#include "OdSmartPtr.h"

class OdDbDatabase;
class OdDbObject;
class OdRxClass;

// Names one object of one database: its handle and the database it belongs
// to. A plain value; it neither owns nor opens anything. An id with the null
// handle is the null id whatever database was given, so all null ids are
// equal. Ids order by database, then handle, so they can key sorted maps.
class TQ_EXPORT OdDbObjectId
{
public:
    static const OdDbObjectId kNull;

    OdDbObjectId() = default;
    OdDbObjectId(const OdDbHandle& handle, OdDbDatabase* pDatabase);

    bool isNull() const { return m_handle.isNull(); }
    void setNull();
    OdDbHandle getHandle() const { return m_handle; }
    OdDbDatabase* database() const { return m_pDatabase; }

    // Whether the database holds an object under this id (erased or not).
    // Ids a database hands out for things it does not keep as objects yet
    // (its layouts) are not valid.
    bool isValid() const;
    // Whether the object under this id is erased; false when there is none.
    bool isErased() const;
    // The class of the object under this id, told without opening it; null
    // when there is none. A walk that wants only some kinds of entity tests
    // them this way, so that the others a DXF read left to build stay so.
    OdRxClass* objectClass() const;
    // Whether the object under this id is built. An entity a DXF read left
    // to build from its groups when first opened is not (OdDbDatabase); it
    // is a plain entity that owns none: no attributes, no vertices. False
    // when there is no object.
    bool isBuilt() const;

    // The object under this id (include OdDbObject.h to use it); null when
    // the id is null, names no object of its database, or names an erased
    // one and openErased is false. Every mode gives the same object.
    OdSmartPtr<OdDbObject> openObject(OdDb::OpenMode mode = OdDb::kForRead,
                                      bool openErased = false) const;
    // openObject that throws instead of giving null: OdError eNullObjectId
    // for the null id, eKeyNotFound (with the handle) for an id that names
    // no object, eWasErased for an erased object unless openErased.
    OdSmartPtr<OdDbObject> safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead,
                                          bool openErased = false) const;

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

// Ids as keys of hashed containers: sets of many entities (a selection of a
// whole drawing) find their members at once.
template <>
struct std::hash<OdDbObjectId>
{
    std::size_t operator()(const OdDbObjectId& id) const noexcept
    {
        return std::hash<OdUInt64>()(static_cast<OdUInt64>(id.getHandle()))
               ^ (std::hash<const void*>()(id.database()) << 1);
    }
};
