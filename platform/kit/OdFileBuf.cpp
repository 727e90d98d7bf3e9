#include "OdFileBuf.h"

#include "OdError.h"
#include "OdRxClassMacros.h"

#include <QFile>
#include <QFileInfo>

ODRX_DEFINE_MEMBERS(OdFileBuf, OdStreamBuf)

OdFileBuf::OdFileBuf() = default;

OdFileBuf::~OdFileBuf() = default;

bool OdFileBuf::open(const OdString& name, OdUInt32 accessMode, Oda::FileShareMode /*shareMode*/,
                     Oda::FileCreationDisposition disposition)
{
    close();
    const QString path = name.toQString();
    const QFileInfo info(path);
    if (info.isDir())
        return false;
    const bool exists = info.exists();
    const bool canWrite = (accessMode & Oda::kFileWrite) != 0;
    bool truncate = false;
    switch (disposition) {
    case Oda::kCreateNew:
        if (exists)
            return false;
        break;
    case Oda::kCreateAlways:
        truncate = true;
        break;
    case Oda::kOpenExisting:
        if (!exists)
            return false;
        break;
    case Oda::kOpenAlways:
        break;
    case Oda::kTruncateExisting:
        if (!exists)
            return false;
        truncate = true;
        break;
    default:
        return false;
    }
    if (!canWrite && (truncate || !exists))
        return false;      // creating or emptying a file is writing to it

    // Write-only access still opens read-write unless emptying: a plain
    // write-only open would empty the file.
    QIODevice::OpenMode mode = canWrite ? QIODevice::ReadWrite : QIODevice::ReadOnly;
    if (truncate)
        mode |= QIODevice::Truncate;
    auto pFile = std::make_unique<QFile>(path);
    if (!pFile->open(mode))
        return false;
    m_pFile = std::move(pFile);
    m_name = name;
    m_nAccess = accessMode;
    return true;
}

void OdFileBuf::close()
{
    m_pFile.reset();
    m_name.empty();
    m_nAccess = 0;
}

bool OdFileBuf::isOpen() const
{
    return m_pFile != nullptr;
}

void OdFileBuf::requireOpen() const
{
    if (!m_pFile)
        throw OdError(eFileAccessErr, OdString(L"no file is open"));
}

OdUInt64 OdFileBuf::tell()
{
    requireOpen();
    return static_cast<OdUInt64>(m_pFile->pos());
}

OdUInt64 OdFileBuf::seek(OdInt64 offset, OdDb::FilerSeekType from)
{
    requireOpen();
    OdInt64 base = 0;
    if (from == OdDb::kSeekFromCurrent)
        base = m_pFile->pos();
    else if (from == OdDb::kSeekFromEnd)
        base = m_pFile->size();
    const OdInt64 target = base + offset;
    if (target < 0 || !m_pFile->seek(target))
        throw OdError(eInvalidInput, m_name + L": seek before the start of the file");
    return static_cast<OdUInt64>(target);
}

OdUInt64 OdFileBuf::length()
{
    requireOpen();
    return static_cast<OdUInt64>(m_pFile->size());
}

OdUInt8 OdFileBuf::getByte()
{
    OdUInt8 value = 0;
    getBytes(&value, 1);
    return value;
}

void OdFileBuf::getBytes(void* buffer, OdUInt32 count)
{
    requireOpen();
    if (!(m_nAccess & Oda::kFileRead))
        throw OdError(eFileAccessErr, m_name + L" was not opened for reading");
    const qint64 read = m_pFile->read(static_cast<char*>(buffer), count);
    if (read != static_cast<qint64>(count))
        throw OdError(eEndOfFile, m_name);
}

void OdFileBuf::putByte(OdUInt8 value)
{
    putBytes(&value, 1);
}

void OdFileBuf::putBytes(const void* buffer, OdUInt32 count)
{
    requireOpen();
    if (!(m_nAccess & Oda::kFileWrite))
        throw OdError(eFileWriteError, m_name + L" was not opened for writing");
    const qint64 written = m_pFile->write(static_cast<const char*>(buffer), count);
    if (written != static_cast<qint64>(count))
        throw OdError(eFileWriteError, m_name);
}
