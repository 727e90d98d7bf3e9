#pragma once

#include "TqExport.h"

#include "OdStreamBuf.h"
#include "OdaFileModes.h"

#include <memory>

class QFile;

class OdFileBuf;
using OdFileBufPtr = OdSmartPtr<OdFileBuf>;

// A stream over a file on disk, what OdRxSystemServices::createFile returns.
// Reads need read access and writes need write access; the file closes when
// the last reference goes.
class TQ_EXPORT OdFileBuf : public OdStreamBuf
{
    ODRX_DECLARE_MEMBERS(OdFileBuf);

public:
    OdFileBuf();
    ~OdFileBuf() override;

    // False, with nothing open, when the disposition does not fit what is
    // on disk or the system refuses the file.
    bool open(const OdString& name, OdUInt32 accessMode, Oda::FileShareMode shareMode,
              Oda::FileCreationDisposition disposition);
    void close();
    bool isOpen() const;

    OdString fileName() const override { return m_name; }
    OdUInt64 tell() override;
    OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType from) override;
    OdUInt64 length() override;
    OdUInt8 getByte() override;
    void getBytes(void* buffer, OdUInt32 count) override;
    void putByte(OdUInt8 value) override;
    void putBytes(const void* buffer, OdUInt32 count) override;

private:
    void requireOpen() const;

    std::unique_ptr<QFile> m_pFile;
    OdString m_name;
    OdUInt32 m_nAccess = 0;
};
