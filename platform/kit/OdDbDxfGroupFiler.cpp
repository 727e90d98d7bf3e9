#include "OdDbDxfGroupFiler.h"

#include "OdCharMapper.h"
#include "OdDbHandle.h"
#include "OdError.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

bool isPointCode(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || code == 210
           || (code >= 1010 && code <= 1013);
}

[[noreturn]] void badValue(const OdDbDxfGroups& groups, std::size_t index, const char* kind)
{
    std::string text = groups.where(index) + ": group " + std::to_string(groups.code(index)) + " \""
                       + groups.text(index).substr(0, 40) + "\" is not " + kind;
    throw OdError(eInvalidDrawing, OdString::fromUtf8(text));
}

// Subclasses that use a common entity group's code for a value of their
// own, which stays where it is.
struct OwnCode
{
    const char* subclass;
    int code;       // 0: every code
};
constexpr OwnCode kOwnCodes[] = {
    {"AcDbMText", 48},      // column width
    {"AcDbTable", 0},       // the cells carry colours, linetypes and lineweights of their own
};

bool subclassOwnsCode(std::string_view subclass, int code)
{
    for (const OwnCode& own : kOwnCodes) {
        if (subclass == own.subclass && (own.code == 0 || own.code == code))
            return true;
    }
    return false;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

OdDbDxfGroupFiler::OdDbDxfGroupFiler(OdDbDatabase* pDb, const OdDbDxfGroups& groups,
                                     std::size_t begin, std::size_t end)
    : m_pDb(pDb), m_groups(groups), m_begin(begin), m_end(end), m_itemStart(0),
      m_itemIndex{end, end, end}
{
    orderGroups();
    m_itemStart = count();
}

void OdDbDxfGroupFiler::orderGroups()
{
    bool anyMarker = false;
    for (std::size_t i = m_begin; i < m_end && !anyMarker; ++i)
        anyMarker = m_groups.code(i) == 100;
    if (!anyMarker) {
        m_bMarkerless = true;
        m_taken.assign(m_end - m_begin, false);
    } else {
        m_order = entityOrder(m_groups, m_begin, m_end);
    }
}

std::vector<std::uint32_t> OdDbDxfGroupFiler::entityOrder(const OdDbDxfGroups& groups,
                                                          std::size_t begin, std::size_t end)
{
    std::size_t entityMarker = begin + 1;
    while (entityMarker < end
           && !(groups.code(entityMarker) == 100 && groups.value(entityMarker) == "AcDbEntity"))
        ++entityMarker;
    if (entityMarker >= end)
        return {};
    // The end of the AcDbEntity part: the next marker, or the extended data.
    std::size_t entityEnd = entityMarker + 1;
    while (entityEnd < end && groups.code(entityEnd) != 100 && groups.code(entityEnd) != 101
           && groups.code(entityEnd) != 1001)
        ++entityEnd;

    std::vector<std::uint32_t> moved;
    std::string_view subclass;
    int braces = 0;             // inside 102 {application ... 102 } groups
    for (std::size_t i = begin + 1; i < end; ++i) {
        const int code = groups.code(i);
        // Past the extended data or an embedded object nothing is the
        // entity's own.
        if (code == 1001 || code == 101)
            break;
        if (code == 100) {
            subclass = groups.value(i);
            continue;
        }
        if (code == 102) {
            braces += groups.value(i).substr(0, 1) == "{" ? 1 : -1;
            continue;
        }
        if (braces > 0 || (i > entityMarker && i < entityEnd) || !odDxfIsCommonEntityCode(code)
            || subclassOwnsCode(subclass, code))
            continue;
        moved.push_back(static_cast<std::uint32_t>(i));
    }
    if (moved.empty())
        return {};
    std::vector<std::uint32_t> order;
    order.reserve(end - begin);
    auto isMoved = [&moved](std::size_t i) {
        return std::binary_search(moved.begin(), moved.end(), static_cast<std::uint32_t>(i));
    };
    for (std::size_t i = begin; i < entityEnd; ++i) {
        if (!isMoved(i))
            order.push_back(static_cast<std::uint32_t>(i));
    }
    order.insert(order.end(), moved.begin(), moved.end());
    for (std::size_t i = entityEnd; i < end; ++i) {
        if (!isMoved(i))
            order.push_back(static_cast<std::uint32_t>(i));
    }
    return order;
}

double OdDbDxfGroupFiler::toDouble(const OdDbDxfGroups& groups, std::size_t index)
{
    if (groups.isRawNumber(index))
        return groups.number(index);
    std::string_view text = trimmed(groups.value(index));
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        badValue(groups, index, "a number");
    return value;
}

OdInt64 OdDbDxfGroupFiler::toInt(const OdDbDxfGroups& groups, std::size_t index)
{
    if (groups.isRawNumber(index)) {
        if (OdDbDxfGroups::kindOf(groups.code(index)) != OdDbDxfGroups::kDouble)
            return groups.integer(index);
        // Some writers put integers as reals.
        const double real = groups.number(index);
        if (!(real > -9.2e18 && real < 9.2e18) || real != static_cast<double>(static_cast<OdInt64>(real)))
            badValue(groups, index, "an integer");
        return static_cast<OdInt64>(real);
    }
    std::string_view text = trimmed(groups.value(index));
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    OdInt64 value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        // Some writers put integers as reals ("1.0").
        const double real = toDouble(groups, index);
        if (real != static_cast<double>(static_cast<OdInt64>(real)))
            badValue(groups, index, "an integer");
        return static_cast<OdInt64>(real);
    }
    return value;
}

