#include "OdDbDxfWriteFiler.h"

#include "OdCharMapper.h"
#include "OdDbDxfGroups.h"
#include "OdDbHandle.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"

#include <charconv>
#include <cstdint>

namespace {
bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

[[noreturn]] void writeOnly()
{
    throw OdError(eNotApplicable, OdString(L"a DXF file being written gives no groups"));
}
} // namespace

int OdDbDxfWriteFiler::nextItem() { writeOnly(); }
void OdDbDxfWriteFiler::pushBackItem() { writeOnly(); }
bool OdDbDxfWriteFiler::atEOF() const { return true; }
OdString OdDbDxfWriteFiler::rdString() const { writeOnly(); }
bool OdDbDxfWriteFiler::rdBool() const { writeOnly(); }
OdInt8 OdDbDxfWriteFiler::rdInt8() const { writeOnly(); }
OdInt16 OdDbDxfWriteFiler::rdInt16() const { writeOnly(); }
OdInt32 OdDbDxfWriteFiler::rdInt32() const { writeOnly(); }
OdInt64 OdDbDxfWriteFiler::rdInt64() const { writeOnly(); }
double OdDbDxfWriteFiler::rdDouble() const { writeOnly(); }
OdGePoint2d OdDbDxfWriteFiler::rdPoint2d() const { writeOnly(); }
OdGePoint3d OdDbDxfWriteFiler::rdPoint3d() const { writeOnly(); }
OdGeVector3d OdDbDxfWriteFiler::rdVector3d() const { writeOnly(); }
OdDbObjectId OdDbDxfWriteFiler::rdObjectId() const { writeOnly(); }
OdBinaryData OdDbDxfWriteFiler::rdBinaryChunk() const { writeOnly(); }

void OdDbDxfWriteFiler::wrString(int code, const OdString& value)
{
    if (m_nameState == kIdle && !m_bLayout) {
        putText(code, encoded(value));
        return;
    }
    // A layout that writes print settings of its own writes their marker.
    if (m_bLayout && code == 100 && value == L"AcDbPlotSettings")
        m_bLayout = false;
    if (m_bLayout && code == 100 && value == L"AcDbLayout") {
        putText(100, "AcDbPlotSettings");
        m_bLayout = false;
    }
    switch (m_nameState) {
    case kIdle:
        break;
    case kAwaitRecordMarker:
        if (code == 100 && value == L"AcDbSymbolTableRecord")
            m_nameState = kAwaitName;
        break;
    case kAwaitName:
        if (code == 2) {
            m_heldName = encoded(value);
            m_nameState = kHoldingName;
            return;
        }
        break;
    case kHoldingName:
        if (code == 100) {
            putText(code, encoded(value));
            putText(2, m_heldName);
            m_nameState = kIdle;
            return;
        }
        break;
    }
    putText(code, encoded(value));
}

void OdDbDxfWriteFiler::wrSubclassMarker(const OdChar* name)
{
    // Markers are plain ASCII names the kit writes for every object: no
    // string is made for them unless a record or layout is being written.
    if (m_nameState != kIdle || m_bLayout) {
        wrString(100, OdString(name));
        return;
    }
    char ascii[64];
    std::size_t length = 0;
    for (; name[length] != 0; ++length) {
        // Printable ASCII in one comparison; anything else (line breaks
        // included) takes the long way.
        const auto c = static_cast<std::uint32_t>(name[length]);
        if (c - 0x20 > 0x7E - 0x20 || length == sizeof ascii) {
            wrString(100, OdString(name));
            return;
        }
        ascii[length] = static_cast<char>(c);
    }
    putCleanText(100, std::string_view(ascii, length));
}

