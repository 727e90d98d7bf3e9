#include "OdDbDxfGroups.h"

#include "OdError.h"
#include "OdString.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

struct Damage
{
    std::string message;
};

} // namespace

OdDbDxfGroups::Kind OdDbDxfGroups::kindOf(int code)
{
    if (code >= 10 && code <= 59)
        return kDouble;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289)
        || (code >= 370 && code <= 389) || (code >= 400 && code <= 409)
        || (code >= 1060 && code <= 1070))
        return kInt16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459)
        || code == 1071)
        return kInt32;
    if (code >= 160 && code <= 169)
        return kInt64;
    if ((code >= 110 && code <= 149) || (code >= 210 && code <= 239) || (code >= 460 && code <= 469)
        || (code >= 1010 && code <= 1059))
        return kDouble;
    if (code >= 290 && code <= 299)
        return kBool;
    if ((code >= 310 && code <= 319) || code == 1004)
        return kBinary;
    return kString;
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
    if (index >= m_groups.size())
        return "the end of the file";
    if (m_bBinary)
        return "group " + std::to_string(index + 1);
    // The value's line, less one for its code.
    const std::uint32_t offset = m_groups[index].offset;
    const char* begin = m_text.data();
    if (offset < m_whereOffset) {
        m_whereOffset = 0;
        m_whereLines = 0;
    }
    m_whereLines += static_cast<std::size_t>(std::count(begin + m_whereOffset, begin + offset, '\n'));
    m_whereOffset = offset;
    return "line " + std::to_string(m_whereLines);
}

bool OdDbDxfGroups::holdsItsKind(std::size_t index) const
{
    const Kind kind = kindOf(m_groups[index].code);
    if (kind == kString || kind == kBinary)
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

void OdDbDxfGroups::drop(const std::vector<bool>& drop)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        if (i >= drop.size() || !drop[i])
            m_groups[kept++] = m_groups[i];
    }
    // The bytes between the groups kept now hold the ones left out.
    if (kept != m_groups.size())
        m_bCanonical = false;
    m_groups.resize(kept);
}

bool OdDbDxfGroups::isBinary(std::string_view bytes)
{
    const std::size_t n = sizeof(kBinarySentinel) - 1;
    return bytes.size() >= n && std::memcmp(bytes.data(), kBinarySentinel, n) == 0;
}

OdDbDxfGroups OdDbDxfGroups::parse(std::string bytes, bool tolerant)
{
    OdDbDxfGroups result;
    result.m_text = std::move(bytes);
    if (result.m_text.size() > 0xFFFFFFF0u)
        throw OdError(eInvalidDrawing, OdString(L"the DXF file is too large (4 GB or more)"));
    try {
        if (isBinary(result.m_text)) {
            result.m_bBinary = true;
            result.parseBinary(tolerant);
        } else {
            result.parseAscii(tolerant);
        }
    } catch (const Damage& damage) {
        throw OdError(eInvalidDrawing, OdString::fromUtf8(damage.message));
    }
    return result;
}

void OdDbDxfGroups::fail(bool tolerant, const std::string& message)
{
    if (!tolerant)
        throw Damage{message};
    m_bDamaged = true;
    m_damage = message;
}

