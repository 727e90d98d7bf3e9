#include "OdDbDxfWriter.h"

#include "OdCharMapper.h"
#include "OdDb2dPolyline.h"
#include "OdDb3dPolyline.h"
#include "OdDbBlockReference.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDictionary.h"
#include "OdDbDimension.h"
#include "OdDbDxfBinaryFiler.h"
#include "OdDbDxfGroupFiler.h"
#include "OdDbDxfR12Filer.h"
#include "OdDbDxfTextFiler.h"
#include "OdDbEntity.h"
#include "OdDbHeaderVariables.h"
#include "OdDbLayout.h"
#include "OdDbPolyFaceMesh.h"
#include "OdDbPolygonMesh.h"
#include "OdDbProxyEntity.h"
#include "OdDbProxyObject.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdRxClass.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace {

// Table order of the file, with the database slot of each.
struct TableName
{
    const char* name;
    int slot;
};
constexpr TableName kTableOrder[] = {
    {"VPORT", 5}, {"LTYPE", 2}, {"LAYER", 1}, {"STYLE", 3}, {"VIEW", 4},
    {"UCS", 6},   {"APPID", 7}, {"DIMSTYLE", 8}, {"BLOCK_RECORD", 0},
};

// The subclass markers of the entities the kit does not model that files
// without markers hold; an entity of another kind is written with its
// AcDbEntity marker only. The codes listed stand after the second marker.
struct KeptEntityMarkers
{
    const char* dxfName;
    const char* subclass;
    const char* secondSubclass;     // null: none
    int secondCodes[5];
};
constexpr KeptEntityMarkers kKeptEntityMarkers[] = {
    {"TRACE", "AcDbTrace", nullptr, {}},
    {"SHAPE", "AcDbShape", nullptr, {}},
    {"ATTDEF", "AcDbText", "AcDbAttributeDefinition", {3, 2, 70, 73, 74}},
};

} // namespace

OdDbDxfWriter::OdDbDxfWriter(OdDbDatabase* pDb, OdDbDxfWriteFiler* pFiler, const OdString& version,
                             bool binary)
    : m_pDb(pDb), m_pFiler(pFiler), m_version(version), m_pSource(pDb->m_pDxfSource.get())
{
    // The text filer writes a group of a canonical file in the same page
    // as the very bytes it was read from.
    m_bCopyAsRead = m_pSource && !binary && !m_pSource->groups.isBinaryFile()
                    && m_pSource->groups.isCanonical()
                    && m_pSource->groups.codePage() == pFiler->codePage();
}

void OdDbDxfWriter::write(OdStreamBuf* pStream, OdDbDatabase* pDb, bool binary,
                          const OdString& version, int precision)
{
    if (!pDb)
        throw OdError(eInvalidInput, OdString(L"no drawing to write"));
    // R12 has a binary form of its own, with codes of another width: its
    // files are written as text only.
    const bool bR12 = version == kR12Version;
    if (bR12 && binary)
        throw OdError(eUnsupportedDwgVersion,
                      OdString(L"binary DXF files of version R12 cannot be written"));
    std::unique_ptr<OdDbDxfWriteFiler> pFiler;
    if (binary)
        pFiler = std::make_unique<OdDbDxfBinaryFiler>(pDb, pStream);
    else
        pFiler = std::make_unique<OdDbDxfTextFiler>(pDb, pStream, precision);
    const OdCodePageId drawingCodePage =
        static_cast<OdCodePageId>(pDb->headerValue(L"DWGCODEPAGE")->getInt16());
    pFiler->setCodePage(OdCharMapper::dxfCodePageToWrite(version, drawingCodePage));
    if (bR12) {
        // The drawing goes in the form of the later versions through a
        // filer that turns it into R12's.
        OdDbDxfR12Filer r12(pDb, pFiler.get());
        OdDbDxfWriter writer(pDb, &r12, version, binary);
        writer.m_bCopyAsRead = false;
        writer.run();
        r12.finish();
    } else {
        OdDbDxfWriter writer(pDb, pFiler.get(), version, binary);
        writer.run();
    }
    pFiler->flush();
}

void OdDbDxfWriter::putRaw(Span span)
{
    if (copyAsRead(span.begin, span.end))
        return;
    for (std::size_t i = span.begin; i < span.end; ++i)
        putSourceGroup(i);
}

