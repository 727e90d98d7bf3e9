#pragma once

#include <kit/OdError.h>
#include <kit/OdStreamBuf.h>

#include <QByteArray>

#include <algorithm>

// A stream over a byte array, for handing undo data to a controller and
// taking it back. Reading past the end throws eEndOfFile; writing past the
// end appends.
class MemoryStreamBuf : public OdStreamBuf
{
public:
    MemoryStreamBuf() = default;
    explicit MemoryStreamBuf(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    OdUInt64 tell() override { return m_nPosition; }
    OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType from) override
    {
        OdInt64 base = 0;
        if (from == OdDb::kSeekFromCurrent)
            base = static_cast<OdInt64>(m_nPosition);
        else if (from == OdDb::kSeekFromEnd)
            base = m_bytes.size();
        if (base + offset < 0)
            throw OdError(eInvalidInput);
        m_nPosition = static_cast<OdUInt64>(base + offset);
        return m_nPosition;
    }
    OdUInt64 length() override { return static_cast<OdUInt64>(m_bytes.size()); }
    OdUInt8 getByte() override
    {
        if (m_nPosition >= length())
            throw OdError(eEndOfFile);
        return static_cast<OdUInt8>(m_bytes[static_cast<int>(m_nPosition++)]);
    }
    void putByte(OdUInt8 value) override
    {
        if (m_nPosition > length())
            m_bytes.resize(static_cast<int>(m_nPosition));
        if (m_nPosition == length())
            m_bytes.append(static_cast<char>(value));
        else
            m_bytes[static_cast<int>(m_nPosition)] = static_cast<char>(value);
        ++m_nPosition;
    }

    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    OdUInt64 m_nPosition = 0;
};
