#pragma once

#include "OdDbDxfFiler.h"
#include "OdDbDxfGroups.h"

#include <cstddef>

// Reads the groups of one object of a DXF file (a span of OdDbDxfGroups)
// as a file filer: handles become ids of the database, owners (330) are
// read. A point's coordinates (10, 20, 30 and the like) are one item.
// A value that is not of the kind asked for throws OdError(eInvalidDrawing)
// naming its line.
class OdDbDxfGroupFiler : public OdDbDxfFiler
{
public:
    OdDbDxfGroupFiler(OdDbDatabase* pDb, const OdDbDxfGroups& groups, std::size_t begin,
                      std::size_t end);

    OdDb::FilerType filerType() const override { return OdDb::kFileFiler; }
    OdDbDatabase* database() const override { return m_pDb; }

    int nextItem() override;
    void pushBackItem() override;
    bool atEOF() const override;
    // Compares the marker's text without making a string of it.
    bool atSubclassData(const OdString& name) override;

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

    // Reading only: every write throws OdError(eNotApplicable).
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

    // The number in a group's text; OdError(eInvalidDrawing) naming the
    // line when it is none.
    static double toDouble(const OdDbDxfGroups& groups, std::size_t index);
    static OdInt64 toInt(const OdDbDxfGroups& groups, std::size_t index);
    // A text value, decoded by the groups' code page.
    static OdString toString(const OdDbDxfGroups& groups, std::size_t index);

private:
    std::size_t current() const;
    // The coordinate of the point item's axis (0 x, 1 y, 2 z); 0 when the
    // item lacks it.
    double coordinate(int axis) const;

    OdDbDatabase* m_pDb;
    const OdDbDxfGroups& m_groups;
    std::size_t m_begin;
    std::size_t m_end;
    std::size_t m_pos;              // the first group after the current item
    std::size_t m_itemStart;        // the current item's first group; m_end: none
    std::size_t m_itemIndex[3];     // x, y, z of a point item (m_end: absent)
    std::size_t m_prevPos;
};
