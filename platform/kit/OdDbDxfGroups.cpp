#include "OdDbDxfGroups.h"

#include "OdError.h"
#include "OdShortestReal.h"
#include "OdString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

struct Damage
{
    std::string message;
};

OdDbDxfGroups::Kind kindByRanges(int code)
{
    if (code >= 10 && code <= 59)
        return OdDbDxfGroups::kDouble;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289)
        || (code >= 370 && code <= 389) || (code >= 400 && code <= 409)
        || (code >= 1060 && code <= 1070))
        return OdDbDxfGroups::kInt16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459)
        || code == 1071)
        return OdDbDxfGroups::kInt32;
    if (code >= 160 && code <= 169)
        return OdDbDxfGroups::kInt64;
    if ((code >= 110 && code <= 149) || (code >= 210 && code <= 239) || (code >= 460 && code <= 469)
        || (code >= 1010 && code <= 1059))
        return OdDbDxfGroups::kDouble;
    if (code >= 290 && code <= 299)
        return OdDbDxfGroups::kBool;
    if ((code >= 310 && code <= 319) || code == 1004)
        return OdDbDxfGroups::kBinary;
    return OdDbDxfGroups::kString;
}

// The kinds of the codes a file may hold, looked up for every value read.
constexpr int kFirstCode = OdDbDxfGroups::kLowestCode;
constexpr int kLastCode = OdDbDxfGroups::kHighestCode;
const std::array<unsigned char, kLastCode - kFirstCode + 1> kKinds = [] {
    std::array<unsigned char, kLastCode - kFirstCode + 1> kinds{};
    for (int code = kFirstCode; code <= kLastCode; ++code)
        kinds[static_cast<std::size_t>(code - kFirstCode)] = static_cast<unsigned char>(kindByRanges(code));
    return kinds;
}();

} // namespace

OdDbDxfGroups::Kind OdDbDxfGroups::kindOf(int code)
{
    if (code < kFirstCode || code > kLastCode)
        return kindByRanges(code);
    return static_cast<Kind>(kKinds[static_cast<std::size_t>(code - kFirstCode)]);
}

bool OdDbDxfGroups::holdsHeaderKind(int rbCode, int groupCode)
{
    const Kind kind = kindOf(groupCode);
    switch (rbCode) {
    case 5003:      // 16-bit integer
    case 5010:      // 32-bit integer
        return kind == kInt16 || kind == kInt32 || kind == kInt64 || kind == kBool;
    case 5001:      // real
        return kind == kDouble && groupCode >= 40;
    case 5005:      // text
        return kind == kString;
    default:        // points and directions
        return groupCode == 10;
    }
}

std::string OdDbDxfGroups::where(std::size_t index) const
{
    if (index >= size())
        return "the end of the file";
    if (m_bBinary)
        return "group " + std::to_string(index + 1);
    // The value's line, less one for its code.
    const std::uint32_t offset = m_offsets[index];
    const char* begin = m_bytes.data();
    if (offset < m_whereOffset) {
        m_whereOffset = 0;
        m_whereLines = 0;
    }
    m_whereLines += static_cast<std::size_t>(std::count(begin + m_whereOffset, begin + offset, '\n'));
    m_whereOffset = offset;
    return "line " + std::to_string(m_whereLines);
}

std::size_t OdDbDxfGroups::longLength(std::size_t index) const
{
    const char* const bytes = m_bytes.data();
    const std::size_t size = m_bytes.size();
    const std::size_t offset = m_offsets[index];
    if (m_bBinary) {
        switch (kindOf(code(index))) {
        case kString:
            // The parse found its NUL.
            return static_cast<std::size_t>(static_cast<const char*>(std::memchr(bytes + offset, '\0', size - offset))
                                            - (bytes + offset));
        case kBinary:
            return static_cast<unsigned char>(bytes[offset - 1]);
        default:
            return 0;   // numbers are never this long
        }
    }
    // Up to the line's end; the file's end for a last line without one.
    const char* eol = static_cast<const char*>(std::memchr(bytes + offset, '\n', size - offset));
    const char* end = eol ? eol : bytes + size;
    if (end > bytes + offset && end[-1] == '\r')
        --end;
    return static_cast<std::size_t>(end - (bytes + offset));
}

