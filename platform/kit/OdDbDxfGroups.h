#pragma once

#include "OdCodePageId.h"
#include "OdTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The groups of a DXF file, read once into memory: each a code and its
// value as text (the text of an ASCII file as it stands; a binary file's
// values turned into the same text, reals at full precision). Objects that
// keep their groups as read hold spans of this list, so the file's text is
// read and kept once, without a copy per group.
class OdDbDxfGroups
{
public:
    struct Group
    {
        int code;
        std::uint32_t offset;   // of the value in text()
        std::uint32_t length;
    };

    // The kinds of value a code holds in a binary file.
    enum Kind
    {
        kString,
        kDouble,
        kInt16,
        kInt32,
        kInt64,
        kBool,
        kBinary,
    };
    static Kind kindOf(int code);
    // Whether a header value of the kit kept under the result-buffer code
    // rbCode (OdDbHeaderVariables) is stored in a file under groupCode.
    static bool holdsHeaderKind(int rbCode, int groupCode);

    // The first bytes of a binary DXF file.
    static constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
    static bool isBinary(std::string_view bytes);

    // Splits the bytes into groups, ASCII or binary by the sentinel. A file
    // cut inside a group, a code that is no number, a value of the wrong
    // size throw OdError(eInvalidDrawing) naming the line (byte offset for
    // binary) where it fails. With tolerant set a damaged tail is dropped
    // instead, and damaged() tells so.
    static OdDbDxfGroups parse(std::string bytes, bool tolerant = false);

    const std::vector<Group>& groups() const { return m_groups; }
    std::string_view value(const Group& group) const
    {
        return std::string_view(m_text.data() + group.offset, group.length);
    }
    std::string_view value(std::size_t index) const { return value(m_groups[index]); }
    bool isBinaryFile() const { return m_bBinary; }
    // Where a group is, for messages: "line N" of its code in an ASCII
    // file, "group N" in a binary one. Messages come in file order, so the
    // lines are counted on from the last group asked for.
    std::string where(std::size_t index) const;
    // Whether the group's value reads as its code's kind asks (kindOf): a
    // number for the number kinds (integers may be written as reals);
    // text and binary groups always do.
    bool holdsItsKind(std::size_t index) const;
    // Drops the groups whose flag is set (drop[i] for group i), keeping the
    // order of the rest. Spans taken before no longer hold.
    void drop(const std::vector<bool>& drop);
    // Whether the bytes of any run of groups are what the kit's text
    // filer writes for them: an ASCII file with each code right-aligned in
    // three columns and every line ended by a bare line feed. Such runs
    // can be copied into a file written as they stand.
    bool isCanonical() const { return m_bCanonical; }
    bool damaged() const { return m_bDamaged; }
    const std::string& damage() const { return m_damage; }
    // All the text of the values, for telling their encoding.
    std::string_view text() const { return m_text; }
    // The code page text values are in (OdCharMapper::dxfCodePageToRead).
    OdCodePageId codePage() const { return m_codePage; }
    void setCodePage(OdCodePageId codePage) { m_codePage = codePage; }

private:
    void parseAscii(bool tolerant);
    void parseBinary(bool tolerant);
    void fail(bool tolerant, const std::string& message);

    std::string m_text;
    std::vector<Group> m_groups;
    bool m_bBinary = false;
    bool m_bDamaged = false;
    bool m_bCanonical = false;
    std::string m_damage;
    OdCodePageId m_codePage = CP_UTF_8;
    // The last group where() counted to: its value's offset and the lines
    // before it.
    mutable std::uint32_t m_whereOffset = 0;
    mutable std::size_t m_whereLines = 0;
};
