#pragma once

#include "TqExport.h"

#include "OdFileBuf.h"

class OdWrFileBuf;
using OdWrFileBufPtr = OdSmartPtr<OdWrFileBuf>;

// A file opened for writing (and reading back), what drawings are saved
// through. createObject throws OdError(eCantOpenFile) naming the file when
// the system refuses it.
class TQ_EXPORT OdWrFileBuf : public OdFileBuf
{
    ODRX_DECLARE_MEMBERS(OdWrFileBuf);

public:
    static OdWrFileBufPtr createObject(const OdString& fileName,
                                       Oda::FileShareMode shareMode = Oda::kShareDenyNo,
                                       OdUInt32 accessMode = Oda::kFileRead | Oda::kFileWrite,
                                       Oda::FileCreationDisposition disposition = Oda::kCreateAlways);
};