void OdDbDxfWriter::putSourceGroup(std::size_t index)
{
    const OdDbDxfGroups& groups = m_pSource->groups;
    // A binary file keeps its numbers as their bytes: they go through their
    // text, as an ASCII file holds them.
    m_pFiler->putRawFrom(groups.code(index), groups.textIn(index, m_scratch), groups.codePage());
}

bool OdDbDxfWriter::copyAsRead(std::size_t begin, std::size_t end)
{
    if (!m_bCopyAsRead || begin == 0 || begin >= end)
        return false;
    // From the line after the value of the group before to the line end
    // after the last value: the code and value lines of each group.
    const OdDbDxfGroups& groups = m_pSource->groups;
    const std::string_view before = groups.value(begin - 1);
    const std::string_view last = groups.value(end - 1);
    const std::string_view text = groups.text();
    const char* const from = before.data() + before.size() + 1;
    const char* const to = last.data() + last.size();
    // A last value without its line end (at the end of the file) goes group
    // by group.
    if (from > groups.value(begin).data() || to >= text.data() + text.size() || *to != '\n')
        return false;
    m_pFiler->putBytesAsRead(std::string_view(from, static_cast<std::size_t>(to + 1 - from)));
    return true;
}

unsigned OdDbDxfWriter::kindOf(const OdDbObject* pObject)
{
    const OdRxClass* pClass = pObject->isA();
    RecentKind& recent = m_recentKinds[(reinterpret_cast<std::uintptr_t>(pClass) >> 4) % 16];
    if (pClass) {
        if (recent.pClass == pClass)
            return recent.kind;
        const auto found = m_kinds.find(pClass);
        if (found != m_kinds.end()) {
            recent = RecentKind{pClass, found->second};
            return found->second;
        }
    }
    unsigned kind = 0;
    if (dynamic_cast<const OdDbProxyObject*>(pObject))
        kind |= kProxyObject;
    if (dynamic_cast<const OdDbProxyEntity*>(pObject))
        kind |= kProxyEntity;
    if (dynamic_cast<const OdDbDictionary*>(pObject))
        kind |= kDictionary;
    if (dynamic_cast<const OdDbSymbolTableRecord*>(pObject))
        kind |= kRecord | kOwnSection;
    if (dynamic_cast<const OdDbLayout*>(pObject))
        kind |= kLayout;
    if (dynamic_cast<const OdDbEntity*>(pObject) || dynamic_cast<const OdDbSymbolTable*>(pObject))
        kind |= kOwnSection;
    // An object of a class not registered has none to be looked up by.
    if (pClass) {
        m_kinds.emplace(pClass, kind);
        recent = RecentKind{pClass, kind};
    }
    return kind;
}

bool OdDbDxfWriter::markWritten(OdUInt64 handle)
{
    if (handle < m_written.size()) {
        if (m_written[handle])
            return false;
        m_written[handle] = true;
        return true;
    }
    return m_writtenFar.insert(handle).second;
}

bool OdDbDxfWriter::isWritten(OdUInt64 handle) const
{
    return handle < m_written.size() ? bool(m_written[handle]) : m_writtenFar.count(handle) != 0;
}

void OdDbDxfWriter::putText(int code, const char* text)
{
    m_pFiler->putRaw(code, text);
}

std::pair<OdDbObjectId, OdDbObjectId> OdDbDxfWriter::blockGroupIds(const OdDbObjectId& blockId)
{
    auto found = m_pDb->m_blockGroupHandles.find(OdUInt64(blockId.getHandle()));
    if (found == m_pDb->m_blockGroupHandles.end()) {
        const OdUInt64 begin = OdUInt64(m_pDb->newObjectId().getHandle());
        const OdUInt64 end = OdUInt64(m_pDb->newObjectId().getHandle());
        found = m_pDb->m_blockGroupHandles
                    .emplace(OdUInt64(blockId.getHandle()), std::make_pair(begin, end))
                    .first;
    }
    return {OdDbObjectId(OdDbHandle(found->second.first), m_pDb),
            OdDbObjectId(OdDbHandle(found->second.second), m_pDb)};
}

const std::pair<OdDbDxfSource::Span, OdDbDxfSource::Span>* OdDbDxfWriter::blockEndsOf(
    const OdDbObjectId& blockId) const
{
    if (!m_pSource)
        return nullptr;
    const auto found = m_pSource->blockEnds.find(OdUInt64(blockId.getHandle()));
    return found == m_pSource->blockEnds.end() ? nullptr : &found->second;
}

