#include "OdDbDxfReader.h"

#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDb3dPolyline.h"
#include "OdDb3dPolylineVertex.h"
#include "OdCharMapper.h"
#include "OdDbArc.h"
#include "OdDbAttribute.h"
#include "OdDbAttributeDefinition.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockReference.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbCircle.h"
#include "OdDbDgnDefinition.h"
#include "OdDbDictionary.h"
#include "OdDbGroup.h"
#include "OdDbDimension.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbDxfGroupFiler.h"
#include "OdDbEllipse.h"
#include "OdDbEntity.h"
#include "OdDbFace.h"
#include "OdDbFaceRecord.h"
#include "OdDbHatch.h"
#include "OdDbHeaderVariables.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayout.h"
#include "OdDbLeader.h"
#include "OdDbLine.h"
#include "OdDbMText.h"
#include "OdDbPdfDefinition.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbPoint.h"
#include "OdDbRay.h"
#include "OdDbPolyline.h"
#include "OdDbPolyFaceMesh.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbPolygonMesh.h"
#include "OdDbPolygonMeshVertex.h"
#include "OdDbProxyEntity.h"
#include "OdDbProxyObject.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSequenceEnd.h"
#include "OdDbSolid.h"
#include "OdDbSpline.h"
#include "OdDbViewport.h"
#include "OdDbText.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"
#include "OdDbViewTable.h"
#include "OdDbViewTableRecord.h"
#include "OdDbViewportTable.h"
#include "OdDbViewportTableRecord.h"
#include "OdDbXline.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxObjectImpl.h"
#include "OdStreamBuf.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>

namespace {

bool equals(std::string_view a, const char* b)
{
    return a == std::string_view(b);
}

// The type a 0 group names: its value without the blanks some writers
// leave around it ("LINE "), which name no other type.
std::string_view typeName(std::string_view value)
{
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    return value;
}

// Whether a 0 group's type marks the file's structure where it has no
// place: each marker belongs to one section at most (the tables' to
// TABLES, the blocks' to BLOCKS), and a section's own end its end. Kept as
// an object, it would be saved where readers take it for structure.
bool isStrayMarker(std::string_view type, std::string_view section)
{
    if (type == "TABLE" || type == "ENDTAB")
        return section != "TABLES";
    if (type == "BLOCK" || type == "ENDBLK")
        return section != "BLOCKS";
    return type.empty() || type == "SECTION" || type == "ENDSEC" || type == "EOF";
}

// The symbol tables in the order of the database's table slots: the name a
// file gives each (group 2 of its TABLE) and its class.
struct TableRow
{
    const char* dxfName;
    OdRxClass* (*desc)();
};

constexpr TableRow kTables[] = {
    {"BLOCK_RECORD", &OdDbBlockTable::desc},
    {"LAYER", &OdDbLayerTable::desc},
    {"LTYPE", &OdDbLinetypeTable::desc},
    {"STYLE", &OdDbTextStyleTable::desc},
    {"VIEW", &OdDbViewTable::desc},
    {"VPORT", &OdDbViewportTable::desc},
    {"UCS", &OdDbUCSTable::desc},
    {"APPID", &OdDbRegAppTable::desc},
    {"DIMSTYLE", &OdDbDimStyleTable::desc},
};

// The database slot of a symbol table by its DXF name; -1 for none.
int tableSlot(std::string_view name)
{
    for (std::size_t slot = 0; slot < std::size(kTables); ++slot) {
        if (name == kTables[slot].dxfName)
            return static_cast<int>(slot);
    }
    return -1;
}

// The value of a variable of the header (the first section), as its bytes;
// empty when the header lacks it.
std::string_view headerValueText(const OdDbDxfGroups& groups, std::string_view variable)
{
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        if (groups.code(i) == 0 && typeName(groups.value(i)) == "ENDSEC")
            break;
        if (groups.code(i) == 9 && groups.value(i) == variable)
            return groups.value(i + 1);
    }
    return std::string_view();
}

// The code page a file names, CP_UNDEFINED for none or one unknown.
OdCodePageId namedCodePage(std::string_view name)
{
    OdCodePageId id = CP_UNDEFINED;
    OdString text = OdString::fromUtf8(std::string(name));
    OdCharMapper::codepageDescToId(text.trimLeft().trimRight(), id);
    return id;
}

// The handle past the last one a drawing can give.
constexpr OdUInt64 kNoHandleLeft = ~OdUInt64(0);

} // namespace

OdDbDxfReader::OdDbDxfReader(OdDbHostAppServices* pServices, const OdString& fileName,
                             bool recover, OdDbAuditInfo* pAuditInfo)
    : m_pServices(pServices), m_fileName(fileName), m_bRecover(recover), m_pAuditInfo(pAuditInfo)
{
}

OdDbDatabasePtr OdDbDxfReader::read(OdDbHostAppServices* pServices, OdStreamBuf* pStream,
                                    bool recover, OdDbAuditInfo* pAuditInfo)
{
    if (!pStream)
        throw OdError(eInvalidInput, OdString(L"no stream to read a drawing from"));
    pStream->rewind();
    const OdUInt64 length = pStream->length();
    if (length > 0xFFFFFFF0u)
        throw OdError(eInvalidDrawing, OdString(L"the DXF file is too large (4 GB or more): ") + pStream->fileName());
    // Straight from the file into memory nothing touched before.
    OdDbDxfBuffer bytes(static_cast<std::size_t>(length));
    for (OdUInt64 at = 0; at < length;) {
        const OdUInt32 chunk = static_cast<OdUInt32>(std::min<OdUInt64>(length - at, 1u << 30));
        pStream->getBytes(bytes.data() + at, chunk);
        at += chunk;
    }
    if (!pServices)
        throw OdError(eInvalidInput, OdString(L"no host services to make a database with"));
    OdDbDxfReader reader(pServices, pStream->fileName(), recover, pAuditInfo);
    return reader.run(std::move(bytes));
}

OdDbDatabasePtr OdDbDxfReader::readBytes(OdDbHostAppServices* pServices, std::string bytes,
                                         const OdString& fileName, bool recover,
                                         OdDbAuditInfo* pAuditInfo)
{
    if (!pServices)
        throw OdError(eInvalidInput, OdString(L"no host services to make a database with"));
    OdDbDxfReader reader(pServices, fileName, recover, pAuditInfo);
    return reader.run(OdDbDxfBuffer(std::move(bytes)));
}

OdString OdDbDxfReader::foreignFormat(std::string_view bytes)
{
    auto startsWith = [&bytes](const char* prefix) {
        const std::size_t n = std::strlen(prefix);
        return bytes.size() >= n && std::memcmp(bytes.data(), prefix, n) == 0;
    };
    if (OdDbDxfGroups::isBinary(bytes))
        return OdString();
    if (bytes.size() >= 6 && startsWith("AC") && std::isdigit(static_cast<unsigned char>(bytes[2]))
        && std::isdigit(static_cast<unsigned char>(bytes[3])))
        return L"DWG";
    if (startsWith("AutoCAD DXB"))
        return L"DXB";
    if (startsWith("%PDF"))
        return L"PDF";
    if (startsWith("(DWF V") || startsWith("(W2D V"))
        return L"DWF";
    if (startsWith("PK\x03\x04"))
        return L"DWFx/ZIP";
    // ASCII DXF opens with a group code: a comment (999) or 0.
    std::size_t i = 0;
    if (startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    std::size_t j = i;
    while (j < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[j])))
        ++j;
    const std::string_view code(bytes.data() + i, j - i);
    if ((code == "0" || code == "999") && j < bytes.size() && (bytes[j] == '\r' || bytes[j] == '\n' || bytes[j] == ' '))
        return OdString();
    return L"unknown";
}

void OdDbDxfReader::damaged(const std::string& message, const char* done)
{
    ++m_nDamages;
    const OdString text = OdString::fromUtf8(message);
    if (!m_bRecover)
        throw OdError(eInvalidDrawing, text + L" (" + m_fileName + L")");
    if (m_pAuditInfo)
        m_pAuditInfo->printError(L"DXF file", text, L"damaged", OdString::fromUtf8(done));
}

