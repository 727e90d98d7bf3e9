#pragma once

#include <kit/OdMemoryStreamBuf.h>

#include <QByteArray>
#include <QtEndian>

#include <vector>

// The kit's memory stream, filled from and read as a byte array, for
// handing undo data to a controller and taking it back.
class MemoryStreamBuf : public OdMemoryStreamBuf
{
public:
    MemoryStreamBuf() = default;
    explicit MemoryStreamBuf(const QByteArray& bytes)
        : OdMemoryStreamBuf(std::vector<OdUInt8>(bytes.begin(), bytes.end()))
    {
    }

    QByteArray bytes() const
    {
        const std::vector<OdUInt8>& held = OdMemoryStreamBuf::bytes();
        return QByteArray(reinterpret_cast<const char*>(held.data()), static_cast<int>(held.size()));
    }
};

// Bytes that differ from record to record, so a mixed-up record shows.
inline QByteArray StepData(int size, char first)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(first + i));
    return bytes;
}

inline QByteArray Le32(quint32 value)
{
    char bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    return QByteArray(bytes, 4);
}