OdString OdDbDxfGroupFiler::toString(const OdDbDxfGroups& groups, std::size_t index)
{
    return OdCharMapper::decode(groups.value(index), groups.codePage());
}

bool OdDbDxfGroupFiler::atSubclassData(const OdString& name)
{
    if (m_bMarkerless) {
        // Every subclass of the object is here, in the groups left; but
        // not its identity, nor, past the AcDbEntity part, the groups a
        // file with markers puts there, which its later parts would keep
        // as their own.
        ++m_nSubclasses;
        const bool entityPartDone = m_bEntityServed;
        m_bEntityServed = m_bEntityServed || name == L"AcDbEntity";
        for (std::size_t position = 0; position < count(); ++position) {
            const int code = codeAt(position);
            if (code == 0 || code == 5 || code == 105
                || (entityPartDone && (code == 67 || odDxfIsCommonEntityCode(code))))
                m_taken[position] = true;
        }
        m_pos = untakenFrom(0);
        m_prevPos = m_pos;
        m_itemStart = count();
        return true;
    }
    if (m_pos >= count() || codeAt(m_pos) != 100)
        return false;
    const std::string_view text = m_groups.value(groupAt(m_pos));
    if (text.size() != static_cast<std::size_t>(name.getLength()))
        return false;
    const OdChar* pName = name.c_str();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<OdChar>(static_cast<unsigned char>(text[i])) != pName[i])
            return false;
    }
    nextItem();
    return true;
}

bool OdDbDxfGroupFiler::mayKeepUnknownGroups() const
{
    return !m_bMarkerless || m_nSubclasses == m_nKeepingSubclass;
}

bool OdDbDxfGroupFiler::leftUnread() const
{
    return m_bMarkerless && std::find(m_taken.begin(), m_taken.end(), false) != m_taken.end();
}

std::size_t OdDbDxfGroupFiler::untakenFrom(std::size_t position) const
{
    if (!m_bMarkerless)
        return position;
    while (position < count() && m_taken[position])
        ++position;
    return position;
}

int OdDbDxfGroupFiler::nextItem()
{
    m_prevPos = m_pos;
    m_pos = untakenFrom(m_pos);
    if (m_pos >= count()) {
        m_itemStart = count();
        return kEndOfData;
    }
    m_itemStart = m_pos;
    const int code = codeAt(m_pos);
    ++m_pos;
    m_itemIndex[0] = m_itemIndex[1] = m_itemIndex[2] = m_end;
    if (isPointCode(code)) {
        m_itemIndex[0] = groupAt(m_itemStart);
        for (int axis = 1; axis < 3 && m_pos < count(); ++axis) {
            if (codeAt(m_pos) != code + 10 * axis || (m_bMarkerless && m_taken[m_pos]))
                break;
            m_itemIndex[axis] = groupAt(m_pos++);
        }
    }
    m_itemEnd = m_pos;
    return code;
}

void OdDbDxfGroupFiler::pushBackItem()
{
    m_pos = m_prevPos;
    m_itemStart = count();
}

bool OdDbDxfGroupFiler::atEOF() const
{
    return untakenFrom(m_pos) >= count();
}

std::size_t OdDbDxfGroupFiler::current() const
{
    if (m_itemStart >= count())
        throw OdError(eEndOfFile, OdString(L"no DXF group to read"));
    if (m_bMarkerless) {
        for (std::size_t position = m_itemStart; position < m_itemEnd; ++position)
            m_taken[position] = true;
    }
    return groupAt(m_itemStart);
}

