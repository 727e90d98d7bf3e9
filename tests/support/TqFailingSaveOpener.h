#pragma once

#include <documents/TqDatabaseImpl.h>

#include <kit/OdError.h>
#include <kit/OdFileBuf.h>
#include <kit/OdRxObjectImpl.h>

// A file that takes the first bytes written to it and then fails as a full
// disk does: the kit's file reports the write error naming the file.
class CTqFullDiskFile : public OdFileBuf
{
public:
    void putBytes(const void* buffer, OdUInt32 count) override
    {
        if (m_nRoom < count)
            throw OdError(eFileWriteError, fileName());
        m_nRoom -= count;
        OdFileBuf::putBytes(buffer, count);
    }

private:
    OdUInt32 m_nRoom = 64;
};

// Makes the save's file as a failing file system does, in one of two ways.
class CTqFailingSaveOpener : public CTqSaveFileOpener
{
public:
    enum class Failure { kCannotMake, kDiskFull };
    explicit CTqFailingSaveOpener(Failure failure) : m_failure(failure) {}

    OdSmartPtr<OdStreamBuf> Open(const OdString& path) override
    {
        if (m_failure == Failure::kCannotMake)
            throw OdError(eCantOpenFile, OdString(L"cannot open for writing: ") + path);
        OdSmartPtr<CTqFullDiskFile> pFile = OdRxObjectImpl<CTqFullDiskFile>::createObject();
        if (!pFile->open(path, Oda::kFileRead | Oda::kFileWrite, Oda::kShareDenyNo,
                         Oda::kCreateAlways))
            throw OdError(eCantOpenFile, path);
        return pFile;
    }

private:
    Failure m_failure;
};

// Where every save makes its temporary file from now on: the opener, or the
// file system when null.
inline void TqSetSaveFileOpener(CTqFailingSaveOpener* pOpener)
{
    CTqDatabaseImpl::SetSaveFileOpener(pOpener);
}