void OdDbDxfWriter::run()
{
    // Handles for the BLOCK and ENDBLK groups this save makes come before
    // the header, which names the first handle free after them.
    if (const OdDbSymbolTablePtr pBlocks =
            OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get());
        !pBlocks.isNull()) {
        for (const OdDbObjectId& id : pBlocks->m_records) {
            if (!id.isErased() && !blockEndsOf(id))
                blockGroupIds(id);
            const OdDbObjectPtr pBlock = id.openObject();
            m_bBlockChanged = m_bBlockChanged || (!pBlock.isNull() && pBlock->isModified());
        }
    }
    // Handles are given out from 1 up, so a bitmap up to the next one marks
    // the written; one far past the objects (a file's own choice) would
    // make it too large, and those few go into the set.
    m_written.assign(static_cast<std::size_t>(std::min<OdUInt64>(m_pDb->m_nextHandle, 1u << 24)), false);
    writeHeader();

    putText(0, "SECTION");
    putText(2, "CLASSES");
    if (m_pSource && m_pSource->hasClasses)
        putRaw(m_pSource->classes);
    putText(0, "ENDSEC");

    writeTables();
    writeBlocks();
    writeEntities();
    writeObjects();
    if (m_pSource) {
        for (const Span& span : m_pSource->otherSections)
            putRaw(span);
    }
    putText(0, "EOF");
}

void OdDbDxfWriter::writeHeaderValue(std::size_t row, int firstCode)
{
    const OdDbHeader::Variable& variable = OdDbHeader::kVariables[row];
    const OdResBufPtr pValue = m_pDb->m_header[row];
    const int code = firstCode ? firstCode : OdDbHeader::groupCode(variable);
    switch (variable.code) {
    case OdDbHeader::kInt16:
        m_pFiler->wrInt16(code, pValue->getInt16());
        break;
    case OdDbHeader::kInt32:
        m_pFiler->wrInt32(code, pValue->getInt32());
        break;
    case OdDbHeader::kReal:
        m_pFiler->wrDouble(code, pValue->getDouble());
        break;
    case OdDbHeader::kText:
        m_pFiler->wrString(code, pValue->getString());
        break;
    case OdDbHeader::kPoint2d:
        m_pFiler->wrPoint2d(10, pValue->getPoint2d());
        break;
    default:
        m_pFiler->wrPoint3d(10, pValue->getPoint3d());
        break;
    }
}

void OdDbDxfWriter::writeHeader()
{
    putText(0, "SECTION");
    putText(2, "HEADER");
    putText(9, "$ACADVER");
    m_pFiler->wrString(1, m_version);
    putText(9, "$HANDSEED");
    putText(5, OdDbHandle(m_pDb->m_nextHandle).ascii().toUtf8().c_str());

    std::vector<bool> written(OdDbHeader::kCount, false);
    // Versions before AC1018 have no place for the last saver.
    const bool bWritesLastSaver = !(m_version < OdString(L"AC1018"));
    bool bLastSaverWritten = false;
    if (m_pSource && !m_pSource->header.isEmpty()) {
        const OdDbDxfGroups& groups = m_pSource->groups;
        const Span span = m_pSource->header;
        for (std::size_t i = span.begin; i < span.end;) {
            std::size_t end = i + 1;
            while (end < span.end && groups.code(end) != 9)
                ++end;
            const std::string_view name = groups.value(i);
            if (groups.code(i) != 9 || name == "$ACADVER" || name == "$HANDSEED") {
                i = end;
                continue;
            }
            if (name == "$DWGCODEPAGE") {
                writeCodePage();
                written[static_cast<std::size_t>(OdDbHeader::find(L"DWGCODEPAGE"))] = true;
                i = end;
                continue;
            }
            if (name == "$LASTSAVEDBY") {
                // Where the file had it; a save may have changed it.
                if (bWritesLastSaver) {
                    putText(9, "$LASTSAVEDBY");
                    m_pFiler->wrString(1, m_pDb->m_summary.lastSavedBy);
                    bLastSaverWritten = true;
                }
                i = end;
                continue;
            }
            const int row = name.size() > 1
                                ? OdDbHeader::find(OdString::fromUtf8(std::string(name.substr(1))))
                                : -1;
            if (row >= 0 && i + 1 < end
                && OdDbDxfGroups::holdsHeaderKind(OdDbHeader::kVariables[row].code,
                                                  groups.code(i + 1))) {
                putSourceGroup(i);
                writeHeaderValue(static_cast<std::size_t>(row), groups.code(i + 1));
                written[static_cast<std::size_t>(row)] = true;
            } else {
                putRaw(Span{static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end)});
                if (row >= 0)
                    written[static_cast<std::size_t>(row)] = true;
            }
            i = end;
        }
    }
    const int codePageRow = OdDbHeader::find(L"DWGCODEPAGE");
    if (codePageRow >= 0 && !written[static_cast<std::size_t>(codePageRow)]) {
        writeCodePage();
        written[static_cast<std::size_t>(codePageRow)] = true;
    }
    for (std::size_t row = 0; row < OdDbHeader::kCount; ++row) {
        if (written[row])
            continue;
        m_pFiler->putRaw(9, "$" + OdString(OdDbHeader::kVariables[row].name).toUtf8());
        writeHeaderValue(row, 0);
    }
    if (bWritesLastSaver && !bLastSaverWritten) {
        putText(9, "$LASTSAVEDBY");
        m_pFiler->wrString(1, m_pDb->m_summary.lastSavedBy);
    }
    putText(0, "ENDSEC");
}

