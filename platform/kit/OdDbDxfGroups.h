#pragma once

#include "TqExport.h"

#include "OdCodePageId.h"
#include "OdDbDxfBuffer.h"
#include "OdLargeAllocation.h"
#include "OdShortestReal.h"
#include "OdTypes.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The groups of a DXF file, read once into memory: an index of 6 bytes a
// group (where its value is; its code and, for a short value, its length)
// over the file's bytes, which are kept as read. Objects that keep their
// groups as read hold spans of this list, so the file is read and kept
// once, without a copy per group.
//
// A value is the file's own bytes (value()): the text of an ASCII file; in
// a binary file the text of a text group (without its closing NUL), a
// number's little-endian bytes, a binary chunk's bytes. text() gives any
// value as an ASCII file holds it; the group filer reads numbers of either.
class TQ_EXPORT OdDbDxfGroups
{
public:
    // The index is large and filled once: its memory comes in huge pages.
    template <typename T>
    struct IndexAllocator
    {
        using value_type = T;
        IndexAllocator() = default;
        template <typename U>
        IndexAllocator(const IndexAllocator<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(OdLargeAllocation::allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { OdLargeAllocation::release(p, n * sizeof(T)); }
        bool operator==(const IndexAllocator&) const { return true; }
        bool operator!=(const IndexAllocator&) const { return false; }
    };

    // The codes a file may hold.
    static constexpr int kLowestCode = -5;
    static constexpr int kHighestCode = 1071;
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
    // A real as an ASCII file holds it, written at out (room for
    // kRealRoom bytes): the fewest digits that read back as the same
    // number (or precision significant digits, for 1 to 15), with a point
    // or an exponent so that it reads as a real. Gives the end.
    static constexpr std::size_t kRealRoom = 32;
    static_assert(kRealRoom >= OdShortestReal::kRoom, "a real is written where its digits have room");
    static char* formatReal(char* out, double value, int precision = 0);
    static bool isShortest(int precision) { return precision >= 16 || precision <= 0; }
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
    static OdDbDxfGroups parse(OdDbDxfBuffer bytes, bool tolerant = false);
    static OdDbDxfGroups parse(std::string bytes, bool tolerant = false)
    {
        return parse(OdDbDxfBuffer(std::move(bytes)), tolerant);
    }

    std::size_t size() const { return m_offsets.size(); }
    int code(std::size_t index) const { return (m_codes[index] >> kLengthBits) + kLowestCode; }
    // The value's bytes in the file (see the class comment).
    std::string_view value(std::size_t index) const
    {
        const std::size_t length = m_codes[index] & kLongLength;
        return std::string_view(m_bytes.data() + m_offsets[index],
                                length != kLongLength ? length : longLength(index));
    }
    // The value as an ASCII DXF file holds it: a binary file's reals at
    // full precision keeping a point, its integers in decimal, its binary
    // chunks in upper-case hex; a replaced text group's new text.
    std::string text(std::size_t index) const;
    // The same without a copy where the file holds the text already;
    // scratch holds a number's text made for it.
    std::string_view textIn(std::size_t index, std::string& scratch) const;
    // Whether the value is a binary file's number, held as its bytes:
    // read it with number() or integer().
    bool isRawNumber(std::size_t index) const
    {
        return m_bBinary && isNumberKind(kindOf(code(index)));
    }
    double number(std::size_t index) const;
    OdInt64 integer(std::size_t index) const;
    bool isBinaryFile() const { return m_bBinary; }
    // Counted while parsing, for the database to make room: the 0 groups
    // (an upper bound of the objects), and the highest handle a 5 or 105
    // group holds (those of header variables aside).
    std::size_t zeroGroups() const { return m_nZeroGroups; }
    OdUInt64 highestHandle() const { return m_nHighestHandle; }
    // Where a group is, for messages: "line N" of its code in an ASCII
    // file, "group N" in a binary one. Messages come in file order, so the
    // lines are counted on from the last group asked for.
    std::string where(std::size_t index) const;
    // Whether the group's value reads as its code's kind asks (kindOf): a
    // number for the number kinds (integers may be written as reals);
    // text and binary groups always do.
    bool holdsItsKind(std::size_t index) const;
    // Gives a text group new text (in the file's code page) in place of the
    // file's: a record renamed since the read is named anew where the
    // groups kept as read name it. text() and textIn() give the new text,
    // value() the file's bytes; runs of groups are no longer copied as
    // their bytes stand (isCanonical turns false).
    void replaceText(std::size_t index, std::string text);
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
    // The file's bytes as read: an ASCII file's text.
    std::string_view text() const { return m_bytes.view(); }
    // The text values of the file, for telling their encoding: an ASCII
    // file as it stands; a binary file's text groups joined.
    std::string_view textForEncoding(std::string& scratch) const;
    // The code page text values are in (OdCharMapper::dxfCodePageToRead).
    OdCodePageId codePage() const { return m_codePage; }
    void setCodePage(OdCodePageId codePage) { m_codePage = codePage; }

private:
    // formatReal for what it does not take where it is called.
    static char* formatOtherReal(char* out, double value, int precision);
    static bool isNumberKind(Kind kind) { return kind != kString && kind != kBinary; }
    void parseAscii(bool tolerant);
    void parseBinary(bool tolerant);
    void fail(bool tolerant, const std::string& message);
    void add(int code, std::size_t offset, std::size_t length);
    // The length of a value too long for its code's word, found again
    // where it ends in the file.
    std::size_t longLength(std::size_t index) const;

    // A group's code and the length of its value share 16 bits: the code
    // (from kLowestCode, 11 bits hold every one) above, the length below,
    // kLongLength for any as long or longer. Most values are short
    // numbers.
    static constexpr unsigned kLengthBits = 5;
    static constexpr std::uint16_t kLongLength = (1u << kLengthBits) - 1;

    OdDbDxfBuffer m_bytes;
    std::vector<std::uint32_t, IndexAllocator<std::uint32_t>> m_offsets;   // of each value in m_bytes
    std::vector<std::uint16_t, IndexAllocator<std::uint16_t>> m_codes;     // code and length, as above
    std::size_t m_nZeroGroups = 0;
    OdUInt64 m_nHighestHandle = 0;
    bool m_bBinary = false;
    bool m_bDamaged = false;
    bool m_bCanonical = false;
    std::string m_damage;
    OdCodePageId m_codePage = CP_UTF_8;
    std::unordered_map<std::size_t, std::string> m_replaced;     // replaceText, by group
    // The last group where() counted to: its value's offset and the lines
    // before it.
    mutable std::uint32_t m_whereOffset = 0;
    mutable std::size_t m_whereLines = 0;
};

// Most reals written are coordinates, or small whole numbers (zeros, unit
// normals and scales): both are taken where the call is made, once for
// every real of a save.
inline char* OdDbDxfGroups::formatReal(char* out, double value, int precision)
{
    if (isShortest(precision) && value > -10000.0 && value < 10000.0) {
        const int whole = static_cast<int>(value);
        // Not whole: its shortest text has a point or an exponent.
        if (value != static_cast<double>(whole))
            return OdShortestReal::format(out, value);
        if (whole >= 0 && whole < 10 && !std::signbit(value)) {
            const char text[4] = {static_cast<char>('0' + whole), '.', '0', '\0'};
            std::memcpy(out, text, sizeof text);
            return out + 3;
        }
    }
    return formatOtherReal(out, value, precision);
}
