#include "OdSysVarInfo.h"

#include "OdRxClassMacros.h"
#include "OdRxDictionary.h"
#include "OdRxObjectImpl.h"

ODRX_DEFINE_MEMBERS(OdSysVarInfo, OdRxObject)

OdRxDictionary* odrxSysVarDictionary()
{
    OdRxDictionary* pRegistry = odrxSysRegistry();
    if (!pRegistry)
        return nullptr;
    // The registry keeps the reference; a host that put something else under
    // the key gets no dictionary rather than a wrong cast.
    return OdRxDictionary::cast(pRegistry->getAt(OdRx::kSysVarDictionaryKey)).get();
}
