#pragma once

#include "OdDbDxfWriteFiler.h"

#include <string>
#include <string_view>
#include <vector>

// Puts a drawing into the form of an R12 (AC1009) ASCII file on its way to
// another filer: the writer writes the form of the later versions through
// it, and it passes on what R12 has. Groups are held from one 0 group to the
// next (an entity, a record, the whole header) and then passed on, changed
// or left out:
// - the CLASSES and OBJECTS sections and any other section but the header,
//   the tables, the blocks and the entities are left out;
// - the BLOCK_RECORD table goes, and so do the *Model_Space and
//   *Paper_Space blocks (R12 keeps both spaces in the ENTITIES section);
// - subclass markers, owners and links (100, 102 groups, 3xx handles) and
//   every code R12 has no place for go; a DIMSTYLE record keeps its 105
//   handle and its 140-179 variables;
// - an LWPOLYLINE becomes a POLYLINE with its VERTEX entities and a SEQEND,
//   an MTEXT a TEXT per line, without its formatting; an entity R12 has no
//   form for is left out; a viewport's view goes into its extended data,
//   without the layers it freezes;
// - an entity has each code once, without linetype scale and visibility;
// - the header says $HANDLING 1, since entities keep their handles.
// Nothing reaches the filer behind until finish(), which passes on the last
// groups held.
class OdDbDxfR12Filer final : public OdDbDxfWriteFiler
{
public:
    // pNext: where the groups go; it must outlive this filer.
    OdDbDxfR12Filer(OdDbDatabase* pDb, OdDbDxfWriteFiler* pNext);

    void putRaw(int code, std::string_view text) override { putText(code, text); }
    void finish();

    // A group held: a real keeps its number, so the filer behind writes it
    // with its own precision; any other group is held as its text.
    struct Group
    {
        int code;
        bool bReal;
        double real;
        std::string text;
    };

protected:
    void putText(int code, std::string_view text) override;
    void putDouble(int code, double value) override;
    void putInt(int code, OdInt64 value) override;
    void putBinary(int code, const OdUInt8* pData, std::size_t size) override;

private:
    void hold(Group group);
    void passHeld();
    void pass(const Group& group);
    void passHeader();
    void passFiltered();
    void passPolyline();
    void passParagraphText();
    void passViewport();
    // Whether R12 has a place for the group in the record or entity held.
    bool keeps(int code) const;
    const std::string* textOf(int code) const;

    OdDbDxfWriteFiler* m_pNext;
    std::vector<Group> m_held;
    std::string m_table;            // the table whose records come now
    bool m_bInTables = false;
    bool m_bSkipSection = false;
    bool m_bSkipTable = false;
    bool m_bSkipBlock = false;
};
