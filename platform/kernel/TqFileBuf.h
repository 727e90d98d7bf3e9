#pragma once

#include <kit/TqExport.h>

#include <kit/OdFileBuf.h>
#include <kit/OdString.h>
#include <kit/OdaFileModes.h>

class CTqFileBuf;
using CTqFileBufPtr = OdSmartPtr<CTqFileBuf>;

// The kernel's stream over a file on disk, what the program's kit services
// hand the kit. Access bits and creation dispositions are those of the kit's
// file stream. A share mode that keeps others out is weighed against the
// file-lock manager: when another session holds the drawing's lock, the file
// may still be read but not written. The stream only tests the lock; taking
// it is the business of the drawing's file record.
class TQ_EXPORT CTqFileBuf : public OdFileBuf
{
    ODRX_DECLARE_MEMBERS(CTqFileBuf);

public:
    // createObject() throws OdError eNotRegistered until rxInit() ran.

    // False, with nothing open, when the disposition does not fit what is on
    // disk, the system refuses the file, or another session holds the lock
    // of a file asked for writing with a share mode other than kShareDenyNo.
    bool Open(const OdString& name, OdUInt32 accessMode,
              Oda::FileCreationDisposition creationDisposition, Oda::FileShareMode shareMode);

    // Open without write access: only reading was asked for.
    bool IsOpenedReadOnly() const { return isOpen() && !(m_nOpenAccess & Oda::kFileWrite); }
    // The last Open asked to keep others out and another session held the
    // file's lock; set also when that refused the open.
    bool IsLockRefused() const { return m_bLockRefused; }

private:
    OdUInt32 m_nOpenAccess = 0;
    bool m_bLockRefused = false;
};
