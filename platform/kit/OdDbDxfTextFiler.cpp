#include "OdDbDxfTextFiler.h"

#include "OdDbDxfGroups.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

// The code line of every code a file may hold, made at compile time:
// right-aligned in three places, with its line end.
constexpr int kFirstCode = OdDbDxfGroups::kLowestCode;
constexpr int kLastCode = OdDbDxfGroups::kHighestCode;
struct CodeLine
{
    char text[7];
    unsigned char length;
};
using CodeLines = std::array<CodeLine, kLastCode - kFirstCode + 1>;

constexpr CodeLines makeCodeLines()
{
    CodeLines made{};
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        CodeLine& line = made[static_cast<std::size_t>(code - kFirstCode)];
        char digits[6] = {};
        int count = 0;
        for (int rest = code < 0 ? -code : code; rest > 0 || count == 0; rest /= 10)
            digits[count++] = static_cast<char>('0' + rest % 10);
        if (code < 0)
            digits[count++] = '-';
        int at = 0;
        for (; at + count < 3; ++at)
            line.text[at] = ' ';
        while (count > 0)
            line.text[at++] = digits[--count];
        line.text[at++] = '\n';
        line.length = static_cast<unsigned char>(at);
    }
    return made;
}
constexpr CodeLines kCodeLines = makeCodeLines();

// Room the longest code line and the longest number need.
constexpr std::size_t kCodeRoom = 16;
constexpr std::size_t kNumberRoom = 64;
constexpr std::size_t kRealGroupRoom = kCodeRoom + OdDbDxfGroups::kRealRoom + 1;

// A line break inside a value would split the group.
void blankLineBreaks(char* p, std::size_t size)
{
    if (size <= 32) {
        for (char* const end = p + size; p != end; ++p) {
            if (*p == '\n' || *p == '\r')
                *p = ' ';
        }
        return;
    }
    for (const char breakChar : {'\n', '\r'}) {
        char* at = p;
        char* const end = p + size;
        while (at < end) {
            at = static_cast<char*>(std::memchr(at, breakChar, static_cast<std::size_t>(end - at)));
            if (!at)
                break;
            *at++ = ' ';
        }
    }
}

// Copies a short value (at most kNumberRoom bytes) without a call: the
// values of most groups are a few bytes, for which a library copy costs
// more in the call than in the copying. Overlapping pieces of fixed size
// cover any length.
inline void copyShort(char* to, const char* from, std::size_t size)
{
    if (size >= 16) {
        for (std::size_t at = 0; at + 16 < size; at += 16)
            std::memcpy(to + at, from + at, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

// Writes the code line at p, which has room for it; returns its end.
inline char* putCode(char* p, int code)
{
    if (code >= kFirstCode && code <= kLastCode) {
        const CodeLine& line = kCodeLines[static_cast<std::size_t>(code - kFirstCode)];
        std::memcpy(p, line.text, sizeof(line.text));
        return p + line.length;
    }
    char digits[kCodeRoom];
    const std::size_t count =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof(digits), code).ptr - digits);
    for (std::size_t at = count; at < 3; ++at)
        *p++ = ' ';
    std::memcpy(p, digits, count);
    p += count;
    *p++ = '\n';
    return p;
}

} // namespace

OdDbDxfTextFiler::OdDbDxfTextFiler(OdDbDatabase* pDb, OdStreamBuf* pStream, int precision)
    : OdDbDxfWriteFiler(pDb, pStream), m_nPrecision(precision)
{
}

void OdDbDxfTextFiler::putText(int code, std::string_view text)
{
    constexpr std::size_t kPiece = OdDbDxfOutBuffer::kSize / 2;
    if (text.size() <= kPiece) {
        char* const start = m_out.room(kCodeRoom + text.size() + 1);
        char* p = putCode(start, code);
        if (text.size() <= kNumberRoom)
            copyShort(p, text.data(), text.size());
        else
            std::memcpy(p, text.data(), text.size());
        blankLineBreaks(p, text.size());
        p += text.size();
        *p++ = '\n';
        m_out.commit(static_cast<std::size_t>(p - start));
        return;
    }
    // A value longer than the buffer holds goes in pieces.
    char* const start = m_out.room(kCodeRoom);
    m_out.commit(static_cast<std::size_t>(putCode(start, code) - start));
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        const std::size_t size = std::min(kPiece, text.size() - at);
        char* p = m_out.room(size);
        std::memcpy(p, text.data() + at, size);
        blankLineBreaks(p, size);
        m_out.commit(size);
    }
    m_out.push_back('\n');
}

inline char* OdDbDxfTextFiler::putRealGroup(char* p, int code, double value) const
{
    char* end = OdDbDxfGroups::formatReal(putCode(p, code), value, m_nPrecision);
    *end++ = '\n';
    return end;
}

void OdDbDxfTextFiler::putCleanText(int code, std::string_view text)
{
    if (text.size() > kNumberRoom) {
        putText(code, text);
        return;
    }
    char* const start = m_out.room(kCodeRoom + kNumberRoom + 1);
    char* p = putCode(start, code);
    copyShort(p, text.data(), text.size());
    p += text.size();
    *p++ = '\n';
    m_out.commit(static_cast<std::size_t>(p - start));
}

void OdDbDxfTextFiler::putDouble(int code, double value)
{
    char* const start = m_out.room(kRealGroupRoom);
    m_out.commit(static_cast<std::size_t>(putRealGroup(start, code, value) - start));
}

// Coordinates go under code, code + 10 and code + 20.
void OdDbDxfTextFiler::putReals(int code, const double* pValues, int count)
{
    char* const start = m_out.room(kRealGroupRoom * 3);
    char* end = start;
    for (int i = 0; i < count; ++i)
        end = putRealGroup(end, code + 10 * i, pValues[i]);
    m_out.commit(static_cast<std::size_t>(end - start));
}

void OdDbDxfTextFiler::wrPoint2d(int code, const OdGePoint2d& value)
{
    const double coordinates[] = {value.x, value.y};
    putReals(code, coordinates, 2);
}

void OdDbDxfTextFiler::wrPoint3d(int code, const OdGePoint3d& value)
{
    const double coordinates[] = {value.x, value.y, value.z};
    putReals(code, coordinates, 3);
}

void OdDbDxfTextFiler::wrVector3d(int code, const OdGeVector3d& value)
{
    const double coordinates[] = {value.x, value.y, value.z};
    putReals(code, coordinates, 3);
}

void OdDbDxfTextFiler::putInt(int code, OdInt64 value)
{
    char* const start = m_out.room(kCodeRoom + kNumberRoom);
    char* end = putCode(start, code);
    end = std::to_chars(end, end + kNumberRoom - 1, value).ptr;
    *end++ = '\n';
    m_out.commit(static_cast<std::size_t>(end - start));
}

void OdDbDxfTextFiler::putBinary(int code, const OdUInt8* pData, std::size_t size)
{
    static const char hex[] = "0123456789ABCDEF";
    char* const start = m_out.room(kCodeRoom);
    m_out.commit(static_cast<std::size_t>(putCode(start, code) - start));
    for (std::size_t i = 0; i < size; ++i) {
        char* p = m_out.room(2);
        p[0] = hex[pData[i] >> 4];
        p[1] = hex[pData[i] & 15];
        m_out.commit(2);
    }
    m_out.push_back('\n');
}