double OdDbDxfGroups::number(std::size_t index) const
{
    const std::string_view bytes = value(index);
    if (kindOf(code(index)) != kDouble)
        return static_cast<double>(integer(index));
    double real = 0.0;
    std::memcpy(&real, bytes.data(), sizeof(real));
    return real;
}

OdInt64 OdDbDxfGroups::integer(std::size_t index) const
{
    const std::string_view bytes = value(index);
    switch (kindOf(code(index))) {
    case kInt16: {
        OdInt16 v;
        std::memcpy(&v, bytes.data(), sizeof(v));
        return v;
    }
    case kInt32: {
        OdInt32 v;
        std::memcpy(&v, bytes.data(), sizeof(v));
        return v;
    }
    case kInt64: {
        OdInt64 v;
        std::memcpy(&v, bytes.data(), sizeof(v));
        return v;
    }
    case kBool:
        return static_cast<unsigned char>(bytes[0]);
    case kDouble: {
        // Callers check a real is whole before they take it as one.
        const double real = number(index);
        return real > -9.2e18 && real < 9.2e18 ? static_cast<OdInt64>(real) : 0;
    }
    default:
        return 0;
    }
}

std::string_view OdDbDxfGroups::textIn(std::size_t index, std::string& scratch) const
{
    if (!m_replaced.empty()) {
        const auto found = m_replaced.find(index);
        if (found != m_replaced.end())
            return found->second;
    }
    if (!m_bBinary)
        return value(index);
    const Kind kind = kindOf(code(index));
    if (kind == kString)
        return value(index);
    scratch.clear();
    if (kind == kBinary) {
        static const char hex[] = "0123456789ABCDEF";
        const std::string_view bytes = value(index);
        scratch.reserve(bytes.size() * 2);
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            scratch.push_back(hex[byte >> 4]);
            scratch.push_back(hex[byte & 15]);
        }
        return scratch;
    }
    char digits[kRealRoom];
    char* const end = kind == kDouble ? formatReal(digits, number(index))
                                      : std::to_chars(digits, digits + sizeof(digits), integer(index)).ptr;
    scratch.assign(digits, end);
    return scratch;
}

char* OdDbDxfGroups::formatOtherReal(char* out, double value, int precision)
{
    char* const limit = out + kRealRoom - 2;
    char* end;
    const bool shortest = isShortest(precision);
    if (shortest && value > -10000.0 && value < 10000.0 && (value != 0.0 || !std::signbit(value))) {
        // Whole, as formatReal took the rest of this range: the shortest
        // digits are the integer's (up to four digits, never shorter with
        // an exponent).
        end = std::to_chars(out, limit, static_cast<int>(value)).ptr;
        *end++ = '.';
        *end++ = '0';
        return end;
    }
    if (shortest)
        end = OdShortestReal::format(out, value);
    else
        end = std::to_chars(out, limit, value, std::chars_format::general, precision).ptr;
    // A real keeps a decimal point, so readers that go by the text see a
    // real. ("e" marks an exponent, "n" the words inf and nan.)
    bool plain = true;
    for (const char* p = out; p != end && plain; ++p)
        plain = *p != '.' && *p != 'e' && *p != 'n';
    if (plain) {
        *end++ = '.';
        *end++ = '0';
    }
    return end;
}

std::string OdDbDxfGroups::text(std::size_t index) const
{
    std::string scratch;
    const std::string_view text = textIn(index, scratch);
    return text.data() == scratch.data() ? scratch : std::string(text);
}

