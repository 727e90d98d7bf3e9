#include "OdStreamBuf.h"

#include "OdRxClassMacros.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdStreamBuf, OdRxObject)

OdString OdStreamBuf::fileName() const
{
    return OdString();
}

bool OdStreamBuf::isEof()
{
    return tell() >= length();
}

void OdStreamBuf::getBytes(void* buffer, OdUInt32 count)
{
    auto* bytes = static_cast<OdUInt8*>(buffer);
    for (OdUInt32 i = 0; i < count; ++i)
        bytes[i] = getByte();
}

void OdStreamBuf::putBytes(const void* buffer, OdUInt32 count)
{
    const auto* bytes = static_cast<const OdUInt8*>(buffer);
    for (OdUInt32 i = 0; i < count; ++i)
        putByte(bytes[i]);
}