std::string OdDbDxfReader::where(std::size_t index) const
{
    return m_pSource->groups.where(index);
}

std::size_t OdDbDxfReader::objectEnd(std::size_t begin, std::size_t end) const
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    std::size_t i = begin + 1;
    while (i < end && groups.code(i) != 0)
        ++i;
    return i;
}

std::size_t OdDbDxfReader::findCode(Span span, int code, bool stopAtSubclass) const
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    for (std::size_t i = span.begin + 1; i < span.end; ++i) {
        if (groups.code(i) == code)
            return i;
        if (stopAtSubclass && groups.code(i) == 100)
            break;
    }
    return span.end;
}

std::size_t OdDbDxfReader::handleGroupIn(Span span) const
{
    return frameOf(span).handleAt;
}

OdUInt64 OdDbDxfReader::handleIn(std::size_t at) const
{
    const std::string_view text = m_pSource->groups.value(at);
    OdUInt64 value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (r.ec == std::errc() && r.ptr == text.data() + text.size())
        return value;
    return 0;
}

OdInt64 OdDbDxfReader::intIn(Span span, int code)
{
    const std::size_t at = findCode(span, code, false);
    if (at >= span.end)
        return 0;
    try {
        return OdDbDxfGroupFiler::toInt(m_pSource->groups, at);
    } catch (const OdError& error) {
        damaged(error.context().toUtf8());
        return 0;
    }
}

OdDbDatabasePtr OdDbDxfReader::run(OdDbDxfBuffer bytes)
{
    refuseNonDxf(bytes.view());
    m_pSource = std::make_shared<OdDbDxfSource>();
    try {
        m_pSource->groups = OdDbDxfGroups::parse(std::move(bytes), m_bRecover);
    } catch (const OdError& error) {
        throw OdError(error.code(), error.context() + L" (" + m_fileName + L")");
    }
    if (m_pSource->groups.damaged())
        damaged(m_pSource->groups.damage());
    // Before the header's values are looked up: those after the split
    // count as well.
    joinSplitHeader();
    // Every text value is decoded by the file's code page, so it is known
    // before any is read.
    OdDbDxfGroups& groups = m_pSource->groups;
    const OdString version = OdString::fromUtf8(std::string(headerValueText(groups, "$ACADVER")));
    const OdCodePageId named = namedCodePage(headerValueText(groups, "$DWGCODEPAGE"));
    // Without text to judge only a version that holds UTF-8 reads as UTF-8;
    // the text of a binary file is gathered only when it counts.
    OdCodePageId codePage = OdCharMapper::dxfCodePageToRead(version, named, std::string_view());
    if (codePage != CP_UTF_8) {
        std::string scratch;
        codePage = OdCharMapper::dxfCodePageToRead(version, named, groups.textForEncoding(scratch));
    }
    groups.setCodePage(codePage);

    m_pDb = m_pServices->createDatabase(false);
    startAdopting();
    readSections();
    finish();
    return m_pDb;
}

void OdDbDxfReader::refuseNonDxf(std::string_view bytes) const
{
    if (bytes.empty())
        throw OdError(eInvalidDrawing, OdString(L"the file is empty: ") + m_fileName);
    const OdString format = foreignFormat(bytes);
    if (format == L"DWG") {
        throw OdError(eUnsupportedFileFormat,
                      OdString(L"DWG files cannot be read: ") + m_fileName + L" ("
                          + OdString::fromUtf8(std::string(bytes.substr(0, 6))) + L")");
    }
    if (!format.isEmpty()) {
        const OdString what = format == L"unknown" ? OdString(L"the file is not a DXF file: ")
                                                   : format + L" files cannot be read: ";
        throw OdError(eUnsupportedFileFormat, what + m_fileName);
    }
}

void OdDbDxfReader::startAdopting()
{
    // Handles made for objects the file lacks come after every handle of
    // the file, and never wrap round to ones in use.
    const OdDbDxfGroups& groups = m_pSource->groups;
    const std::size_t objectCount = groups.zeroGroups();
    // Recovery makes room for a handle per object and the tables and
    // records the kit adds: objects above it take new handles.
    const OdUInt64 room = static_cast<OdUInt64>(objectCount) + 1024;
    OdUInt64 maxHandle = groups.highestHandle();
    if (m_bRecover && m_nHandleCeiling - maxHandle < room) {
        m_nHandleCeiling = kNoHandleLeft - room;
        maxHandle = 0;
        for (std::size_t i = 1; i < groups.size(); ++i) {
            if ((groups.code(i) == 5 || groups.code(i) == 105) && groups.code(i - 1) != 9) {
                const std::string_view text = groups.value(i);
                OdUInt64 value = 0;
                std::from_chars(text.data(), text.data() + text.size(), value, 16);
                if (value <= m_nHandleCeiling)
                    maxHandle = std::max(maxHandle, value);
            }
        }
    }
    // The file brings every object itself, under its own handles.
    m_pDb->beginAdopting(maxHandle + 1, objectCount);
}

namespace {

// The sections of a file in the order the format gives them; others
// (a preview image and the like) come after.
constexpr const char* kSectionOrder[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
constexpr int kOtherSection = static_cast<int>(std::size(kSectionOrder));

int sectionRank(std::string_view name)
{
    for (int rank = 0; rank < kOtherSection; ++rank) {
        if (name == kSectionOrder[rank])
            return rank;
    }
    return kOtherSection;
}

bool isKnownSection(std::string_view name)
{
    return sectionRank(name) < kOtherSection || name == "THUMBNAILIMAGE" || name == "ACDSDATA";
}

} // namespace

bool OdDbDxfReader::isSectionStart(std::size_t i, bool knownOnly) const
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    return i + 1 < groups.size() && groups.code(i) == 0 && groups.code(i + 1) == 2
           && equals(typeName(groups.value(i)), "SECTION")
           && (!knownOnly || isKnownSection(m_pSource->groups.value(i + 1)));
}

void OdDbDxfReader::joinSplitHeader()
{
    OdDbDxfGroups& groups = m_pSource->groups;
    const std::size_t n = groups.size();
    const auto nextGroup = [&](std::size_t i) {
        while (i < n && groups.code(i) == 999)
            ++i;
        return i;
    };
    const std::size_t start = nextGroup(0);
    if (!isSectionStart(start, false) || typeName(groups.value(start + 1)) != "HEADER")
        return;
    std::vector<bool> drop;
    std::size_t first = n;
    for (std::size_t i = start + 2; i < n; ++i) {
        if (groups.code(i) != 0)
            continue;
        const std::size_t next = nextGroup(i + 1);
        if (typeName(groups.value(i)) != "ENDSEC" || next >= n || groups.code(next) != 9)
            break;
        if (drop.empty())
            drop.resize(n, false);
        drop[i] = true;
        first = std::min(first, i);
    }
    if (drop.empty())
        return;
    warned(where(first) + ": the HEADER section goes on after this ENDSEC: the header variables that follow are read with it");
    groups.drop(drop);
}

void OdDbDxfReader::warned(const std::string& message)
{
    const OdString text = OdString::fromUtf8(message);
    if (!m_bRecover)
        m_pServices->warning(text + L" (" + m_fileName + L")");
    else if (m_pAuditInfo)
        m_pAuditInfo->printInfo(L"DXF file: " + text + L" (read on); nothing left out");
}

