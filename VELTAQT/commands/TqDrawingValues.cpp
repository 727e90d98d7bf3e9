#include "TqDrawingValues.h"

#include <kit/OdDbDatabase.h>
#include <kit/OdError.h>
#include <kit/OdResBuf.h>

int TqDrawingValue(OdDbDatabase* pDb, const OdChar* name)
{
    try {
        const OdResBufPtr pValue = pDb->getSysVar(name);
        if (pValue.isNull())
            return 0;
        switch (pValue->restype()) {
        case OdResBuf::kRtInt32:
            return pValue->getInt32();
        case OdResBuf::kRtInt16:
            return pValue->getInt16();
        default:
            return pValue->getBool() ? 1 : 0;
        }
    } catch (const OdError&) {
        return 0;
    }
}

bool TqSetDrawingValue(OdDbDatabase* pDb, const OdChar* name, int value)
{
    OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
    pValue->setInt16(static_cast<OdInt16>(value));
    try {
        pDb->setSysVar(name, pValue.get());
        return true;
    } catch (const OdError&) {
        return false;
    }
}
