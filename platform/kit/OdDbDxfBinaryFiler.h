#pragma once

#include "OdDbDxfWriteFiler.h"

// Writes groups as binary DXF: the sentinel, then each group as a two-byte
// code and its value by the kind of the code (zero-ended text, 8-byte real,
// 2/4/8-byte integer, 1-byte flag, length-prefixed bytes), little-endian.
class OdDbDxfBinaryFiler : public OdDbDxfWriteFiler
{
public:
    OdDbDxfBinaryFiler(OdDbDatabase* pDb, OdStreamBuf* pStream);

    void putRaw(int code, std::string_view text) override;

protected:
    void putText(int code, std::string_view text) override;
    void putDouble(int code, double value) override;
    void putInt(int code, OdInt64 value) override;
    void putBinary(int code, const OdUInt8* pData, std::size_t size) override;

private:
    void putCode(int code);
    // Leaves out a number group whose text is no number, warning the host.
    void leaveOut(int code, std::string_view text);
    template <typename T>
    void putLittle(T value);
};
