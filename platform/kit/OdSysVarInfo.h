#pragma once

#include "TqExport.h"

#include "OdResBuf.h"
#include "OdRxObject.h"

class OdDbDatabase;
class OdRxDictionary;
class OdSysVarInfo;
using OdSysVarInfoPtr = OdSmartPtr<OdSysVarInfo>;

// One entry of the variable dictionary: the functions that read, write and
// convert one variable, reached by its name. The fields are plain data so
// that whoever registers a variable fills them in directly, and a subclass
// may keep its own state right after them; a null field means the variable
// has no such function (a null setter: the variable is read-only by name).
class TQ_EXPORT OdSysVarInfo : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdSysVarInfo);

public:
    using GetFn = OdResBufPtr (*)(const OdDbDatabase* pDatabase);
    using SetFn = void (*)(OdDbDatabase* pDatabase, const OdResBuf* pValue);
    // Converts pValue between the stored form and the form seen by name;
    // direction tells which way.
    using MapTypeFn = void (*)(OdDbDatabase* pDatabase, OdResBuf* pValue, int direction);

    OdSysVarInfo() = default;
    OdSysVarInfo(const OdSysVarInfo&) = delete;
    OdSysVarInfo& operator=(const OdSysVarInfo&) = delete;

    // Kept in this order: getter, setter, type mapper.
    GetFn m_getFn = nullptr;
    SetFn m_setFn = nullptr;
    MapTypeFn m_mapTypeFn = nullptr;
};

namespace OdRx
{
// Key of the variable dictionary in odrxSysRegistry().
constexpr const OdChar* kSysVarDictionaryKey = L"ODDB_SYSVARDICT";
} // namespace OdRx

// Variable name -> OdSysVarInfo; lookup ignores letter case (a name keeps the
// spelling it was first put under). Every kit start makes a new one holding
// the kit's own entries (odDbAddKitSysVars) and the stop drops it with its
// entries; null while the kit is stopped.
TQ_EXPORT OdRxDictionary* odrxSysVarDictionary();