void OdDbDxfReader::dropDamagedGroups()
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    const std::size_t n = groups.size();
    std::vector<bool> drop(n, false);
    // The groups dropped for their values: the objects that held them
    // are written anew.
    std::vector<bool> valueDropped(n, false);
    bool any = false;
    bool inSection = false;
    const auto nextGroup = [&](std::size_t i) {
        while (i < n && groups.code(i) == 999)
            ++i;
        return i;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (!groups.holdsItsKind(i)) {
            damaged(where(i) + ": group " + std::to_string(groups.code(i)) + " \""
                    + std::string(groups.value(i).substr(0, 40)) + "\" is not a number: left out");
            drop[i] = valueDropped[i] = any = true;
            continue;
        }
        if (groups.code(i) != 0)
            continue;
        const std::string_view type = typeName(groups.value(i));
        const std::size_t next = nextGroup(i + 1);
        if (isSectionStart(i, false)) {
            inSection = true;
        } else if (type == "EOF" && inSection && next < n && groups.code(next) == 0 && !isSectionStart(next, false)
                   && typeName(groups.value(next)) != "EOF") {
            // Objects of the section (or its ENDSEC) follow: the EOF is
            // left out and the section read on.
            damaged(where(i) + ": an EOF inside a section", "left out; the section read on");
            drop[i] = any = true;
        } else if (type == "ENDSEC" && next < n && !isSectionStart(next, false)
                   && !(groups.code(next) == 0 && typeName(groups.value(next)) == "EOF")) {
            // An ENDSEC that is not followed by the next section or the
            // end of the file cuts a section in two.
            damaged(where(i) + ": an ENDSEC inside a section: left out");
            drop[i] = any = true;
        } else if (type == "ENDSEC") {
            inSection = false;
        }
    }
    if (!any)
        return;
    // A header variable whose every value was left out goes too: saved
    // without a value, it would make the file damaged again.
    for (std::size_t i = 0; i < n; ++i) {
        if (groups.code(i) != 9 || drop[i])
            continue;
        std::size_t end = i + 1;
        bool kept = false;
        while (end < n && groups.code(end) != 9 && groups.code(end) != 0) {
            kept = kept || !drop[end];
            ++end;
        }
        if (!kept && end > i + 1)
            drop[i] = true;
    }
    // Where values were dropped, by the index of the group kept before
    // each once the groups are dropped.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!drop[i])
            ++kept;
        else if (valueDropped[i] && kept > 0 && (m_repairedAt.empty() || m_repairedAt.back() != kept - 1))
            m_repairedAt.push_back(kept - 1);
    }
    m_pSource->groups.drop(drop);
}

void OdDbDxfReader::readSections()
{
    // Damage spotted group by group goes before the sections are told, so
    // every span taken later holds.
    if (m_bRecover && !m_pSource->groups.isBinaryFile())
        dropDamagedGroups();
    const OdDbDxfGroups& groups = m_pSource->groups;
    const std::size_t n = groups.size();
    struct Found
    {
        std::string name;
        std::size_t begin;      // the 0 SECTION group
        std::size_t end;        // its ENDSEC, or where it stops without one
        bool closed;
    };
    std::vector<Found> found;
    std::size_t i = 0;
    bool sawEof = false;
    while (i < n) {
        if (groups.code(i) == 999) {
            ++i;
            continue;
        }
        const std::string_view value = typeName(groups.value(i));
        if (groups.code(i) == 0 && equals(value, "EOF")) {
            sawEof = true;
            // What follows the end is not read; recovery says so.
            std::size_t next = i + 1;
            while (next < n && groups.code(next) == 999)
                ++next;
            if (m_bRecover && next < n)
                damaged(where(next) + ": groups after the EOF group", "left out");
            break;
        }
        if (!isSectionStart(i, false)) {
            std::string message;
            if (groups.code(i) != 0)
                message = "a 0 group was expected, not group " + std::to_string(groups.code(i));
            else if (!equals(value, "SECTION"))
                message = "SECTION was expected, not \"" + std::string(value.substr(0, 40)) + "\"";
            else
                message = "a section without a name";
            // Recovery reads on from the next section.
            std::size_t next = i + 1;
            while (next < n && !isSectionStart(next, false)
                   && !(groups.code(next) == 0 && equals(typeName(groups.value(next)), "EOF")))
                ++next;
            damaged(where(i) + ": " + message + (m_bRecover ? "; skipped up to " + where(next) : ""));
            i = next;
            continue;
        }
        const std::string name(typeName(groups.value(i + 1)));
        std::size_t end = i + 2;
        while (end < n && !(groups.code(end) == 0 && equals(typeName(groups.value(end)), "ENDSEC"))
               && !isSectionStart(end, true) && !(groups.code(end) == 0 && equals(typeName(groups.value(end)), "EOF")))
            ++end;
        const bool closed = end < n && equals(typeName(groups.value(end)), "ENDSEC");
        if (end >= n)
            damaged("the file ends inside the " + name + " section (no ENDSEC): it is cut short");
        else if (!closed)
            damaged(where(end) + ": the " + name + " section has no ENDSEC before this");
        found.push_back(Found{name, i, end, closed});
        i = closed ? end + 1 : end;
    }
    if (!sawEof && i >= n)
        damaged("the file ends before its EOF group: it is cut short");

    // Sections out of order are read in their order, so entities find the
    // tables they refer to; a second section of blocks, entities or objects
    // adds to the first. Nothing is lost, so only recovery tells of them.
    int lastRank = -1;
    std::vector<bool> seen(kOtherSection, false);
    std::vector<const Found*> order;
    for (const Found& section : found) {
        const int rank = sectionRank(section.name);
        if (rank < kOtherSection && seen[static_cast<std::size_t>(rank)]) {
            // A second header, class list or set of tables cannot join the
            // first.
            if (rank <= sectionRank("TABLES")) {
                damaged(where(section.begin) + ": a second " + section.name + " section: skipped");
                continue;
            }
            if (m_bRecover)
                damaged(where(section.begin) + ": a second " + section.name + " section: read as well");
        } else if (rank < lastRank && m_bRecover) {
            damaged(where(section.begin) + ": the " + section.name + " section comes after the "
                    + kSectionOrder[lastRank] + " section: read in its place");
        }
        if (rank < kOtherSection) {
            seen[static_cast<std::size_t>(rank)] = true;
            lastRank = std::max(lastRank, rank);
        }
        order.push_back(&section);
    }
    std::stable_sort(order.begin(), order.end(), [](const Found* a, const Found* b) {
        return sectionRank(a->name) < sectionRank(b->name);
    });
    for (const Found* section : order)
        readSection(section->name, section->begin, section->end, section->closed);
}

void OdDbDxfReader::readSection(const std::string& name, std::size_t begin, std::size_t end, bool closed)
{
    const Span span{static_cast<std::uint32_t>(begin + 2), static_cast<std::uint32_t>(end)};
    if (name == "HEADER") {
        readHeader(span);
    } else if (name == "CLASSES") {
        m_pSource->classes = span;
        m_pSource->hasClasses = true;
    } else if (name == "TABLES") {
        readTables(span);
    } else if (name == "BLOCKS") {
        ensureBasics();
        readBlocks(span);
    } else if (name == "ENTITIES") {
        ensureBasics();
        readEntities(span);
    } else if (name == "OBJECTS") {
        m_pSource->hasObjects = true;
        readObjects(span);
    } else if (closed) {
        m_pSource->otherSections.push_back(Span{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end + 1)});
    }
}