void OdDbDxfWriter::writeCodePage()
{
    // The code page a file names is text; the kit keeps its number. Files
    // before AC1021 name the page their text is in; later ones, in UTF-8,
    // keep the drawing's.
    OdCodePageId codePage = m_pFiler->codePage();
    if (codePage == CP_UTF_8)
        codePage = static_cast<OdCodePageId>(m_pDb->headerValue(L"DWGCODEPAGE")->getInt16());
    OdString name;
    if (OdCharMapper::codepageIdToDesc(codePage, name) != eOk)
        name = L"ANSI_1252";
    putText(9, "$DWGCODEPAGE");
    putText(3, name.toUtf8().c_str());
}

std::optional<OdDbDxfWriter::Span> OdDbDxfWriter::rawOf(const OdDbObject* pObject) const
{
    if (!m_pSource || pObject->isModified() || pObject->m_bDxfFromModel
        || pObject->m_nDxfBegin == pObject->m_nDxfEnd || refersToChangedBlock(pObject))
        return std::nullopt;
    return Span{pObject->m_nDxfBegin, pObject->m_nDxfEnd};
}

bool OdDbDxfWriter::refersToChangedBlock(const OdDbObject* pObject) const
{
    // A reference names its block as read; once the block record changed
    // (renamed, say) the name comes from the model.
    if (!m_bBlockChanged)
        return false;
    OdDbObjectId blockId;
    if (const auto* pInsert = dynamic_cast<const OdDbBlockReference*>(pObject))
        blockId = pInsert->blockTableRecord();
    else if (const auto* pDimension = dynamic_cast<const OdDbDimension*>(pObject))
        blockId = pDimension->dimBlockId();
    const OdDbObjectPtr pBlock = blockId.openObject();
    return !pBlock.isNull() && pBlock->isModified();
}

template <typename CodeAt>
std::size_t OdDbDxfWriter::sheetGroupAt(std::size_t count, CodeAt codeAt) const
{
    // A block's entities need no 67 group, so one read from the sheet's
    // block may lack it; it goes where files have it, before the layer.
    std::size_t sheetAt = count;
    if (m_bOnSheet) {
        for (std::size_t k = 0; k < count; ++k) {
            const int code = codeAt(k);
            if (code == 67)
                return count;
            if (code == 8 && sheetAt == count)
                sheetAt = k;
        }
    }
    return sheetAt;
}

template <typename CodeAt, typename PutAt>
void OdDbDxfWriter::putKept(std::size_t count, CodeAt codeAt, PutAt putAt)
{
    const std::size_t sheetAt = sheetGroupAt(count, codeAt);
    for (std::size_t k = 0; k < count; ++k) {
        if (k == sheetAt)
            m_pFiler->putRaw(67, "1");
        putAt(k);
    }
}