void OdDbDxfWriteFiler::wrRecordName(int code, const OdDbObjectId& recordId)
{
    // A record's name (2) and markers (100) take part in the holding of a
    // record's name; other codes never do.
    if (code == 2 || code == 100 || recordId.isNull()) {
        OdDbDxfFiler::wrRecordName(code, recordId);
        return;
    }
    const OdUInt64 handle = OdUInt64(recordId.getHandle());
    RecentName& recent = m_recentNames[handle % (sizeof m_recentNames / sizeof m_recentNames[0])];
    if (!recent.pName || recent.handle != handle) {
        auto found = m_recordNames.find(handle);
        if (found == m_recordNames.end()) {
            const std::string_view name = encoded(OdDbSymbolTableRecord::nameOf(recordId));
            found = m_recordNames.emplace(handle, RecordName{std::string(name), !holdsLineBreak(name)}).first;
        }
        recent = RecentName{handle, &found->second};
    }
    if (recent.pName->clean)
        putCleanText(code, recent.pName->text);
    else
        putText(code, recent.pName->text);
}

std::string_view OdDbDxfWriteFiler::encoded(const OdString& value)
{
    m_encoded.clear();
    OdCharMapper::appendEncoded(m_encoded, value, m_codePage);
    return m_encoded;
}

void OdDbDxfWriteFiler::putRawFrom(int code, std::string_view text, OdCodePageId from)
{
    if (OdDbDxfGroups::kindOf(code) == OdDbDxfGroups::kString && from != m_codePage)
        putRaw(code, OdCharMapper::transcode(text, from, m_codePage));
    else
        putRaw(code, text);
}

void OdDbDxfWriteFiler::endRecord()
{
    if (m_nameState == kHoldingName)
        putText(2, m_heldName);
    m_nameState = kIdle;
}

void OdDbDxfWriteFiler::wrBool(int code, bool value)
{
    putInt(code, value ? 1 : 0);
}

void OdDbDxfWriteFiler::wrInt8(int code, OdInt8 value)
{
    putInt(code, value);
}

void OdDbDxfWriteFiler::wrInt16(int code, OdInt16 value)
{
    putInt(code, value);
}

void OdDbDxfWriteFiler::wrInt32(int code, OdInt32 value)
{
    putInt(code, value);
}

void OdDbDxfWriteFiler::wrInt64(int code, OdInt64 value)
{
    putInt(code, value);
}

void OdDbDxfWriteFiler::wrDouble(int code, double value)
{
    putDouble(code, value);
}

void OdDbDxfWriteFiler::wrAngle(int code, double radians)
{
    wrDouble(code, fileDegreesFromRadians(radians));
}

void OdDbDxfWriteFiler::wrPoint2d(int code, const OdGePoint2d& value)
{
    putDouble(code, value.x);
    putDouble(code + 10, value.y);
}

void OdDbDxfWriteFiler::wrPoint3d(int code, const OdGePoint3d& value)
{
    putDouble(code, value.x);
    putDouble(code + 10, value.y);
    putDouble(code + 20, value.z);
}

void OdDbDxfWriteFiler::wrVector3d(int code, const OdGeVector3d& value)
{
    putDouble(code, value.x);
    putDouble(code + 10, value.y);
    putDouble(code + 20, value.z);
}

void OdDbDxfWriteFiler::wrObjectId(int code, const OdDbObjectId& id)
{
    // Handles are upper-case hexadecimal without leading zeros.
    static const char kHex[] = "0123456789ABCDEF";
    char text[16];
    char* p = text + sizeof text;
    OdUInt64 rest = OdUInt64(id.getHandle());
    do {
        *--p = kHex[rest & 15];
        rest >>= 4;
    } while (rest != 0);
    putCleanText(code, std::string_view(p, static_cast<std::size_t>(text + sizeof text - p)));
}

void OdDbDxfWriteFiler::wrBinaryChunk(int code, const OdBinaryData& value)
{
    // A group holds 127 bytes at most; longer data goes in several groups.
    const std::size_t size = value.size();
    if (size == 0)
        putBinary(code, nullptr, 0);
    for (std::size_t at = 0; at < size; at += 127)
        putBinary(code, value.getPtr() + at, std::min<std::size_t>(127, size - at));
}