void OdDbDxfReader::readHeader(Span span)
{
    m_pSource->header = span;
    const OdDbDxfGroups& groups = m_pSource->groups;
    OdDbDatabase& db = *m_pDb;
    for (std::size_t i = span.begin; i < span.end;) {
        if (groups.code(i) != 9) {
            ++i;
            continue;
        }
        const std::string_view name = m_pSource->groups.value(i);
        std::size_t valueEnd = i + 1;
        while (valueEnd < span.end && groups.code(valueEnd) != 9)
            ++valueEnd;
        const std::size_t first = i + 1;
        i = valueEnd;
        if (first >= valueEnd || name.size() < 2 || name[0] != '$')
            continue;
        if (name == "$ACADVER") {
            m_pSource->version = OdDbDxfGroupFiler::toString(m_pSource->groups, first);
            continue;
        }
        if (name == "$HANDSEED") {
            const std::string_view text = m_pSource->groups.value(first);
            std::from_chars(text.data(), text.data() + text.size(), m_nHandSeed, 16);
            continue;
        }
        if (name == "$DWGCODEPAGE") {
            // Files name it; the kit keeps its number.
            const OdCodePageId id = namedCodePage(m_pSource->groups.value(first));
            const int row = OdDbHeader::find(L"DWGCODEPAGE");
            if (id != CP_UNDEFINED && row >= 0) {
                OdResBufPtr pValue = OdResBuf::newRb(OdDbHeader::kVariables[row].code);
                pValue->setInt16(static_cast<OdInt16>(id));
                db.m_header[static_cast<std::size_t>(row)] = pValue;
            }
            continue;
        }
        if (name == "$LASTSAVEDBY") {
            db.m_summary.lastSavedBy = OdDbDxfGroupFiler::toString(m_pSource->groups, first);
            continue;
        }
        const int row = OdDbHeader::find(OdString::fromUtf8(std::string(name.substr(1))));
        // A value the kit keeps in another kind stays as read.
        if (row < 0 || !OdDbDxfGroups::holdsHeaderKind(OdDbHeader::kVariables[row].code, groups.code(first)))
            continue;
        try {
            db.m_header[static_cast<std::size_t>(row)] =
                headerValue(OdDbHeader::kVariables[row], first, valueEnd);
        } catch (const OdError& error) {
            damaged(where(first) + ": header variable " + std::string(name) + ": "
                    + error.context().toUtf8());
        }
    }
}

OdResBufPtr OdDbDxfReader::headerValue(const OdDbHeader::Variable& variable, std::size_t first,
                                       std::size_t end) const
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    OdResBufPtr pValue = OdResBuf::newRb(variable.code);
    switch (variable.code) {
    case OdDbHeader::kInt16:
        pValue->setInt16(static_cast<OdInt16>(OdDbDxfGroupFiler::toInt(m_pSource->groups, first)));
        break;
    case OdDbHeader::kInt32:
        pValue->setInt32(static_cast<OdInt32>(OdDbDxfGroupFiler::toInt(m_pSource->groups, first)));
        break;
    case OdDbHeader::kReal:
        pValue->setDouble(OdDbDxfGroupFiler::toDouble(m_pSource->groups, first));
        break;
    case OdDbHeader::kText:
        pValue->setString(OdDbDxfGroupFiler::toString(m_pSource->groups, first));
        break;
    default: {
        double xyz[3] = {0.0, 0.0, 0.0};
        for (std::size_t k = first; k < end; ++k) {
            const int axis = groups.code(k) / 10 - 1;
            if (axis >= 0 && axis < 3)
                xyz[axis] = OdDbDxfGroupFiler::toDouble(m_pSource->groups, k);
        }
        if (variable.code == OdDbHeader::kPoint2d)
            pValue->setPoint2d(OdGePoint2d(xyz[0], xyz[1]));
        else
            pValue->setPoint3d(OdGePoint3d(xyz[0], xyz[1], xyz[2]));
        break;
    }
    }
    return pValue;
}

void OdDbDxfReader::place(OdDbObject* pObject, OdUInt64 handle)
{
    m_pDb->adoptObject(pObject, handle);
}

void OdDbDxfReader::unplace(OdDbObject* pObject)
{
    m_pDb->releaseAdopted(pObject);
}

OdRxClass* OdDbDxfReader::classFor(std::string_view name, Span span)
{
    static const std::unordered_map<std::string_view, OdRxClass* (*)()> classes = {
        {"LINE", &OdDbLine::desc},
        {"XLINE", &OdDbXline::desc},
        {"RAY", &OdDbRay::desc},
        {"CIRCLE", &OdDbCircle::desc},
        {"ARC", &OdDbArc::desc},
        {"POINT", &OdDbPoint::desc},
        {"TEXT", &OdDbText::desc},
        {"ATTRIB", &OdDbAttribute::desc},
        {"ATTDEF", &OdDbAttributeDefinition::desc},
        {"LWPOLYLINE", &OdDbPolyline::desc},
        {"ELLIPSE", &OdDbEllipse::desc},
        {"SPLINE", &OdDbSpline::desc},
        {"MTEXT", &OdDbMText::desc},
        {"INSERT", &OdDbBlockReference::desc},
        {"VIEWPORT", &OdDbViewport::desc},
        {"SOLID", &OdDbSolid::desc},
        {"3DFACE", &OdDbFace::desc},
        {"SEQEND", &OdDbSequenceEnd::desc},
        {"HATCH", &OdDbHatch::desc},
        {"DIMENSION", &OdDbDimension::desc},
        {"LEADER", &OdDbLeader::desc},
        {"LAYER", &OdDbLayerTableRecord::desc},
        {"LTYPE", &OdDbLinetypeTableRecord::desc},
        {"STYLE", &OdDbTextStyleTableRecord::desc},
        {"VIEW", &OdDbViewTableRecord::desc},
        {"VPORT", &OdDbViewportTableRecord::desc},
        {"UCS", &OdDbUCSTableRecord::desc},
        {"APPID", &OdDbRegAppTableRecord::desc},
        {"DIMSTYLE", &OdDbDimStyleTableRecord::desc},
        {"BLOCK_RECORD", &OdDbBlockTableRecord::desc},
        {"LAYOUT", &OdDbLayout::desc},
        {"DICTIONARY", &OdDbDictionary::desc},
        {"IMAGEDEF", &OdDbRasterImageDef::desc},
        {"PDFDEFINITION", &OdDbPdfDefinition::desc},
        {"DGNDEFINITION", &OdDbDgnDefinition::desc},
        {"GROUP", &OdDbGroup::desc},
    };
    if (name == "POLYLINE" || name == "VERTEX") {
        const OdInt64 flags = intIn(span, 70);
        if (name == "POLYLINE") {
            if (flags & 8)
                return OdDb3dPolyline::desc();
            if (flags & 16)
                return OdDbPolygonMesh::desc();
            if (flags & 64)
                return OdDbPolyFaceMesh::desc();
            return OdDb2dPolyline::desc();
        }
        if ((flags & 128) && !(flags & 64))
            return OdDbFaceRecord::desc();
        if ((flags & 128) && (flags & 64))
            return OdDbPolyFaceMeshVertex::desc();
        if (flags & 64)
            return OdDbPolygonMeshVertex::desc();
        if (flags & 32)
            return OdDb3dPolylineVertex::desc();
        return OdDb2dVertex::desc();
    }
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second();
}

OdDbDxfReader::Frame OdDbDxfReader::frameOf(Span span) const
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    Frame frame{span.end, span.end, span.end};
    const std::size_t handleEnd = std::min<std::size_t>(span.end, span.begin + 8);
    for (std::size_t i = span.begin + 1; i < span.end; ++i) {
        const int code = groups.code(i);
        if ((code == 5 || code == 105) && i < handleEnd && frame.handleAt == span.end)
            frame.handleAt = i;
        else if (code == 330 && frame.ownerAt == span.end && frame.markerAt == span.end)
            frame.ownerAt = i;
        else if (code == 100 && frame.markerAt == span.end)
            frame.markerAt = i;
        if (frame.markerAt != span.end && (frame.handleAt != span.end || i + 1 >= handleEnd))
            break;
    }
    return frame;
}