std::string_view OdDbDxfGroups::textForEncoding(std::string& scratch) const
{
    if (!m_bBinary)
        return m_bytes.view();
    scratch.clear();
    for (std::size_t i = 0; i < size(); ++i) {
        if (kindOf(code(i)) == kString)
            scratch.append(value(i));
    }
    return scratch;
}

bool OdDbDxfGroups::holdsItsKind(std::size_t index) const
{
    const Kind kind = kindOf(code(index));
    if (!isNumberKind(kind) || m_bBinary)
        return true;
    std::string_view text = value(index);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const char* const end = text.data() + text.size();
    if (kind != kDouble) {
        OdInt64 integer = 0;
        const auto r = std::from_chars(text.data(), end, integer);
        if (r.ec == std::errc() && r.ptr == end)
            return true;
    }
    double real = 0.0;
    const auto r = std::from_chars(text.data(), end, real);
    if (r.ec != std::errc() || r.ptr != end)
        return false;
    return kind == kDouble
           || (real > -9.2e18 && real < 9.2e18 && real == static_cast<double>(static_cast<OdInt64>(real)));
}

void OdDbDxfGroups::replaceText(std::size_t index, std::string text)
{
    m_replaced[index] = std::move(text);
    m_bCanonical = false;
}

void OdDbDxfGroups::drop(const std::vector<bool>& drop)
{
    // Indices move: what was replaced goes with its group.
    if (!m_replaced.empty()) {
        std::unordered_map<std::size_t, std::string> moved;
        std::size_t to = 0;
        for (std::size_t i = 0; i < size(); ++i) {
            if (i < drop.size() && drop[i])
                continue;
            const auto found = m_replaced.find(i);
            if (found != m_replaced.end())
                moved.emplace(to, std::move(found->second));
            ++to;
        }
        m_replaced.swap(moved);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        if (i >= drop.size() || !drop[i]) {
            m_offsets[kept] = m_offsets[i];
            m_codes[kept] = m_codes[i];
            ++kept;
        }
    }
    // The bytes between the groups kept now hold the ones left out.
    if (kept != size())
        m_bCanonical = false;
    m_offsets.resize(kept);
    m_codes.resize(kept);
}

bool OdDbDxfGroups::isBinary(std::string_view bytes)
{
    const std::size_t n = sizeof(kBinarySentinel) - 1;
    return bytes.size() >= n && std::memcmp(bytes.data(), kBinarySentinel, n) == 0;
}

OdDbDxfGroups OdDbDxfGroups::parse(OdDbDxfBuffer bytes, bool tolerant)
{
    OdDbDxfGroups result;
    result.m_bytes = std::move(bytes);
    if (result.m_bytes.size() > 0xFFFFFFF0u)
        throw OdError(eInvalidDrawing, OdString(L"the DXF file is too large (4 GB or more)"));
    try {
        if (isBinary(result.m_bytes.view())) {
            result.m_bBinary = true;
            result.parseBinary(tolerant);
        } else {
            result.parseAscii(tolerant);
        }
    } catch (const Damage& damage) {
        throw OdError(eInvalidDrawing, OdString::fromUtf8(damage.message));
    }
    // The index was reserved for the most groups the file could hold; what
    // it did not fill of its last huge page goes back.
    OdLargeAllocation::trim(result.m_offsets.data(), result.m_offsets.size() * sizeof(std::uint32_t),
                            result.m_offsets.capacity() * sizeof(std::uint32_t));
    OdLargeAllocation::trim(result.m_codes.data(), result.m_codes.size() * sizeof(std::uint16_t),
                            result.m_codes.capacity() * sizeof(std::uint16_t));
    return result;
}

void OdDbDxfGroups::fail(bool tolerant, const std::string& message)
{
    if (!tolerant)
        throw Damage{message};
    m_bDamaged = true;
    m_damage = message;
}

