#pragma once

#include "TqExport.h"

#include "OdDbDwgFiler.h"

#include <vector>

// A DWG filer over a byte buffer in memory, the store of undo records.
// Integers and reals are little-endian at their full width, a bool one byte,
// a string its UTF-8 length as a 32-bit integer then the UTF-8 bytes. An
// object id is its handle and its database's address, and a class its
// registered name: the bytes are only meaningful inside this process.
// Writing at a position before the end overwrites what is there, as a file
// would, and grows the buffer when it runs past the end.
class TQ_EXPORT OdDbMemoryDwgFiler : public OdDbDwgFiler
{
public:
    OdDbMemoryDwgFiler() = default;
    // Reads (or overwrites) bytes written earlier, from the start.
    explicit OdDbMemoryDwgFiler(std::vector<OdUInt8> bytes);

    const std::vector<OdUInt8>& bytes() const { return m_bytes; }
    OdUInt64 length() const { return m_bytes.size(); }
    // Drops every byte and goes back to the start.
    void clear();

    OdUInt64 tell() const override { return m_nPosition; }
    void seek(OdInt64 offset, OdDb::FilerSeekType seekType) override;

    void wrBool(bool value) override;
    void wrInt8(OdInt8 value) override;
    void wrInt16(OdInt16 value) override;
    void wrInt32(OdInt32 value) override;
    void wrInt64(OdInt64 value) override;
    void wrDouble(double value) override;
    void wrString(const OdString& value) override;
    void wrPoint2d(const OdGePoint2d& value) override;
    void wrPoint3d(const OdGePoint3d& value) override;
    void wrVector3d(const OdGeVector3d& value) override;
    void wrBytes(const void* pData, OdUInt32 count) override;
    void wrSoftPointerId(const OdDbObjectId& id) override;
    void wrHardPointerId(const OdDbObjectId& id) override;
    void wrSoftOwnershipId(const OdDbObjectId& id) override;
    void wrHardOwnershipId(const OdDbObjectId& id) override;
    void wrAddress(const void* pAddress) override;
    void wrClass(const OdRxClass* pClass) override;

    bool rdBool() override;
    OdInt8 rdInt8() override;
    OdInt16 rdInt16() override;
    OdInt32 rdInt32() override;
    OdInt64 rdInt64() override;
    double rdDouble() override;
    OdString rdString() override;
    OdGePoint2d rdPoint2d() override;
    OdGePoint3d rdPoint3d() override;
    OdGeVector3d rdVector3d() override;
    void rdBytes(void* pData, OdUInt32 count) override;
    OdDbObjectId rdSoftPointerId() override;
    OdDbObjectId rdHardPointerId() override;
    OdDbObjectId rdSoftOwnershipId() override;
    OdDbObjectId rdHardOwnershipId() override;
    const void* rdAddress() override;
    OdRxClass* rdClass() override;

private:
    void put(const void* pData, std::size_t count);
    // Throws OdError(eEndOfFile) unless count bytes follow the position.
    void requireAvailable(std::size_t count) const;
    void putUnsigned(OdUInt64 value, int byteCount);
    OdUInt64 getUnsigned(int byteCount);
    void writeId(const OdDbObjectId& id);
    OdDbObjectId readId();

    std::vector<OdUInt8> m_bytes;
    std::size_t m_nPosition = 0;
};