OdDbObject* OdDbDxfReader::readObject(Span span, Section section, OdRxClass* pClass)
{
    const std::string_view written = m_pSource->groups.value(span.begin);
    const std::string_view name = typeName(written);
    const Frame frame = frameOf(span);
    const std::size_t handleAt = frame.handleAt;
    const OdUInt64 fileHandle = handleAt < span.end ? handleIn(handleAt) : 0;
    OdUInt64 handle = fileHandle;
    // A type written with blanks is written anew, as the type it names;
    // so is an object moved to where it belongs.
    bool repaired = (!m_repairedAt.empty() && repairedWithin(span)) || name.size() != written.size() || m_bMoving;
    if (handle == 0 || handle > m_nHandleCeiling || m_pDb->holdsObject(OdDbHandle(handle))) {
        if (handle > m_nHandleCeiling)
            damaged(where(handleAt) + ": handle " + OdDbHandle(handle).ascii().toUtf8()
                    + " leaves no handle free above it for new objects" + (m_bRecover ? "; given a new one" : ""));
        else if (handle != 0)
            damaged(where(span.begin) + ": handle " + OdDbHandle(handle).ascii().toUtf8() + " is used twice");
        else if (handleAt < span.end)
            damaged(where(handleAt) + ": \"" + std::string(m_pSource->groups.value(handleAt).substr(0, 40))
                    + "\" is no handle");
        // Objects without a handle (files of old versions) take one
        // silently; a handle replaced is written anew.
        repaired = repaired || handleAt < span.end;
        try {
            handle = OdUInt64(m_pDb->newObjectId().getHandle());
        } catch (const OdError& error) {
            damaged(where(span.begin) + ": " + std::string(name) + " left out: " + error.context().toUtf8());
            return nullptr;
        }
    }
    if (!pClass)
        pClass = classFor(name, span);

    OdDbObjectPtr pObject = readModelled(span, pClass, handle, name);
    if (pObject.isNull())
        pObject = keepAsRead(span, section, handle, name);
    // The owner of objects the kit did not read itself.
    if (pObject->m_ownerId.isNull()) {
        const std::size_t at = frame.ownerAt;
        if (at < span.end) {
            const std::string_view text = m_pSource->groups.value(at);
            OdUInt64 owner = 0;
            std::from_chars(text.data(), text.data() + text.size(), owner, 16);
            if (owner)
                pObject->m_ownerId = OdDbObjectId(OdDbHandle(owner), m_pDb.get());
        }
    }
    pObject->m_nDxfBegin = span.begin;
    pObject->m_nDxfEnd = span.end;
    pObject->m_bDxfFromModel = handle != fileHandle || frame.markerAt == span.end;
    if (repaired)
        m_repaired.push_back(handle);
    return pObject.get();
}

bool OdDbDxfReader::repairedWithin(Span span) const
{
    const auto at = std::lower_bound(m_repairedAt.begin(), m_repairedAt.end(), std::size_t(span.begin));
    return at != m_repairedAt.end() && *at < span.end;
}

OdDbObjectPtr OdDbDxfReader::readModelled(Span span, OdRxClass* pClass, OdUInt64 handle,
                                          std::string_view name)
{
    OdDbObjectPtr pObject;
    if (pClass == OdDbDictionary::desc()) {
        // Its entries are linked once every object is read.
        pObject = OdRxObjectImpl<OdDbDictionary>::createObject();
        place(pObject.get(), handle);
        m_dictionaries.push_back(pObject->objectId());
        return pObject;
    }
    if (!pClass)
        return pObject;
    pObject = OdDbObject::cast(pClass->create().get());
    if (pObject.isNull())
        return pObject;
    place(pObject.get(), handle);
    Span groups = ownGroups(span, pClass);
    // The object would take a type written with blanks for another one's:
    // the type is known already.
    if (groups.begin == span.begin && name.size() != m_pSource->groups.value(span.begin).size())
        ++groups.begin;
    try {
        OdDbDxfGroupFiler filer(m_pDb.get(), m_pSource->groups, groups.begin, groups.end);
        pObject->dxfIn(&filer);
        if (filer.leftUnread()) {
            // An object without markers with groups no subclass reads: read
            // afresh, its last subclass keeps them.
            unplace(pObject.get());
            pObject = OdDbObject::cast(pClass->create().get());
            place(pObject.get(), handle);
            OdDbDxfGroupFiler again(m_pDb.get(), m_pSource->groups, groups.begin, groups.end);
            again.keepUnknownGroupsAt(filer.subclassCount());
            pObject->dxfIn(&again);
        }
        // Files put a record's name among its class's own groups,
        // after the record's marker, where the record does not
        // look for it.
        auto* pRecord = pClass->isDerivedFrom(OdDbSymbolTableRecord::desc())
                            ? static_cast<OdDbSymbolTableRecord*>(pObject.get())
                            : nullptr;
        if (pRecord && pRecord->getName().isEmpty()) {
            const std::size_t at = findCode(span, 2, false);
            if (at < span.end)
                pRecord->setName(OdDbDxfGroupFiler::toString(m_pSource->groups, at));
        }
    } catch (const OdError& error) {
        unplace(pObject.get());
        pObject.release();
        if (error.code() == eInvalidDrawing)
            damaged(error.context().toUtf8());
        else if (m_bRecover)
            damaged(where(span.begin) + ": " + std::string(name) + " kept as read: " + error.context().toUtf8());
    }
    return pObject;
}

OdDbDxfReader::Span OdDbDxfReader::ownGroups(Span span, OdRxClass* pClass) const
{
    Span groups = span;
    if (pClass != OdDbLayout::desc())
        return groups;
    // The layout reads its print settings and its own groups, from the
    // first of their markers on.
    std::size_t at = span.end;
    for (std::size_t k = span.begin; k < span.end; ++k) {
        if (m_pSource->groups.code(k) == 100
            && (m_pSource->groups.value(k) == "AcDbPlotSettings"
                || m_pSource->groups.value(k) == "AcDbLayout")) {
            at = k;
            break;
        }
    }
    groups.begin = static_cast<std::uint32_t>(at);
    return groups;
}

OdDbObjectPtr OdDbDxfReader::keepAsRead(Span span, Section section, OdUInt64 handle,
                                        std::string_view name)
{
    std::vector<std::pair<int, std::string>> kept;
    kept.reserve(span.end - span.begin);
    // Kept text is UTF-8 whatever the file's code page, as the kit's other
    // filers take it; the writer puts it into the page of the file written.
    const OdDbDxfGroups& groups = m_pSource->groups;
    const std::size_t handleAt = handleGroupIn(span);
    // Common groups another program put outside the AcDbEntity part are
    // kept where DXF puts them, as the kit's own entities read them.
    const std::vector<std::uint32_t> order = OdDbDxfGroupFiler::entityOrder(groups, span.begin, span.end);
    for (std::size_t position = 1; position < span.end - span.begin; ++position) {
        const std::size_t k = order.empty() ? span.begin + position : order[position];
        const int code = groups.code(k);
        // A handle replaced (used twice, or none) is kept as given.
        if (k == handleAt && handleIn(k) != handle)
            kept.emplace_back(code, OdDbHandle(handle).ascii().toUtf8());
        else if (OdDbDxfGroups::kindOf(code) == OdDbDxfGroups::kString)
            kept.emplace_back(code, OdCharMapper::transcode(groups.value(k), groups.codePage(), CP_UTF_8));
        else
            kept.emplace_back(code, groups.text(k));
    }
    auto keep = [&](auto pProxy) {
        place(pProxy.get(), handle);
        pProxy->setOriginal(OdString::fromUtf8(std::string(name)), std::move(kept));
        OdDbObjectPtr pObject;
        pObject = pProxy;
        return pObject;
    };
    if (section == Section::kEntities || section == Section::kBlocks)
        return keep(OdRxObjectImpl<OdDbProxyEntity>::createObject());
    return keep(OdRxObjectImpl<OdDbProxyObject>::createObject());
}

template <typename ReadOne>
void OdDbDxfReader::forEachObject(Span section, const char* sectionName, ReadOne readOne)
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    for (std::size_t i = section.begin; i < section.end;) {
        if (groups.code(i) != 0) {
            damaged(where(i) + ": a 0 group was expected in the " + sectionName + " section");
            i = objectEnd(i, section.end);
            continue;
        }
        const std::size_t end = objectEnd(i, section.end);
        const std::string_view type = typeName(groups.value(i));
        if (isStrayMarker(type, sectionName)) {
            damaged(where(i) + ": " + (type.empty() ? std::string("a 0 group without a type") : "a stray " + std::string(type))
                        + " inside the " + sectionName + " section",
                    "left out");
            i = end;
            continue;
        }
        readOne(Span{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end)});
        i = end;
    }
}