template <class Base>
void OdDbDxfWriter::writeKept(const OdDbProxyOf<Base>& proxy)
{
    m_pFiler->wrString(0, proxy.originalDxfName());
    const std::vector<typename OdDbProxyOf<Base>::Group> groups = proxy.groupsToWrite();
    const bool marked = std::any_of(groups.begin(), groups.end(),
                                    [](const auto& group) { return group.first == 100; });
    if (marked || !std::is_same_v<Base, OdDbEntity>) {
        putKept(
            groups.size(), [&groups](std::size_t k) { return groups[k].first; },
            [this, &groups](std::size_t k) {
                m_pFiler->putRawFrom(groups[k].first, groups[k].second, CP_UTF_8);
            });
        return;
    }
    // An entity of a file without markers (R12 and the like): the
    // versions the kit writes want its handle, its owner, its common
    // groups under AcDbEntity and its own groups under its subclass.
    m_pFiler->wrObjectId(5, proxy.objectId());
    m_pFiler->wrObjectId(330, proxy.ownerId());
    putText(100, "AcDbEntity");
    const auto isCommon = [](int code) { return code == 67 || odDxfIsCommonEntityCode(code); };
    for (const auto& [code, text] : groups) {
        if (isCommon(code))
            m_pFiler->putRawFrom(code, text, CP_UTF_8);
    }
    const std::string name = proxy.originalDxfName().toUtf8();
    const KeptEntityMarkers* pMarkers = nullptr;
    for (const KeptEntityMarkers& row : kKeptEntityMarkers) {
        if (name == row.dxfName)
            pMarkers = &row;
    }
    const auto isSecond = [pMarkers](int code) {
        if (!pMarkers || !pMarkers->secondSubclass)
            return false;
        const int* pEnd = std::end(pMarkers->secondCodes);
        return std::find(std::begin(pMarkers->secondCodes), pEnd, code) != pEnd;
    };
    if (pMarkers)
        putText(100, pMarkers->subclass);
    for (const bool second : {false, true}) {
        if (second && pMarkers && pMarkers->secondSubclass)
            putText(100, pMarkers->secondSubclass);
        for (const auto& [code, text] : groups) {
            // Extended data goes last, after both parts.
            if (code == 5 || code == 105 || code == 330 || isCommon(code) || code >= 1000
                || isSecond(code) != second)
                continue;
            m_pFiler->putRawFrom(code, text, CP_UTF_8);
        }
    }
    for (const auto& [code, text] : groups) {
        if (code >= 1000)
            m_pFiler->putRawFrom(code, text, CP_UTF_8);
    }
}

void OdDbDxfWriter::writeObject(const OdDbObjectId& id)
{
    const OdDbObjectPtr pObject = id.openObject();
    if (!pObject.isNull())
        writeOpened(pObject.get());
}

void OdDbDxfWriter::writeOpened(const OdDbObject* pObject)
{
    if (pObject->isErased())
        return;
    const OdDbObjectId id = pObject->objectId();
    if (!markWritten(OdUInt64(id.getHandle())))
        return;
    const unsigned kind = kindOf(pObject);
    if (kind & kProxyObject) {
        writeKept(*static_cast<const OdDbProxyObject*>(pObject));
        return;
    }
    if (kind & kProxyEntity) {
        writeKept(*static_cast<const OdDbProxyEntity*>(pObject));
        return;
    }
    if (const std::optional<Span> span = rawOf(pObject)) {
        writeAsRead(*span);
        return;
    }
    if (kind & kDictionary) {
        const auto* pDictionary = static_cast<const OdDbDictionary*>(pObject);
        putText(0, "DICTIONARY");
        m_pFiler->wrObjectId(5, id);
        m_pFiler->wrObjectId(330, pDictionary->ownerId());
        putText(100, "AcDbDictionary");
        m_pFiler->wrInt16(281, 1);
        for (const auto& entry : pDictionary->m_entries) {
            if (entry.id.isErased())
                continue;
            m_pFiler->wrString(3, entry.name);
            m_pFiler->wrObjectId(350, entry.id);
        }
        return;
    }
    const bool record = (kind & kRecord) != 0;
    const bool layout = (kind & kLayout) != 0;
    if (record)
        m_pFiler->beginRecord();
    if (layout)
        m_pFiler->beginLayout();
    pObject->dxfOut(m_pFiler);
    if (record)
        m_pFiler->endRecord();
    if (layout)
        m_pFiler->endLayout();
}

