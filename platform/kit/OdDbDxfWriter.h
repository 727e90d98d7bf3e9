#pragma once

#include "OdDbDatabase.h"
#include "OdDbDxfSource.h"

#include <optional>
#include <string>
#include <unordered_set>

class OdDbBlockTableRecord;
class OdDbDxfWriteFiler;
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
// text kept as read in another page is put into it.
class OdDbDxfWriter
{
public:
    // version: the $ACADVER text ("AC1032"); precision: significant digits
    // of reals in an ASCII file (16 or more: as many as reading back the
    // same number takes).
    static std::string writeBytes(OdDbDatabase* pDb, bool binary, const OdString& version,
                                  int precision);

private:
    using Span = OdDbDxfSource::Span;

    OdDbDxfWriter(OdDbDatabase* pDb, OdDbDxfWriteFiler* pFiler, const OdString& version);

    void run();
    void putRaw(Span span);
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
    // An unmodelled object or entity: its name and groups as read.
    template <class Base>
    void writeKept(const OdDbProxyOf<Base>& proxy);
    // Groups kept as read, count of them, groupAt(k) giving the code and
    // text (in code page from) of each; an entity of the sheet gets the 67
    // group it lacks.
    template <typename GroupAt>
    void putKept(std::size_t count, OdCodePageId from, GroupAt groupAt);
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
    std::unordered_set<OdUInt64> m_written;
    // Writing the sheet's entities into the ENTITIES section, where only
    // the 67 group tells them from the model's.
    bool m_bOnSheet = false;
    bool m_bBlockChanged = false;     // a block record changed since the read
};