void OdDbDxfReader::readTables(Span span)
{
    OdDbSymbolTablePtr pTable;
    forEachObject(span, "TABLES", [&](Span object) {
        const std::string_view name = typeName(m_pSource->groups.value(object.begin));
        if (name == "TABLE") {
            const std::size_t at = findCode(object, 2, true);
            const int slot = at < object.end ? tableSlot(m_pSource->groups.value(at)) : -1;
            if (slot < 0) {
                damaged(where(object.begin) + ": a table of an unknown kind");
                pTable.release();
            } else {
                OdDbObject* pObject = readObject(object, Section::kTables, kTables[slot].desc());
                pTable = OdDbSymbolTable::cast(pObject);
                if (!pTable.isNull() && m_pDb->m_tableIds[slot].isNull())
                    m_pDb->m_tableIds[slot] = pObject->objectId();
            }
        } else if (name == "ENDTAB") {
            pTable.release();
        } else if (isEntity(object)) {
            // Saved in the table, it would be taken for a record; the
            // model space is where an entity without a block belongs.
            const bool modelled = classFor(name, object) != nullptr;
            damaged(where(object.begin) + ": a " + std::string(name) + " entity inside the TABLES section",
                    modelled ? "moved to the model space" : "left out");
            if (modelled)
                m_strayEntities.push_back(object);
        } else {
            OdDbObject* pRecord = readObject(object, Section::kTables);
            if (!pTable.isNull() && pRecord) {
                pTable->m_records.push_back(pRecord->objectId());
                if (pRecord->m_ownerId.isNull())
                    pRecord->m_ownerId = pTable->objectId();
            }
        }
    });
}

bool OdDbDxfReader::isEntity(Span span)
{
    const std::string_view name = typeName(m_pSource->groups.value(span.begin));
    if (OdRxClass* pClass = classFor(name, span))
        return pClass->isDerivedFrom(OdDbEntity::desc());
    for (std::size_t k = span.begin + 1; k < span.end; ++k) {
        if (m_pSource->groups.code(k) == 100 && typeName(m_pSource->groups.value(k)) == "AcDbEntity")
            return true;
    }
    return false;
}

void OdDbDxfReader::readBlocks(Span span)
{
    OdDbObjectId blockId;
    Span begin;
    forEachObject(span, "BLOCKS", [&](Span object) {
        const std::string_view name = typeName(m_pSource->groups.value(object.begin));
        if (name.size() != m_pSource->groups.value(object.begin).size() && (name == "BLOCK" || name == "ENDBLK"))
            m_repairedBlocks.push_back(name == "BLOCK" ? object.begin : begin.begin);
        if (name == "BLOCK") {
            begin = object;
            blockId = blockRecordOf(object);
            if (blockId.isNull())
                damaged(where(object.begin) + ": a block without a block record");
        } else if (name == "ENDBLK") {
            if (!blockId.isNull())
                keepBlockGroups(blockId, begin, object);
            blockId = OdDbObjectId();
            m_sequenceOwner = OdDbObjectId();
        } else if (!blockId.isNull()) {
            readEntity(object, blockId, blockId);
        } else {
            damaged(where(object.begin) + ": " + std::string(name) + " outside a block");
        }
    });
}

void OdDbDxfReader::keepBlockGroups(const OdDbObjectId& blockId, Span begin, Span end)
{
    const OdUInt64 recordHandle = OdUInt64(blockId.getHandle());
    const auto handleOf = [this](Span span) -> OdUInt64 {
        const std::size_t at = handleGroupIn(span);
        return at < span.end ? handleIn(at) : 0;
    };
    const OdUInt64 beginHandle = handleOf(begin);
    const OdUInt64 endHandle = handleOf(end);
    if (beginHandle && endHandle && !m_pDb->holdsObject(OdDbHandle(beginHandle))
        && !m_pDb->holdsObject(OdDbHandle(endHandle)))
        m_pDb->m_blockGroupHandles[recordHandle] = {beginHandle, endHandle};
    // A block whose BLOCK groups are kept as read still takes its base
    // point from them: references place the block by it.
    const bool bKeptAsRead = findCode(begin, 100, false) < begin.end && beginHandle && endHandle;
    if (bKeptAsRead)
        m_pSource->blockEnds[recordHandle] = {begin, end};
    // Files without block records (R12 and older) describe the block in
    // its BLOCK groups only; they are written anew, from the record.
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject().get());
    OdDbDxfGroupFiler filer(m_pDb.get(), m_pSource->groups, begin.begin, begin.end);
    for (int code = filer.nextItem(); code != OdDbDxfFiler::kEndOfData; code = filer.nextItem()) {
        try {
            if (code == 10)
                pBlock->m_origin = filer.rdPoint3d();
            else if (code == 70 && !bKeptAsRead)
                pBlock->m_nFlags = filer.rdInt16();
            else if (code == 1 && !bKeptAsRead)
                pBlock->m_pathName = filer.rdString();
        } catch (const OdError& error) {
            damaged(error.context().toUtf8());
        }
    }
}

OdDbObjectId OdDbDxfReader::blockRecordOf(Span block)
{
    const std::size_t ownerAt = findCode(block, 330, true);
    if (ownerAt < block.end) {
        OdDbDxfGroupFiler filer(m_pDb.get(), m_pSource->groups, ownerAt, block.end);
        filer.nextItem();
        // An owner that is no handle leaves the name to tell the record.
        OdDbObjectId owner;
        try {
            owner = filer.rdObjectId();
        } catch (const OdError& error) {
            damaged(error.context().toUtf8());
            m_repairedBlocks.push_back(block.begin);
        }
        if (!OdDbBlockTableRecord::cast(owner.openObject().get()).isNull())
            return owner;
    }
    const std::size_t nameAt = findCode(block, 2, false);
    OdString blockName =
        nameAt < block.end ? OdDbDxfGroupFiler::toString(m_pSource->groups, nameAt) : OdString();
    // Files of R12 and older name the model and the sheet with a dollar.
    if (blockName.iCompare(L"$Model_Space") == 0)
        blockName = L"*Model_Space";
    else if (blockName.iCompare(L"$Paper_Space") == 0)
        blockName = L"*Paper_Space";
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get());
    if (pBlocks.isNull() || blockName.isEmpty())
        return OdDbObjectId();
    OdDbObjectId blockId = pBlocks->getAt(blockName);
    if (blockId.isNull()) {
        // Files of old versions have no block records.
        OdDbBlockTableRecordPtr pRecord = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
        pRecord->setName(blockName);
        blockId = pBlocks->add(pRecord.get());
    }
    return blockId;
}

void OdDbDxfReader::readEntities(Span span)
{
    const OdDbObjectId modelId = m_pDb->getModelSpaceId();
    const OdDbObjectId paperId = m_pDb->getPaperSpaceId();
    // Most of a file's objects are the model's entities: their list is
    // made once, not grown entity by entity. Room reserved and not used
    // costs no memory until it is touched.
    if (const OdDbBlockTableRecordPtr pModel = OdDbBlockTableRecord::cast(modelId.openObject().get());
        !pModel.isNull())
        pModel->m_entities.reserve(pModel->m_entities.size() + m_pSource->groups.zeroGroups());
    forEachObject(span, "ENTITIES", [&](Span object) { readEntity(object, modelId, paperId); });
}

std::size_t OdDbDxfReader::scanEntity(Span span)
{
    // An entity may name a linetype or text style no table of the file
    // defines (files with no TABLES section, say): the drawing gets the
    // record, as it gets a layer, rather than losing the entity.
    static const struct
    {
        int code;
        OdDbObjectId (OdDbDatabase::*tableId)() const;
        OdRxClass* (*desc)();
    } kNamed[] = {
        {6, &OdDbDatabase::getLinetypeTableId, &OdDbLinetypeTableRecord::desc},
        {7, &OdDbDatabase::getTextStyleTableId, &OdDbTextStyleTableRecord::desc},
    };
    const OdDbDxfGroups& groups = m_pSource->groups;
    std::size_t paperAt = span.end;
    for (std::size_t k = span.begin + 1; k < span.end; ++k) {
        const int code = groups.code(k);
        if (code == 67) {
            if (paperAt == span.end)
                paperAt = k;
            continue;
        }
        if (code != 6 && code != 7)
            continue;
        const auto& named = kNamed[code - 6];
        // A name is looked up once, as the file spells it.
        auto& known = m_knownNames[code - 6];
        if (!known.insert(groups.value(k)).second)
            continue;
        const OdString recordName = OdDbDxfGroupFiler::toString(groups, k);
        const OdDbSymbolTablePtr pTable =
            OdDbSymbolTable::cast(((*m_pDb).*named.tableId)().openObject().get());
        if (recordName.isEmpty() || pTable.isNull() || !pTable->getAt(recordName).isNull())
            continue;
        const OdDbSymbolTableRecordPtr pRecord =
            OdDbSymbolTableRecord::cast(named.desc()->create().get());
        pRecord->setName(recordName);
        pTable->add(pRecord.get());
    }
    return paperAt;
}