void OdDbDxfWriter::writeAsRead(Span span)
{
    // Common groups another program put outside an entity's AcDbEntity
    // part go where DXF puts them.
    const OdDbDxfGroups& groups = m_pSource->groups;
    const std::vector<std::uint32_t> order = OdDbDxfGroupFiler::entityOrder(groups, span.begin, span.end);
    const std::size_t begin = span.begin;
    const std::size_t count = span.end - begin;
    const auto indexAt = [&order, begin](std::size_t k) {
        return order.empty() ? begin + k : std::size_t(order[k]);
    };
    const auto codeAt = [&groups, &indexAt](std::size_t k) { return groups.code(indexAt(k)); };
    if (order.empty() && sheetGroupAt(count, codeAt) == count && copyAsRead(span.begin, span.end))
        return;
    putKept(count, codeAt, [this, &indexAt](std::size_t k) { putSourceGroup(indexAt(k)); });
}

void OdDbDxfWriter::writeTables()
{
    putText(0, "SECTION");
    putText(2, "TABLES");
    for (const TableName& table : kTableOrder) {
        const OdDbObjectId tableId = m_pDb->m_tableIds[table.slot];
        const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(tableId.openObject().get());
        if (pTable.isNull())
            continue;
        if (const std::optional<Span> span = rawOf(pTable.get())) {
            putRaw(*span);
        } else {
            putText(0, "TABLE");
            putText(2, table.name);
            m_pFiler->wrObjectId(5, tableId);
            m_pFiler->wrObjectId(330, pTable->ownerId());
            putText(100, "AcDbSymbolTable");
            OdInt16 live = 0;
            for (const OdDbObjectId& id : pTable->m_records)
                live = static_cast<OdInt16>(live + (id.isErased() ? 0 : 1));
            m_pFiler->wrInt16(70, live);
            if (table.slot == 8) {
                putText(100, "AcDbDimStyleTable");
                m_pFiler->wrInt16(71, 0);
            }
        }
        markWritten(OdUInt64(tableId.getHandle()));
        for (const OdDbObjectId& id : pTable->m_records)
            writeObject(id);
        putText(0, "ENDTAB");
    }
    putText(0, "ENDSEC");
}

void OdDbDxfWriter::putChangedBlockBegin(Span span, const OdDbBlockTableRecord& block)
{
    // The BLOCK groups as read, but with what the record now holds: a
    // renamed block must come back under its new name, or its references
    // find an empty block. Groups the record does not hold stay as read.
    const OdDbDxfGroups& groups = m_pSource->groups;
    bool own = false;
    std::string scratch;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const int code = groups.code(i);
        const std::string_view text = groups.textIn(i, scratch);
        if (code == 100)
            own = text == "AcDbBlockBegin";
        if (!own || code == 100) {
            putSourceGroup(i);
            continue;
        }
        switch (code) {
        case 2:
        case 3:
            m_pFiler->wrString(code, block.getName());
            break;
        case 1:
            m_pFiler->wrString(code, block.pathName());
            break;
        case 4:
            m_pFiler->wrString(code, block.comments());
            break;
        case 70:
            m_pFiler->wrInt16(code, block.flags());
            break;
        case 10:
            m_pFiler->wrPoint3d(code, block.origin());
            break;
        case 20:
        case 30:
            break;      // written with the 10
        default:
            putSourceGroup(i);
            break;
        }
    }
}

void OdDbDxfWriter::writeBlocks()
{
    putText(0, "SECTION");
    putText(2, "BLOCKS");
    const OdDbSymbolTablePtr pBlocks = OdDbSymbolTable::cast(m_pDb->getBlockTableId().openObject().get());
    const OdDbObjectId modelId = m_pDb->getModelSpaceId();
    const OdDbObjectId paperId = m_pDb->getPaperSpaceId();
    if (!pBlocks.isNull()) {
        for (const OdDbObjectId& id : pBlocks->m_records) {
            const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(id.openObject().get());
            if (pBlock.isNull() || pBlock->isErased())
                continue;
            const std::pair<Span, Span>* pEnds = blockEndsOf(id);
            const auto [beginId, endId] = pEnds ? std::make_pair(OdDbObjectId(), OdDbObjectId())
                                                : blockGroupIds(id);
            if (pEnds && pBlock->isModified()) {
                putChangedBlockBegin(pEnds->first, *pBlock);
            } else if (pEnds) {
                putRaw(pEnds->first);
            } else {
                putText(0, "BLOCK");
                m_pFiler->wrObjectId(5, beginId);
                m_pFiler->wrObjectId(330, id);
                putText(100, "AcDbEntity");
                if (id == paperId)
                    m_pFiler->wrInt16(67, 1);
                putText(8, "0");
                putText(100, "AcDbBlockBegin");
                m_pFiler->wrString(2, pBlock->getName());
                m_pFiler->wrInt16(70, pBlock->flags());
                m_pFiler->wrPoint3d(10, pBlock->origin());
                m_pFiler->wrString(3, pBlock->getName());
                m_pFiler->wrString(1, pBlock->pathName());
            }
            if (id != modelId && id != paperId) {
                for (const OdDbObjectId& entityId : pBlock->entityIds())
                    writeEntity(entityId);
            }
            if (pEnds) {
                putRaw(pEnds->second);
            } else {
                putText(0, "ENDBLK");
                m_pFiler->wrObjectId(5, endId);
                m_pFiler->wrObjectId(330, id);
                putText(100, "AcDbEntity");
                if (id == paperId)
                    m_pFiler->wrInt16(67, 1);
                putText(8, "0");
                putText(100, "AcDbBlockEnd");
            }
        }
    }
    putText(0, "ENDSEC");
}

