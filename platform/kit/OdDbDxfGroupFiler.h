#pragma once

#include "TqExport.h"

#include "OdDbDxfFiler.h"
#include "OdDbDxfGroups.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the groups of one object of a DXF file (a span of OdDbDxfGroups)
// as a file filer: handles become ids of the database, owners (330) are
// read. A point's coordinates (10, 20, 30 and the like) are one item.
// A value that is not of the kind asked for throws OdError(eInvalidDrawing)
// naming its line.
//
// Files are written by many programs, and not all put groups where the DXF
// reference does. The filer serves them as the object's readers expect:
// - An entity's common groups (layer, colour, linetype ...) that stand
//   outside its AcDbEntity part, before every marker or among another
//   subclass's groups, are served at the end of the AcDbEntity part.
// - An object without subclass markers (files of R12 and older, files made
//   by simple writers) is served whole to each subclass: asked for a marker,
//   the filer starts again at the object's first group no reader took yet.
//   Each group read is taken, so a group goes to the first subclass that
//   reads its code; the groups of an entity's AcDbEntity part go to that
//   part only.
class TQ_EXPORT OdDbDxfGroupFiler : public OdDbDxfFiler
{
public:
    OdDbDxfGroupFiler(OdDbDatabase* pDb, const OdDbDxfGroups& groups, std::size_t begin,
                      std::size_t end);

    OdDb::FilerType filerType() const override { return OdDb::kFileFiler; }
    OdDbDatabase* database() const override { return m_pDb; }

    int nextItem() override;
    void pushBackItem() override;
    bool atEOF() const override;
    // Compares the marker's text without making a string of it. In an
    // object without markers every subclass is there: true, and reading
    // starts again at the first group not taken.
    bool atSubclassData(const OdString& name) override;
    // Whether the object has no subclass markers.
    bool isMarkerless() const { return m_bMarkerless; }
    // In an object without markers a subclass cannot tell a group of a
    // later subclass from one of its own it has no member for, so no
    // subclass keeps groups it does not know: each is left to the
    // subclasses after it. What none reads is left unread; a second read
    // hands it to the last subclass (keepUnknownGroupsAt the count of
    // subclasses the first read asked for).
    bool mayKeepUnknownGroups() const override;
    bool leftUnread() const;
    int subclassCount() const { return m_nSubclasses; }
    void keepUnknownGroupsAt(int subclass) { m_nKeepingSubclass = subclass; }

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
    // The file's degrees in radians.
    double rdAngle() const override;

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

    // The order an entity's groups from begin to end are served in, when
    // its common groups stand outside its AcDbEntity part: there they are
    // moved to the end of that part. Empty when the groups stand in place.
    static std::vector<std::uint32_t> entityOrder(const OdDbDxfGroups& groups, std::size_t begin,
                                                  std::size_t end);

    // The number in a group's text; OdError(eInvalidDrawing) naming the
    // line when it is none.
    static double toDouble(const OdDbDxfGroups& groups, std::size_t index);
    static OdInt64 toInt(const OdDbDxfGroups& groups, std::size_t index);
    // A text value, decoded by the groups' code page.
    static OdString toString(const OdDbDxfGroups& groups, std::size_t index);

private:
    // The order groups are served in: the span, with an entity's common
    // groups moved into its AcDbEntity part.
    void orderGroups();
    // The groups served, by position: the span as it stands unless m_order
    // says otherwise.
    std::size_t count() const { return m_order.empty() ? m_end - m_begin : m_order.size(); }
    std::size_t groupAt(std::size_t position) const
    {
        return m_order.empty() ? m_begin + position : m_order[position];
    }
    int codeAt(std::size_t position) const { return m_groups.code(groupAt(position)); }
    // The first position from position on whose group is not taken.
    std::size_t untakenFrom(std::size_t position) const;
    // The current item's first group (an index of the groups); takes the
    // item in an object without markers.
    std::size_t current() const;
    // The coordinate of the point item's axis (0 x, 1 y, 2 z); 0 when the
    // item lacks it.
    double coordinate(int axis) const;

    OdDbDatabase* m_pDb;
    const OdDbDxfGroups& m_groups;
    std::size_t m_begin;
    std::size_t m_end;
    // The indices of the groups as served, where an entity's common groups
    // are moved; empty: the span as it stands.
    std::vector<std::uint32_t> m_order;
    bool m_bMarkerless = false;
    bool m_bEntityServed = false;           // the AcDbEntity part was asked for
    int m_nSubclasses = 0;                  // subclass parts asked for so far
    int m_nKeepingSubclass = -1;            // the part that keeps unknown groups; -1: none
    mutable std::vector<bool> m_taken;      // by position; objects without markers only
    // Positions of groups served (groupAt):
    std::size_t m_pos = 0;          // the first group after the current item
    std::size_t m_itemStart;        // the current item's first group; size: none
    std::size_t m_itemEnd = 0;      // one past the current item's last group
    std::size_t m_prevPos = 0;
    std::size_t m_itemIndex[3];     // x, y, z of a point item as group indices (m_end: absent)
};