OdDbBlockTableRecord* OdDbDxfReader::blockOf(const OdDbObjectId& blockId)
{
    if (blockId != m_lastBlockId) {
        m_lastBlockId = blockId;
        m_pLastBlock = OdDbBlockTableRecord::cast(blockId.openObject().get()).get();
        if (!m_pLastBlock)
            m_lastBlockId = OdDbObjectId();
    }
    return m_pLastBlock;
}

void OdDbDxfReader::readEntity(Span span, const OdDbObjectId& modelId, const OdDbObjectId& paperId)
{
    const std::size_t paperAt = scanEntity(span);
    OdDbObjectId blockId = modelId;
    if (paperAt < span.end && paperId != modelId) {
        try {
            if (OdDbDxfGroupFiler::toInt(m_pSource->groups, paperAt) == 1 && !paperId.isNull())
                blockId = paperId;
        } catch (const OdError& error) {
            damaged(error.context().toUtf8());
        }
    }
    const std::string_view name = typeName(m_pSource->groups.value(span.begin));
    const bool follower = name == "VERTEX" || name == "ATTRIB" || name == "SEQEND";
    if (follower && !m_sequenceOwner.isNull()) {
        readFollower(span, name == "SEQEND");
        return;
    }
    m_sequenceOwner = OdDbObjectId();
    const std::size_t damages = m_nDamages;
    OdDbObject* pObject = readObject(span, Section::kEntities);
    if (!pObject)
        return;
    const OdDbObjectId id = pObject->objectId();
    OdDbBlockTableRecord* pBlock = blockOf(blockId);
    if (pBlock) {
        pBlock->m_entities.push_back(id);
        pObject->m_ownerId = blockId;
    }
    if (name == "POLYLINE" || (name == "INSERT" && intIn(span, 66) != 0))
        m_sequenceOwner = id;
    else if (pBlock && m_nDamages == damages && mayWait(pObject))
        m_pDb->deferObject(pObject, m_pSource);
}

bool OdDbDxfReader::mayWait(const OdDbObject* pObject) const
{
    static OdRxClass* const kPlain[] = {
        OdDbLine::desc(),     OdDbCircle::desc(),   OdDbArc::desc(),  OdDbPoint::desc(),
        OdDbText::desc(),     OdDbPolyline::desc(), OdDbEllipse::desc(), OdDbSpline::desc(),
        OdDbMText::desc(),    OdDbSolid::desc(),    OdDbFace::desc(), OdDbBlockReference::desc(),
    };
    const OdRxClass* pClass = pObject->isA();
    if (std::find(std::begin(kPlain), std::end(kPlain), pClass) == std::end(kPlain))
        return false;
    const OdUInt64 handle = OdUInt64(pObject->objectId().getHandle());
    return !pObject->m_bDxfFromModel && !pObject->m_pRare && !pObject->isErased() && pObject->numRefs() == 1
           && (m_repaired.empty() || m_repaired.back() != handle);
}

OdDbObject* OdDbDxfReader::build(OdDbDatabase* pDb, OdUInt64 handle, const OdDbPendingObjects::Object& pending,
                                 const OdDbDxfSource& source)
{
    // A reader of its own, over the drawing as it stands: in recover mode
    // with no report, so a fault keeps the groups as read rather than
    // throwing from a mere open.
    OdDbDxfReader reader(pDb->appServices(), pDb->m_fileName, true, nullptr);
    reader.m_pDb = pDb;
    // The database holds the source; the reader only looks.
    reader.m_pSource = std::shared_ptr<OdDbDxfSource>(std::shared_ptr<OdDbDxfSource>(),
                                                      const_cast<OdDbDxfSource*>(&source));
    const Span span{pending.begin, pending.end};
    const std::string_view name = typeName(source.groups.value(span.begin));
    OdDbObjectPtr pObject = reader.readModelled(span, pending.pClass, handle, name);
    if (pObject.isNull())
        pObject = reader.keepAsRead(span, Section::kEntities, handle, name);
    pObject->m_ownerId = OdDbObjectId(OdDbHandle(pending.ownerHandle), pDb);
    pObject->m_nDxfBegin = span.begin;
    pObject->m_nDxfEnd = span.end;
    pObject->m_bModified = false;
    return pObject.get();
}

void OdDbDxfReader::readFollower(Span span, bool sequenceEnd)
{
    OdDbObject* pObject = readObject(span, Section::kEntities);
    if (!pObject)
        return;
    const OdDbObjectId id = pObject->objectId();
    pObject->m_ownerId = m_sequenceOwner;
    m_pSource->followers[OdUInt64(m_sequenceOwner.getHandle())].push_back(OdUInt64(id.getHandle()));
    const OdDbObjectPtr pOwner = m_sequenceOwner.openObject();
    if (OdDbOwnedEntities* pOwned = pOwner.isNull() ? nullptr : pOwner->ownedEntities()) {
        if (sequenceEnd)
            pOwned->m_sequenceEndId = id;
        else
            pOwned->m_ids.push_back(id);
    }
    if (sequenceEnd)
        m_sequenceOwner = OdDbObjectId();
}

void OdDbDxfReader::readObjects(Span span)
{
    forEachObject(span, "OBJECTS", [&](Span object) {
        OdDbObject* pObject = readObject(object, Section::kObjects);
        if (!pObject)
            return;
        const OdDbObjectId id = pObject->objectId();
        m_pSource->objectOrder.push_back(OdUInt64(id.getHandle()));
        // The first object is the root dictionary of the named objects.
        if (m_pDb->m_namedObjectsDictionaryId.isNull() && pObject->isKindOf(OdDbDictionary::desc()))
            m_pDb->m_namedObjectsDictionaryId = id;
    });
}

void OdDbDxfReader::ensureBasics()
{
    static_assert(std::size(kTables) == OdDbDatabase::kTableCount, "a row per table slot");
    OdDbDatabase& db = *m_pDb;
    for (int slot = 0; slot < OdDbDatabase::kTableCount; ++slot) {
        if (!db.m_tableIds[slot].isNull())
            continue;
        const OdDbObjectPtr pTable = OdDbObject::cast(kTables[slot].desc()->create().get());
        db.m_tableIds[slot] = db.addOdDbObject(pTable.get());
    }
    // The named-objects dictionary comes with the OBJECTS section, last;
    // finish() makes one when the file has none.
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(db.getBlockTableId().openObject().get());
    for (const OdChar* name : {L"*Model_Space", L"*Paper_Space"}) {
        if (pBlocks->getAt(name).isNull()) {
            OdDbBlockTableRecordPtr pRecord = OdRxObjectImpl<OdDbBlockTableRecord>::createObject();
            pRecord->setName(name);
            pBlocks->add(pRecord.get());
        }
    }
    // Every drawing of the versions the kit writes has these linetypes.
    const OdDbSymbolTablePtr pLinetypes =
        OdDbSymbolTable::cast(db.getLinetypeTableId().openObject().get());
    for (const OdChar* name : {L"ByBlock", L"ByLayer", L"Continuous"}) {
        if (pLinetypes->getAt(name).isNull()) {
            OdDbLinetypeTableRecordPtr pLinetype =
                OdRxObjectImpl<OdDbLinetypeTableRecord>::createObject();
            pLinetype->setName(name);
            pLinetypes->add(pLinetype.get());
        }
    }
    const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(db.getLayerTableId().openObject().get());
    if (pLayers->getAt(L"0").isNull()) {
        OdDbLayerTableRecordPtr pLayer = OdRxObjectImpl<OdDbLayerTableRecord>::createObject();
        pLayer->setName(L"0");
        pLayers->add(pLayer.get());
    }
}

