#include "OdWrFileBuf.h"

#include "OdError.h"
#include "OdRxClassMacros.h"
#include "OdRxObjectImpl.h"

ODRX_DEFINE_MEMBERS(OdWrFileBuf, OdFileBuf)

OdWrFileBufPtr OdWrFileBuf::createObject(const OdString& fileName, Oda::FileShareMode shareMode,
                                         OdUInt32 accessMode,
                                         Oda::FileCreationDisposition disposition)
{
    OdWrFileBufPtr pBuf = OdRxObjectImpl<OdWrFileBuf>::createObject();
    if (!pBuf->open(fileName, accessMode | Oda::kFileWrite, shareMode, disposition))
        throw OdError(eCantOpenFile, OdString(L"cannot open for writing: ") + fileName);
    return pBuf;
}