void OdDbDxfGroups::add(int code, std::size_t offset, std::size_t length)
{
    if (code == 0) {
        ++m_nZeroGroups;
    } else if ((code == 5 || code == 105) && !(!m_codes.empty() && this->code(m_codes.size() - 1) == 9)) {
        const char* text = m_bytes.data() + offset;
        OdUInt64 handle = 0;
        std::from_chars(text, text + length, handle, 16);
        // The last handle of all leaves none for new objects: it does not
        // count.
        if (handle != ~OdUInt64(0))
            m_nHighestHandle = std::max(m_nHighestHandle, handle);
    }
    const std::size_t shortLength = std::min<std::size_t>(length, kLongLength);
    m_offsets.push_back(static_cast<std::uint32_t>(offset));
    m_codes.push_back(static_cast<std::uint16_t>(((code - kLowestCode) << kLengthBits) | shortLength));
}

void OdDbDxfGroups::parseAscii(bool tolerant)
{
    const char* const begin = m_bytes.data();
    const char* const end = begin + m_bytes.size();
    const char* p = begin;
    // Skips a UTF-8 byte order mark.
    if (m_bytes.size() >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    std::uint32_t line = 0;
    // A group takes three bytes at least ("0", a line feed, an empty line).
    // Reserved, not touched: the pages the index does not reach cost no
    // memory, and the list is never moved while it grows.
    m_offsets.reserve(m_bytes.size() / 3 + 1);
    m_codes.reserve(m_bytes.size() / 3 + 1);
    auto nextLine = [&](std::string_view& out) -> bool {
        if (p >= end)
            return false;
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        const char* stop = eol ? eol : end;
        const char* valueEnd = stop;
        if (valueEnd > p && valueEnd[-1] == '\r')
            --valueEnd;
        out = std::string_view(p, static_cast<std::size_t>(valueEnd - p));
        p = eol ? eol + 1 : end;
        ++line;
        return true;
    };
    std::string_view codeText;
    std::string_view valueText;
    m_bCanonical = p == begin && std::memchr(begin, '\r', m_bytes.size()) == nullptr;
    for (;;) {
        // Most code lines are blanks, digits and a line feed: read at
        // once. Others (tabs, carriage returns, signs, damage) take the
        // general way below.
        if (p < end) {
            const char* q = p;
            while (q < end && *q == ' ')
                ++q;
            const char* const digits = q;
            int fast = 0;
            while (q < end && q - digits < 4 && static_cast<unsigned char>(*q - '0') < 10)
                fast = fast * 10 + (*q++ - '0');
            if (q > digits && q < end && *q == '\n' && fast <= kHighestCode) {
                const std::size_t size = static_cast<std::size_t>(q - p);
                const std::size_t blanks = static_cast<std::size_t>(digits - p);
                m_bCanonical = m_bCanonical && (size == 3 || (blanks == 0 && size > 3))
                               && (*digits != '0' || q - digits == 1);
                p = q + 1;
                ++line;
                if (!nextLine(valueText)) {
                    fail(tolerant, "line " + std::to_string(line) + ": the file ends after group code "
                                       + std::to_string(fast) + ", before its value: it is cut short");
                    return;
                }
                add(fast, static_cast<std::size_t>(valueText.data() - begin), valueText.size());
                continue;
            }
        }
        if (!nextLine(codeText))
            break;
        if (m_bCanonical) {
            // The form the text filer writes: blanks before, none after,
            // three columns at least.
            const std::size_t blanks = codeText.find_first_not_of(' ');
            // (a code written with a leading zero is read the same but
            // written without it).
            m_bCanonical = blanks != std::string_view::npos && codeText.back() != ' '
                           && (codeText.size() == 3 || (blanks == 0 && codeText.size() > 3))
                           && (codeText[blanks] != '0' || blanks + 1 == codeText.size());
        }
        // Leading and trailing blanks around the code are allowed.
        while (!codeText.empty() && (codeText.front() == ' ' || codeText.front() == '\t'))
            codeText.remove_prefix(1);
        while (!codeText.empty() && (codeText.back() == ' ' || codeText.back() == '\t'))
            codeText.remove_suffix(1);
        if (codeText.empty() && p >= end)
            break;      // a final empty line
        int code = 0;
        const auto [ptr, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (ec != std::errc() || ptr != codeText.data() + codeText.size() || code < kLowestCode || code > kHighestCode) {
            fail(tolerant, "line " + std::to_string(line) + ": a group code was expected, not \""
                               + std::string(codeText.substr(0, 40)) + "\"");
            return;
        }
        if (!nextLine(valueText)) {
            fail(tolerant, "line " + std::to_string(line) + ": the file ends after group code "
                               + std::to_string(code) + ", before its value: it is cut short");
            return;
        }
        add(code, static_cast<std::size_t>(valueText.data() - begin), valueText.size());
    }
}

void OdDbDxfGroups::parseBinary(bool tolerant)
{
    // Values stay where they are in the file's bytes: a text group's text
    // ends at its NUL, a number is its bytes.
    const char* const in = m_bytes.data();
    const std::size_t n = m_bytes.size();
    std::size_t pos = sizeof(kBinarySentinel) - 1;
    if (pos < n && in[pos] == '\0')
        ++pos;
    // Files of the 2000 format on have two-byte codes; older ones one byte
    // with 255 for a two-byte code after it. The first group is 0 SECTION.
    const bool twoByteCodes = pos + 1 < n && in[pos] == 0 && in[pos + 1] == 0;
    // A group takes two bytes at least (a one-byte code, an empty text).
    m_offsets.reserve(n / (twoByteCodes ? 3 : 2) + 1);
    m_codes.reserve(n / (twoByteCodes ? 3 : 2) + 1);
    while (pos < n) {
        const std::size_t start = pos;
        auto need = [&](std::size_t count) {
            if (count > n - pos) {
                fail(tolerant, "byte " + std::to_string(start) + ": the file ends inside a group: it is cut short");
                return false;
            }
            return true;
        };
        int code = 0;
        if (twoByteCodes) {
            if (!need(2))
                return;
            code = static_cast<OdInt16>(static_cast<unsigned char>(in[pos])
                                        | (static_cast<unsigned char>(in[pos + 1]) << 8));
            pos += 2;
        } else {
            if (!need(1))
                return;
            code = static_cast<unsigned char>(in[pos++]);
            if (code == 255) {
                if (!need(2))
                    return;
                code = static_cast<OdInt16>(static_cast<unsigned char>(in[pos])
                                            | (static_cast<unsigned char>(in[pos + 1]) << 8));
                pos += 2;
            }
        }
        if (code < kLowestCode || code > kHighestCode) {
            fail(tolerant, "byte " + std::to_string(start) + ": group code " + std::to_string(code)
                               + " is out of range");
            return;
        }
        std::size_t offset = pos;
        std::size_t length = 0;
        switch (kindOf(code)) {
        case kString: {
            const void* zero = std::memchr(in + pos, '\0', n - pos);
            if (!zero) {
                fail(tolerant, "byte " + std::to_string(start) + ": the file ends inside a text value: it is cut short");
                return;
            }
            length = static_cast<std::size_t>(static_cast<const char*>(zero) - (in + pos));
            pos += length + 1;
            break;
        }
        case kDouble:
        case kInt64:
            length = 8;
            break;
        case kInt32:
            length = 4;
            break;
        case kInt16:
            length = 2;
            break;
        case kBool:
            length = 1;
            break;
        case kBinary:
            if (!need(1))
                return;
            length = static_cast<unsigned char>(in[pos++]);
            offset = pos;
            break;
        }
        if (kindOf(code) != kString) {
            if (!need(length))
                return;
            pos += length;
        }
        add(code, offset, length);
    }
}
