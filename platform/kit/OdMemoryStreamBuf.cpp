#include "OdMemoryStreamBuf.h"

#include "OdError.h"

#include <cstring>

std::vector<OdUInt8> OdMemoryStreamBuf::takeBytes()
{
    m_nPosition = 0;
    return std::move(m_bytes);
}

OdUInt64 OdMemoryStreamBuf::seek(OdInt64 offset, OdDb::FilerSeekType from)
{
    OdInt64 origin = 0;
    switch (from) {
    case OdDb::kSeekFromStart: origin = 0; break;
    case OdDb::kSeekFromCurrent: origin = static_cast<OdInt64>(m_nPosition); break;
    case OdDb::kSeekFromEnd: origin = static_cast<OdInt64>(m_bytes.size()); break;
    default: throw OdError(eInvalidInput, OdString(L"unknown stream seek origin"));
    }
    if (origin + offset < 0)
        throw OdError(eInvalidInput, OdString(L"a stream position before the start"));
    m_nPosition = static_cast<std::size_t>(origin + offset);
    return m_nPosition;
}

OdUInt8 OdMemoryStreamBuf::getByte()
{
    if (m_nPosition >= m_bytes.size())
        throw OdError(eEndOfFile);
    return m_bytes[m_nPosition++];
}

void OdMemoryStreamBuf::getBytes(void* buffer, OdUInt32 count)
{
    // Checked first, so a short stream leaves the buffer and the position
    // as they were.
    if (m_nPosition > m_bytes.size() || count > m_bytes.size() - m_nPosition)
        throw OdError(eEndOfFile);
    if (count)
        std::memcpy(buffer, m_bytes.data() + m_nPosition, count);
    m_nPosition += count;
}

void OdMemoryStreamBuf::putByte(OdUInt8 value)
{
    putBytes(&value, 1);
}

void OdMemoryStreamBuf::putBytes(const void* buffer, OdUInt32 count)
{
    if (m_nPosition + count > m_bytes.size())
        m_bytes.resize(m_nPosition + count);
    if (count)
        std::memcpy(m_bytes.data() + m_nPosition, buffer, count);
    m_nPosition += count;
}
