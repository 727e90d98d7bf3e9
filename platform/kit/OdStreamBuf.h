#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

namespace OdDb
{
enum FilerSeekType
{
    kSeekFromStart = 0,
    kSeekFromCurrent = 1,
    kSeekFromEnd = 2,
};
} // namespace OdDb

class OdStreamBuf;
using OdStreamBufPtr = OdSmartPtr<OdStreamBuf>;

// A byte stream with a position: files, memory blocks, undo spills. Reading
// past the end throws OdError eEndOfFile; writing to a stream that cannot be
// written throws eFileWriteError.
class TQ_EXPORT OdStreamBuf : public OdRxObject
{
    ODRX_DECLARE_MEMBERS(OdStreamBuf);

public:
    virtual OdString fileName() const;          // empty when not a file
    virtual OdUInt64 tell() = 0;
    // Moves the position and returns the new one; a position before the
    // start throws OdError eInvalidInput.
    virtual OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType from) = 0;
    virtual OdUInt64 length() = 0;
    virtual bool isEof();                       // the position is at or past the end

    virtual OdUInt8 getByte() = 0;
    // Reads exactly count bytes or throws eEndOfFile.
    virtual void getBytes(void* buffer, OdUInt32 count);
    virtual void putByte(OdUInt8 value) = 0;
    virtual void putBytes(const void* buffer, OdUInt32 count);

    void rewind() { seek(0, OdDb::kSeekFromStart); }
};
