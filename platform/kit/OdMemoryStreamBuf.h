#pragma once

#include "TqExport.h"

#include "OdStreamBuf.h"

#include <vector>

// A stream over bytes held in memory: what the database hands an undo
// controller a step in, and takes a step back in. Reading past the end
// throws OdError(eEndOfFile); writing past the end appends, and writing
// after a seek past the end fills the gap with zeros, as a file would.
class TQ_EXPORT OdMemoryStreamBuf : public OdStreamBuf
{
public:
    OdMemoryStreamBuf() = default;
    // Reads (or overwrites) bytes, from the start.
    explicit OdMemoryStreamBuf(std::vector<OdUInt8> bytes) : m_bytes(std::move(bytes)) {}

    const std::vector<OdUInt8>& bytes() const { return m_bytes; }
    std::vector<OdUInt8> takeBytes();

    OdUInt64 tell() override { return m_nPosition; }
    OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType from) override;
    OdUInt64 length() override { return m_bytes.size(); }
    OdUInt8 getByte() override;
    void getBytes(void* buffer, OdUInt32 count) override;
    void putByte(OdUInt8 value) override;
    void putBytes(const void* buffer, OdUInt32 count) override;

private:
    std::vector<OdUInt8> m_bytes;
    std::size_t m_nPosition = 0;
};