void OdDbDxfGroups::parseAscii(bool tolerant)
{
    const char* const begin = m_text.data();
    const char* const end = begin + m_text.size();
    const char* p = begin;
    // Skips a UTF-8 byte order mark.
    if (m_text.size() >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        p += 3;
    std::uint32_t line = 0;
    // Two lines a group: counting them first spares growing the list.
    m_groups.reserve(static_cast<std::size_t>(std::count(p, end, '\n')) / 2 + 1);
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
    m_bCanonical = p == begin && std::memchr(begin, '\r', m_text.size()) == nullptr;
    while (nextLine(codeText)) {
        if (m_bCanonical) {
            // The form the text filer writes: blanks before, none after,
            // three columns at least.
            const std::size_t blanks = codeText.find_first_not_of(' ');
            m_bCanonical = blanks != std::string_view::npos && codeText.back() != ' '
                           && (codeText.size() == 3 || (blanks == 0 && codeText.size() > 3));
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
        if (ec != std::errc() || ptr != codeText.data() + codeText.size() || code < -5 || code > 1071) {
            fail(tolerant, "line " + std::to_string(line) + ": a group code was expected, not \""
                               + std::string(codeText.substr(0, 40)) + "\"");
            return;
        }
        if (!nextLine(valueText)) {
            fail(tolerant, "line " + std::to_string(line) + ": the file ends after group code "
                               + std::to_string(code) + ", before its value: it is cut short");
            return;
        }
        m_groups.push_back(Group{code, static_cast<std::uint32_t>(valueText.data() - begin),
                                 static_cast<std::uint32_t>(valueText.size())});
    }
}

void OdDbDxfGroups::parseBinary(bool tolerant)
{
    // Values are turned into text appended after the file's bytes, which
    // are dropped once read.
    std::string in;
    in.swap(m_text);
    const std::size_t n = in.size();
    std::size_t pos = sizeof(kBinarySentinel) - 1;
    if (pos < n && in[pos] == '\0')
        ++pos;
    m_text.reserve(n + n / 2);
    // Files of the 2000 format on have two-byte codes; older ones one byte
    // with 255 for a two-byte code after it. The first group is 0 SECTION.
    const bool twoByteCodes = pos + 1 < n && in[pos] == 0 && in[pos + 1] == 0;
    char number[40];
    while (pos < n) {
        const std::size_t start = pos;
        auto need = [&](std::size_t count) {
            if (pos + count > n) {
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
        if (code < -5 || code > 1071) {
            fail(tolerant, "byte " + std::to_string(start) + ": group code " + std::to_string(code)
                               + " is out of range");
            return;
        }
        const std::size_t offset = m_text.size();
        auto putNumber = [&](const char* text, std::size_t length) { m_text.append(text, length); };
        switch (kindOf(code)) {
        case kString: {
            const void* zero = std::memchr(in.data() + pos, '\0', n - pos);
            if (!zero) {
                fail(tolerant, "byte " + std::to_string(start) + ": the file ends inside a text value: it is cut short");
                return;
            }
            const std::size_t length = static_cast<const char*>(zero) - (in.data() + pos);
            m_text.append(in.data() + pos, length);
            pos += length + 1;
            break;
        }
        case kDouble: {
            if (!need(8))
                return;
            double value;
            std::memcpy(&value, in.data() + pos, 8);
            pos += 8;
            const auto r = std::to_chars(number, number + sizeof(number), value);
            putNumber(number, static_cast<std::size_t>(r.ptr - number));
            // Written as an ASCII file would have it: a real keeps its point.
            if (std::string_view(number, static_cast<std::size_t>(r.ptr - number)).find_first_of(".eEn")
                == std::string_view::npos)
                m_text.append(".0");
            break;
        }
        case kInt16:
        case kInt32:
        case kInt64:
        case kBool: {
            const Kind kind = kindOf(code);
            const std::size_t size = kind == kInt16 ? 2 : kind == kInt32 ? 4 : kind == kInt64 ? 8 : 1;
            if (!need(size))
                return;
            OdInt64 value = 0;
            if (size == 1) {
                value = static_cast<unsigned char>(in[pos]);
            } else if (size == 2) {
                OdInt16 v;
                std::memcpy(&v, in.data() + pos, 2);
                value = v;
            } else if (size == 4) {
                OdInt32 v;
                std::memcpy(&v, in.data() + pos, 4);
                value = v;
            } else {
                std::memcpy(&value, in.data() + pos, 8);
            }
            pos += size;
            const auto r = std::to_chars(number, number + sizeof(number), value);
            putNumber(number, static_cast<std::size_t>(r.ptr - number));
            break;
        }
        case kBinary: {
            if (!need(1))
                return;
            const std::size_t length = static_cast<unsigned char>(in[pos++]);
            if (!need(length))
                return;
            static const char hex[] = "0123456789ABCDEF";
            for (std::size_t i = 0; i < length; ++i) {
                const auto byte = static_cast<unsigned char>(in[pos + i]);
                m_text.push_back(hex[byte >> 4]);
                m_text.push_back(hex[byte & 15]);
            }
            pos += length;
            break;
        }
        }
        m_groups.push_back(Group{code, static_cast<std::uint32_t>(offset),
                                 static_cast<std::uint32_t>(m_text.size() - offset)});
    }
}