void OdDbDxfWriter::writeEntity(const OdDbObjectId& id)
{
    // The drawing holds its entities while they are written: an entity is
    // used by address, without taking a reference.
    OdDbPendingObjects::Object pending;
    const OdUInt64 handle = OdUInt64(id.getHandle());
    OdDbObject* pObject = nullptr;
    if (m_pDb->pendingAt(handle, pending, pObject)) {
        // Not built since the read, so unchanged: it goes back as read,
        // unbuilt, unless it names a block that changed.
        if (m_pSource && !(m_bBlockChanged && pending.pClass->isDerivedFrom(OdDbBlockReference::desc()))) {
            if (markWritten(handle))
                writeAsRead(Span{pending.begin, pending.end});
            return;
        }
        pObject = m_pDb->objectAt(id.getHandle());
    }
    if (!pObject || pObject->isErased())
        return;
    writeOpened(pObject);
    if (m_pSource && !m_pSource->followers.empty()) {
        const auto found = m_pSource->followers.find(OdUInt64(id.getHandle()));
        if (found != m_pSource->followers.end()) {
            for (const OdUInt64 handle : found->second)
                writeObject(OdDbObjectId(OdDbHandle(handle), m_pDb));
        }
    }
    if (const OdDbOwnedEntities* pOwned = pObject->ownedEntities()) {
        // Vertices and attributes added since the read, and the sequence
        // end after them (once written, an object is not written again).
        bool any = false;
        for (const OdDbObjectId& ownedId : pOwned->m_ids) {
            writeObject(ownedId);
            any = true;
        }
        if (any || !pOwned->m_sequenceEndId.isNull())
            writeObject(pOwned->m_sequenceEndId);
    }
}

void OdDbDxfWriter::writeEntities()
{
    putText(0, "SECTION");
    putText(2, "ENTITIES");
    for (const OdDbObjectId& blockId : {m_pDb->getModelSpaceId(), m_pDb->getPaperSpaceId()}) {
        const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject().get());
        if (pBlock.isNull())
            continue;
        m_bOnSheet = blockId == m_pDb->getPaperSpaceId();
        for (const OdDbObjectId& id : pBlock->entityIds())
            writeEntity(id);
        m_bOnSheet = false;
    }
    putText(0, "ENDSEC");
}

void OdDbDxfWriter::writeObjects()
{
    putText(0, "SECTION");
    putText(2, "OBJECTS");
    writeObject(m_pDb->getNamedObjectsDictionaryId());
    if (m_pSource) {
        for (const OdUInt64 handle : m_pSource->objectOrder)
            writeObject(OdDbObjectId(OdDbHandle(handle), m_pDb));
    }
    // Objects made since (or in a drawing not read from DXF), in handle
    // order; entities and symbol tables have their own sections.
    std::vector<OdUInt64> rest;
    for (const auto& [handle, pObject] : m_pDb->m_objects) {
        if (isWritten(handle) || pObject->isErased() || (kindOf(pObject) & kOwnSection))
            continue;
        rest.push_back(handle);
    }
    std::sort(rest.begin(), rest.end());
    for (const OdUInt64 handle : rest)
        writeObject(OdDbObjectId(OdDbHandle(handle), m_pDb));
    putText(0, "ENDSEC");
}
