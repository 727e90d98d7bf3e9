#pragma once

#include "OdDbDatabase.h"
#include "OdDbDxfSource.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class OdDbBlockTableRecord;
class OdDbDxfWriteFiler;
class OdRxClass;
class OdStreamBuf;
template <class Base>
class OdDbProxyOf;

// Writes a database as a DXF file, ASCII or binary: the header (the
// variables the kit keeps, those read from a file and not kept, $ACADVER
// and $HANDSEED), the classes read, the symbol tables with their records,
// a block per block record with its entities (model space and the first
// sheet's entities in the ENTITIES section), and the objects, the
// named-objects dictionary first. An object read from a DXF file and not
// modified since is written back with the groups it was read with; an
// unmodelled one (OdDbProxyObject, OdDbProxyEntity) always is. Everything
// else writes itself through dxfOut. Erased objects are left out. Text goes
// in the code page of the version written (OdCharMapper::dxfCodePageToWrite);
// text kept as read in another page is put into it. The file goes to its
// stream as it is made; where the drawing was read from an ASCII file in the
// form the text filer writes, runs of groups written as read are copied as
// their bytes stand.
class OdDbDxfWriter
{
public:
    // version: the $ACADVER text ("AC1032"); precision: significant digits
    // of reals in an ASCII file (16 or more: as many as reading back the
    // same number takes). What the stream throws goes through; the stream
    // then holds part of the file.
    // R12 ("AC1009") goes as text only: a binary one throws
    // OdError(eUnsupportedDwgVersion) before anything is written.
    static void write(OdStreamBuf* pStream, OdDbDatabase* pDb, bool binary,
                      const OdString& version, int precision);
    static constexpr const OdChar* kR12Version = L"AC1009";

private:
    using Span = OdDbDxfSource::Span;

    OdDbDxfWriter(OdDbDatabase* pDb, OdDbDxfWriteFiler* pFiler, const OdString& version,
                  bool binary);

    void run();
    void putRaw(Span span);
    // Every group written as read goes through here.
    void putSourceGroup(std::size_t index);
    // An object's groups as read, where another program may have put them
    // out of the order DXF gives.
    void writeAsRead(Span span);
    // Groups [begin, end) of the file read as their bytes stand, when they
    // can go so; false when they must go group by group.
    bool copyAsRead(std::size_t begin, std::size_t end);
    // A block's BLOCK groups as read, with the name, flags, base point, path
    // and description the changed record now holds.
    void putChangedBlockBegin(Span span, const OdDbBlockTableRecord& block);
    void putText(int code, const char* text);
    void writeHeader();
    // $DWGCODEPAGE: the code page the file's text is in.
    void writeCodePage();
    void writeHeaderValue(std::size_t row, int firstCode);
    void writeTables();
    void writeBlocks();
    void writeEntities();
    void writeObjects();
    void writeEntity(const OdDbObjectId& id);
    void writeObject(const OdDbObjectId& id);
    void writeOpened(const OdDbObject* pObject);
    // What the writer tells objects by: the object's class, looked up once.
    enum Kind : unsigned char
    {
        kProxyObject = 1,
        kProxyEntity = 2,
        kDictionary = 4,
        kRecord = 8,
        kLayout = 16,
        kOwnSection = 32,     // an entity, a symbol table or a record
    };
    unsigned kindOf(const OdDbObject* pObject);
    // Marks an object written; false when it was already.
    bool markWritten(OdUInt64 handle);
    bool isWritten(OdUInt64 handle) const;
    // An unmodelled object or entity: its name and groups as read.
    template <class Base>
    void writeKept(const OdDbProxyOf<Base>& proxy);
    // Groups kept as read, count of them, codeAt(k) giving the code of
    // each and putAt(k) writing it; an entity of the sheet gets the 67
    // group it lacks.
    template <typename CodeAt, typename PutAt>
    void putKept(std::size_t count, CodeAt codeAt, PutAt putAt);
    // Where among count groups the 67 group an entity of the sheet lacks
    // goes; count when none is added.
    template <typename CodeAt>
    std::size_t sheetGroupAt(std::size_t count, CodeAt codeAt) const;
    // The groups of an object to write back as read; none when it is
    // written from the model.
    std::optional<Span> rawOf(const OdDbObject* pObject) const;
    // Whether an unchanged block reference or dimension names a block
    // record that changed since the read.
    bool refersToChangedBlock(const OdDbObject* pObject) const;
    // The handles of a block record's BLOCK and ENDBLK groups; made, and
    // kept by the drawing, the first time they are written.
    std::pair<OdDbObjectId, OdDbObjectId> blockGroupIds(const OdDbObjectId& blockId);
    // The BLOCK and ENDBLK groups of a block record as read; null when
    // they are written anew.
    const std::pair<Span, Span>* blockEndsOf(const OdDbObjectId& blockId) const;

    OdDbDatabase* m_pDb;
    OdDbDxfWriteFiler* m_pFiler;
    OdString m_version;
    const OdDbDxfSource* m_pSource;     // null for a drawing not read from DXF
    // Groups written as read can be copied as their bytes stand.
    bool m_bCopyAsRead = false;
    // Written objects: by handle, with the rare handle past the bitmap in the set.
    std::vector<bool> m_written;
    std::unordered_set<OdUInt64> m_writtenFar;
    std::string m_scratch;          // a number's text, for a binary source
    std::unordered_map<const OdRxClass*, unsigned> m_kinds;
    // The kinds of the classes met last, by bits of their address, in front
    // of m_kinds: a drawing's entities come in a few classes, mixed.
    struct RecentKind
    {
        const OdRxClass* pClass = nullptr;
        unsigned kind = 0;
    };
    RecentKind m_recentKinds[16];
    // Writing the sheet's entities into the ENTITIES section, where only
    // the 67 group tells them from the model's.
    bool m_bOnSheet = false;
    bool m_bBlockChanged = false;     // a block record changed since the read
};