OdString OdDbDxfGroupFiler::rdString() const
{
    return toString(m_groups, current());
}

bool OdDbDxfGroupFiler::rdBool() const
{
    return toInt(m_groups, current()) != 0;
}

OdInt8 OdDbDxfGroupFiler::rdInt8() const
{
    return static_cast<OdInt8>(toInt(m_groups, current()));
}

OdInt16 OdDbDxfGroupFiler::rdInt16() const
{
    const OdInt64 value = toInt(m_groups, current());
    if (value < -32768 || value > 65535)
        badValue(m_groups, current(), "a 16-bit integer");
    return static_cast<OdInt16>(value);
}

OdInt32 OdDbDxfGroupFiler::rdInt32() const
{
    return static_cast<OdInt32>(toInt(m_groups, current()));
}

OdInt64 OdDbDxfGroupFiler::rdInt64() const
{
    return toInt(m_groups, current());
}

double OdDbDxfGroupFiler::rdDouble() const
{
    return toDouble(m_groups, current());
}

double OdDbDxfGroupFiler::rdAngle() const
{
    return radiansFromFileDegrees(toDouble(m_groups, current()));
}

double OdDbDxfGroupFiler::coordinate(int axis) const
{
    current();
    const std::size_t index = m_itemIndex[axis];
    return index < m_end ? toDouble(m_groups, index) : 0.0;
}

OdGePoint2d OdDbDxfGroupFiler::rdPoint2d() const
{
    return OdGePoint2d(coordinate(0), coordinate(1));
}

OdGePoint3d OdDbDxfGroupFiler::rdPoint3d() const
{
    return OdGePoint3d(coordinate(0), coordinate(1), coordinate(2));
}

OdGeVector3d OdDbDxfGroupFiler::rdVector3d() const
{
    return OdGeVector3d(coordinate(0), coordinate(1), coordinate(2));
}

OdDbObjectId OdDbDxfGroupFiler::rdObjectId() const
{
    const std::size_t index = current();
    const std::string_view text = trimmed(m_groups.value(index));
    OdUInt64 value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        badValue(m_groups, index, "a handle");
    if (value == 0)
        return OdDbObjectId();
    return OdDbObjectId(OdDbHandle(value), m_pDb);
}

OdBinaryData OdDbDxfGroupFiler::rdBinaryChunk() const
{
    const std::size_t index = current();
    if (m_groups.isBinaryFile() && OdDbDxfGroups::kindOf(m_groups.code(index)) == OdDbDxfGroups::kBinary) {
        const std::string_view bytes = m_groups.value(index);
        OdBinaryData data;
        data.resize(static_cast<unsigned int>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), data.begin());
        return data;
    }
    const std::string_view text = trimmed(m_groups.value(index));
    if (text.size() % 2 != 0)
        badValue(m_groups, index, "binary data");
    OdBinaryData data;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned int byte = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
        if (ec != std::errc() || ptr != text.data() + i + 2)
            badValue(m_groups, index, "binary data");
        data.push_back(static_cast<OdUInt8>(byte));
    }
    return data;
}

namespace {
[[noreturn]] void readOnly()
{
    throw OdError(eNotApplicable, OdString(L"a DXF file being read takes no groups"));
}
} // namespace

void OdDbDxfGroupFiler::wrString(int, const OdString&) { readOnly(); }
void OdDbDxfGroupFiler::wrBool(int, bool) { readOnly(); }
void OdDbDxfGroupFiler::wrInt8(int, OdInt8) { readOnly(); }
void OdDbDxfGroupFiler::wrInt16(int, OdInt16) { readOnly(); }
void OdDbDxfGroupFiler::wrInt32(int, OdInt32) { readOnly(); }
void OdDbDxfGroupFiler::wrInt64(int, OdInt64) { readOnly(); }
void OdDbDxfGroupFiler::wrDouble(int, double) { readOnly(); }
void OdDbDxfGroupFiler::wrPoint2d(int, const OdGePoint2d&) { readOnly(); }
void OdDbDxfGroupFiler::wrPoint3d(int, const OdGePoint3d&) { readOnly(); }
void OdDbDxfGroupFiler::wrVector3d(int, const OdGeVector3d&) { readOnly(); }
void OdDbDxfGroupFiler::wrObjectId(int, const OdDbObjectId&) { readOnly(); }
void OdDbDxfGroupFiler::wrBinaryChunk(int, const OdBinaryData&) { readOnly(); }
