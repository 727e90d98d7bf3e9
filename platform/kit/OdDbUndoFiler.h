#pragma once

#include "TqExport.h"

#include "OdDbDwgFiler.h"
#include "OdDbMemoryDwgFiler.h"
#include "OdRxClass.h"

#include <memory>
#include <vector>

// One undo group: the records written between two group boundaries of a
// database, kept as frames of (class, bytes). A record starts with
// wrClass(pClass) and ends at the next wrClass or when the group is done;
// the class goes into the frame table, not into the bytes, so writing one
// costs a table entry and the values in OdDbMemoryDwgFiler's encoding.
//
// A group is first written, then read record by record: openRecord(i)
// positions the filer at the start of record i's bytes, and every read past
// that record's end throws OdError(eEndOfFile) as at the end of a file, so
// a reader cannot stray into the next record. While reading, tell() and
// seek() count from the start of the open record. Writing into a group
// that has been opened for reading is refused: its records are being
// replayed.
//
// A finished group travels to the host's undo controller as bytes
// (toBytes): the number of records, then per record its class by its
// registered name, its length and its bytes. fromBytes builds the group
// again, ready to be read; ids inside records keep OdDbMemoryDwgFiler's
// encoding, so they mean the same in the same process.
class TQ_EXPORT OdDbUndoFiler : public OdDbDwgFiler
{
public:
    OdDbUndoFiler() = default;

    std::vector<OdUInt8> toBytes() const;
    // OdError(eNotRegistered) naming a record's class when it is no longer
    // registered, OdError(eInvalidUndoRecord) for bytes that are no group
    // (cut short, lengths that do not add up, a record without a class).
    static std::unique_ptr<OdDbUndoFiler> fromBytes(const std::vector<OdUInt8>& bytes);

    OdUInt32 numRecords() const { return static_cast<OdUInt32>(m_records.size()); }
    bool isEmpty() const { return m_records.empty(); }
    // The class a record was written with; OdError_InvalidIndex for an
    // index past the last record.
    OdRxClass* recordClass(OdUInt32 index) const;
    // The byte length of a record; OdError_InvalidIndex as above.
    OdUInt64 recordLength(OdUInt32 index) const;

    // Switches to reading (for good) and positions at the start of the
    // record; OdError_InvalidIndex as above.
    void openRecord(OdUInt32 index);
    // Keeps the first count records and drops the rest.
    void truncate(OdUInt32 count);

    OdUInt64 tell() const override;
    // Only while reading: within the open record, an offset counted from its
    // start, the current position or its end.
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
    // Starts a new record. A null class is refused with
    // OdError(eNotRegistered): no handler could be chosen for the record.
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
    // A record holds no class marker of its own (recordClass names it):
    // throws OdError(eNotApplicable).
    OdRxClass* rdClass() override;

private:
    struct Record
    {
        OdRxClassPtr pClass;    // held: the class may be unregistered before the replay
        OdUInt64 start;         // offset of the record's first byte
    };

    // Throws unless the group is being written and a record is open.
    OdDbMemoryDwgFiler& writer();
    // Runs one read of the open record; a read that ends past the record's
    // end is taken back and throws OdError(eEndOfFile).
    template <typename Read>
    auto bounded(Read read);
    void requireReading() const;
    const Record& recordAt(OdUInt32 index) const;
    OdUInt64 endOf(std::size_t index) const;

    OdDbMemoryDwgFiler m_bytes;
    std::vector<Record> m_records;
    bool m_bReading = false;
    OdUInt64 m_nRecordStart = 0;    // of the open record, while reading
    OdUInt64 m_nRecordEnd = 0;
};