void OdDbDxfReader::linkDictionaries()
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    for (const OdDbObjectId& id : m_dictionaries) {
        const OdDbDictionaryPtr pDictionary = OdDbDictionary::cast(id.openObject().get());
        if (pDictionary.isNull())
            continue;
        const Span span{pDictionary->m_nDxfBegin, pDictionary->m_nDxfEnd};
        OdString key;
        bool haveKey = false;
        for (std::size_t k = span.begin + 1; k < span.end; ++k) {
            if (groups.code(k) == 3) {
                key = OdDbDxfGroupFiler::toString(m_pSource->groups, k);
                haveKey = true;
            } else if ((groups.code(k) == 350 || groups.code(k) == 360) && haveKey) {
                OdDbDxfGroupFiler filer(m_pDb.get(), m_pSource->groups, k, k + 1);
                filer.nextItem();
                try {
                    const OdDbObjectId entry = filer.rdObjectId();
                    if (!entry.isNull())
                        pDictionary->m_entries.push_back(OdDbDictionary::Entry{key, entry});
                } catch (const OdError& error) {
                    damaged(error.context().toUtf8());
                }
                haveKey = false;
            }
        }
    }
}

void OdDbDxfReader::addLayouts()
{
    // Files of R12 and older have no OBJECTS section, and some writers leave
    // the layouts out of theirs: without a layout for its space, a drawing
    // opens showing nothing. The versions the kit writes need the group
    // dictionary (made only where the file has no objects at all, so that
    // other files are written back as read) and a layout for the model and
    // for the sheet, tied both ways to their block records. Whatever this
    // changes is written anew on save.
    OdDbDatabase& db = *m_pDb;
    const auto repaired = [&](const OdDbObjectId& id) {
        if (!id.isNull())
            m_repaired.push_back(OdUInt64(id.getHandle()));
    };
    if (!m_pSource->hasObjects)
        db.getGroupDictionaryId(true);
    const auto layoutOf = [](const OdDbObjectId& layoutId) {
        return OdDbLayout::cast(layoutId.openObject().get());
    };
    const struct
    {
        const OdChar* layoutName;
        OdDbObjectId blockId;
    } spaces[] = {{L"Model", db.getModelSpaceId()}, {L"Layout1", db.getPaperSpaceId()}};
    for (const auto& space : spaces) {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(space.blockId.openObject().get());
        if (pBlock.isNull())
            continue;
        const OdDbLayoutPtr pLinked = layoutOf(pBlock->m_layoutId);
        if (!pLinked.isNull() && pLinked->getBlockTableRecordId() == space.blockId)
            continue;
        // A layout that names the block whose record does not name it back.
        OdDbObjectId found;
        const OdDbDictionaryPtr pLayouts =
            OdDbDictionary::cast(db.getLayoutDictionaryId(false).openObject().get());
        if (!pLayouts.isNull()) {
            for (const auto& entry : pLayouts->m_entries) {
                const OdDbLayoutPtr pLayout = layoutOf(entry.id);
                if (!pLayout.isNull() && pLayout->getBlockTableRecordId() == space.blockId)
                    found = entry.id;
            }
        }
        if (!found.isNull()) {
            pBlock->m_layoutId = found;
            repaired(space.blockId);
            continue;
        }
        // The usual name, or the first free one after it for a sheet.
        OdString name = space.layoutName;
        for (int number = 2; !db.findLayoutNamed(name).isNull(); ++number) {
            if (space.blockId == db.getModelSpaceId())
                name.format(L"Model%d", number);
            else
                name.format(L"Layout%d", number);
        }
        const bool bHadDictionary = !db.getLayoutDictionaryId(false).isNull();
        db.addLayoutFor(name, space.blockId);
        repaired(space.blockId);
        if (!bHadDictionary)
            repaired(db.getNamedObjectsDictionaryId());
        repaired(db.getLayoutDictionaryId(false));
    }
}

void OdDbDxfReader::finish()
{
    OdDbDatabase& db = *m_pDb;
    ensureBasics();
    if (!m_strayEntities.empty()) {
        m_bMoving = true;
        m_sequenceOwner = OdDbObjectId();
        for (const Span& span : m_strayEntities)
            readEntity(span, db.getModelSpaceId(), db.getPaperSpaceId());
        m_sequenceOwner = OdDbObjectId();
        m_bMoving = false;
    }
    linkDictionaries();
    if (db.m_namedObjectsDictionaryId.isNull())
        db.m_namedObjectsDictionaryId = db.addOdDbObject(OdRxObjectImpl<OdDbDictionary>::createObject().get());
    addLayouts();
    // The current layout: model space when TILEMODE is on, else the first
    // sheet.
    const OdDbDictionaryPtr pLayouts =
        OdDbDictionary::cast(db.getLayoutDictionaryId(false).openObject().get());
    if (!pLayouts.isNull()) {
        const bool tiled = db.headerValue(L"TILEMODE")->getInt16() != 0;
        const OdDbObjectId modelId = db.getModelSpaceId();
        const OdDbObjectId paperId = db.getPaperSpaceId();
        for (const auto& entry : pLayouts->m_entries) {
            const OdDbLayoutPtr pLayout = OdDbLayout::cast(entry.id.openObject().get());
            if (pLayout.isNull())
                continue;
            const OdDbObjectId blockId = pLayout->getBlockTableRecordId();
            if (blockId == (tiled ? modelId : paperId))
                db.m_currentLayoutId = entry.id;
        }
    }
    repairBlocks();
    // A seed past the last handle a drawing keeps would leave new objects
    // no room.
    if (m_nHandSeed > m_nHandleCeiling)
        m_nHandSeed = 0;
    db.endAdopting(m_nHandSeed, m_pSource, m_fileName);
    for (const OdUInt64 handle : m_repaired) {
        if (OdDbObject* pObject = db.objectAt(OdDbHandle(handle)))
            pObject->m_bModified = true;
    }
}

void OdDbDxfReader::repairBlocks()
{
    for (auto it = m_pSource->blockEnds.begin(); it != m_pSource->blockEnds.end();) {
        const bool repaired = std::find(m_repairedBlocks.begin(), m_repairedBlocks.end(), it->second.first.begin)
                              != m_repairedBlocks.end();
        it = repaired ? m_pSource->blockEnds.erase(it) : std::next(it);
    }
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get());
    if (pBlocks.isNull())
        return;
    int serial = 0;
    for (const OdDbObjectId& id : pBlocks->m_records) {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(id.openObject().get());
        if (pBlock.isNull() || !pBlock->getName().isEmpty())
            continue;
        const OdUInt64 handle = OdUInt64(id.getHandle());
        // The name its BLOCK gives, else a made one.
        OdString name;
        if (const auto ends = m_pSource->blockEnds.find(handle); ends != m_pSource->blockEnds.end()) {
            const std::size_t at = findCode(ends->second.first, 2, false);
            if (at < ends->second.first.end)
                name = OdDbDxfGroupFiler::toString(m_pSource->groups, at);
        }
        while (name.isEmpty() || !pBlocks->getAt(name).isNull())
            name.format(L"RECOVERED_BLOCK_%d", ++serial);
        damaged((pBlock->m_nDxfBegin != pBlock->m_nDxfEnd ? where(pBlock->m_nDxfBegin) + ": " : std::string())
                + "a block record without a name: named " + name.toUtf8());
        pBlock->setName(name);
        // Its BLOCK and ENDBLK are written anew, with the name.
        m_pSource->blockEnds.erase(handle);
        m_repaired.push_back(handle);
    }
}
