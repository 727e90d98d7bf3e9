#pragma once

#include "TqExport.h"

#include "OdDbDxfFiler.h"
#include "OdResBuf.h"

#include <vector>

// Groups as a chain of result buffers, one node a group: what entity data
// lists are made of, and what objects are built from. Made empty, it
// collects what an object writes (result()); made over a chain, it hands the
// chain's groups to a reader. The chain read is copied node by node first,
// so the caller may change or drop it meanwhile.
class TQ_EXPORT OdDbResBufDxfFiler : public OdDbDxfFiler
{
public:
    // A filer to write into; ids and names belong to pDb.
    explicit OdDbResBufDxfFiler(OdDbDatabase* pDb);
    // A filer reading pChain (null: no groups).
    OdDbResBufDxfFiler(OdDbDatabase* pDb, const OdResBuf* pChain);

    OdDb::FilerType filerType() const override { return OdDb::kBagFiler; }
    OdDbDatabase* database() const override { return m_pDb; }

    // The groups written so far as a new chain (null when there are none).
    OdResBufPtr result() const;

    int nextItem() override;
    void pushBackItem() override;
    bool atEOF() const override;

    OdString rdString() const override;
    bool rdBool() const override;
    OdInt8 rdInt8() const override;
    OdInt16 rdInt16() const override;
    OdInt32 rdInt32() const override;
    OdInt64 rdInt64() const override;
    double rdDouble() const override;
    OdGePoint2d rdPoint2d() const override;
    OdGePoint3d rdPoint3d() const override;
    OdGeVector3d rdVector3d() const override;
    OdDbObjectId rdObjectId() const override;
    OdBinaryData rdBinaryChunk() const override;

    // Code -3 (where an object's extended data starts) makes a node
    // without a value; the text is not used.
    void wrString(int code, const OdString& value) override;
    void wrBool(int code, bool value) override;
    void wrInt8(int code, OdInt8 value) override;
    void wrInt16(int code, OdInt16 value) override;
    void wrInt32(int code, OdInt32 value) override;
    void wrInt64(int code, OdInt64 value) override;
    void wrDouble(int code, double value) override;
    void wrPoint2d(int code, const OdGePoint2d& value) override;
    void wrPoint3d(int code, const OdGePoint3d& value) override;
    void wrVector3d(int code, const OdGeVector3d& value) override;
    void wrObjectId(int code, const OdDbObjectId& id) override;
    void wrBinaryChunk(int code, const OdBinaryData& value) override;

private:
    // The group moved to; OdError(eEndOfFile) before the first and past
    // the last.
    const OdResBuf& current() const;
    void append(const OdResBufPtr& pNode);
    template <typename Setter>
    void write(int code, Setter set);

    OdDbDatabase* m_pDb = nullptr;
    std::vector<OdResBufPtr> m_items;
    std::ptrdiff_t m_nCurrent = -1;     // index of the group moved to
};
