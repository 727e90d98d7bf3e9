#pragma once

#include "OdDbDatabase.h"
#include "OdDbDxfSource.h"
#include "OdDbPendingObjects.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

class OdDbAuditInfo;
class OdDbBlockTableRecord;
class OdDbHostAppServices;
class OdStreamBuf;
namespace OdDbHeader {
struct Variable;
}

// Makes a database of a DXF file, ASCII or binary (told by the binary
// sentinel): the header values the kit keeps, the symbol tables and their
// records, the blocks and their entities, the entities, the objects and the
// named-objects dictionary, each object under its handle with its owner.
// Objects of kinds the kit does not model, and modelled ones whose groups
// the kit cannot take, become OdDbProxyObject / OdDbProxyEntity holding their
// groups. Every object keeps where its groups are in the file
// (OdDbDxfSource), so one saved unchanged is written back as read.
//
// Files that are no DXF are refused with OdError(eUnsupportedFileFormat)
// naming the format ("DWG files cannot be read ..."); a damaged DXF file
// with OdError(eInvalidDrawing) naming the line that fails. In recover mode
// the reader drops what it cannot read instead (a cut tail, objects it
// cannot place, groups that are no numbers, markers of the file's
// structure out of their place) and reports each part dropped to the audit
// info, so that the drawing saves a file that opens. What breaks the format
// without losing anything (a header closed and then continued) is read,
// the host warned (a line of the audit info in recover mode).
class OdDbDxfReader
{
public:
    static OdDbDatabasePtr read(OdDbHostAppServices* pServices, OdStreamBuf* pStream,
                                bool recover = false, OdDbAuditInfo* pAuditInfo = nullptr);
    // The same from the bytes of a file; fileName names it in messages.
    static OdDbDatabasePtr readBytes(OdDbHostAppServices* pServices, std::string bytes,
                                     const OdString& fileName, bool recover = false,
                                     OdDbAuditInfo* pAuditInfo = nullptr);

    // The format of bytes that are no DXF ("DWG", "PDF" ...); empty when
    // they may be DXF.
    static OdString foreignFormat(std::string_view bytes);

    // Builds the pending entity of pDb under handle from its groups in
    // source, as the read would have: the database holds it from then on.
    // Should it no longer take its groups, it keeps them as read.
    static OdDbObject* build(OdDbDatabase* pDb, OdUInt64 handle, const OdDbPendingObjects::Object& pending,
                             const OdDbDxfSource& source);

private:
    using Span = OdDbDxfSource::Span;
    enum class Section
    {
        kTables,
        kBlocks,
        kEntities,
        kObjects,
    };

    OdDbDxfReader(OdDbHostAppServices* pServices, const OdString& fileName, bool recover,
                  OdDbAuditInfo* pAuditInfo);

    OdDbDatabasePtr run(OdDbDxfBuffer bytes);
    // Empty files and files of other formats: OdError naming the format.
    void refuseNonDxf(std::string_view bytes) const;
    // Empties the new database to take the file's objects.
    void startAdopting();
    // Finds the sections and reads them in the format's order. In recover
    // mode a stretch outside any section is skipped, a section without its
    // ENDSEC ends where the next one starts, and a repeated one is read too.
    void readSections();
    // Recover mode: drops the number groups that hold no number, and
    // ENDSEC and EOF groups that stand inside a section, each reported.
    void dropDamagedGroups();
    // Some writers close the header and go on with more of its variables
    // before the next section: the ENDSECs that header variables follow
    // are dropped, so that the header holds them all. Nothing is lost, so
    // it is a warning (warned), not damage.
    void joinSplitHeader();
    // What the file does against the format without anything lost: the
    // host's warning when opening, a line of the audit report (not
    // counted as an error) in recover mode.
    void warned(const std::string& message);
    // Whether a section starts at group i (0 SECTION, 2 name); knownOnly
    // asks for a name the format knows.
    bool isSectionStart(std::size_t i, bool knownOnly) const;
    // The section named name, from its SECTION group at begin to its
    // ENDSEC at end (closed), or to where it stops without one.
    void readSection(const std::string& name, std::size_t begin, std::size_t end, bool closed);
    // A fault of the file: OdError(eInvalidDrawing) naming the file, or in
    // recover mode a line of the audit report, done saying what recovery
    // did about it.
    void damaged(const std::string& message, const char* done = "skipped");
    std::string where(std::size_t index) const;     // "line N" / "byte N"
    std::size_t objectEnd(std::size_t begin, std::size_t end) const;
    std::size_t findCode(Span span, int code, bool stopAtSubclass) const;
    // The group of an object's handle; span.end when it has none.
    std::size_t handleGroupIn(Span span) const;
    // The handle in the group at; 0 when it holds none.
    OdUInt64 handleIn(std::size_t at) const;
    // The integer of the first group code in span; 0 when there is none or
    // it is damaged (reported).
    OdInt64 intIn(Span span, int code);
    // Whether a group of span was dropped as damaged.
    bool repairedWithin(Span span) const;
    // Gives block records without a name one, each reported; the BLOCK and
    // ENDBLK groups of those and of blocks whose groups were repaired are
    // written anew.
    void repairBlocks();

    // Hands each object of a section (from its 0 group to the next) to
    // readOne(Span); a group where a 0 group belongs is damage, and so is
    // a marker of the file's structure out of its place (left out).
    template <typename ReadOne>
    void forEachObject(Span section, const char* sectionName, ReadOne readOne);
    void readHeader(Span span);
    // A header variable's value from its groups first to end.
    OdResBufPtr headerValue(const OdDbHeader::Variable& variable, std::size_t first,
                            std::size_t end) const;
    void readTables(Span span);
    // Whether an object is an entity: of an entity class the kit models,
    // or marked as one.
    bool isEntity(Span span);
    void readBlocks(Span span);
    // The block record a BLOCK belongs to: its owner, else the record of
    // its name (made when the file has none); null when neither is known.
    OdDbObjectId blockRecordOf(Span block);
    // What the kit keeps of a block's BLOCK and ENDBLK groups: the groups
    // as read when the file has block records, else their values in the
    // record; their handles either way.
    void keepBlockGroups(const OdDbObjectId& blockId, Span begin, Span end);
    void readEntities(Span span);
    void readObjects(Span span);
    // An entity of a block or of the ENTITIES section, in modelId's block
    // or, with its paper flag (67) set, paperId's; the vertices,
    // attributes and sequence end after an entity go to it.
    void readEntity(Span span, const OdDbObjectId& modelId, const OdDbObjectId& paperId);
    // One pass over an entity's groups: makes the linetype and text style
    // records it names and the drawing lacks; gives its first 67 group
    // (span.end for none).
    std::size_t scanEntity(Span span);
    // The block record of blockId; null when it is none. The last one
    // asked for is remembered, as entities come block by block.
    OdDbBlockTableRecord* blockOf(const OdDbObjectId& blockId);
    // A vertex, attribute or sequence end of the entity m_sequenceOwner.
    void readFollower(Span span, bool sequenceEnd);
    // Whether an entity just read may wait to be built until it is asked
    // for: one of the plain kinds, read without a fault, held by nothing
    // but the drawing, with nothing out of line (extended data, reactors,
    // an extension dictionary) whose reading touches other objects.
    bool mayWait(const OdDbObject* pObject) const;
    // The groups every object is read by, found in one pass that stops at
    // its first marker: its handle (among its first groups), its owner
    // (before any marker) and the marker; span.end for each it lacks.
    struct Frame
    {
        std::size_t handleAt;
        std::size_t ownerAt;
        std::size_t markerAt;
    };
    Frame frameOf(Span span) const;
    // The object placed under its handle (the database holds it); null
    // when it had to be left out.
    OdDbObject* readObject(Span span, Section section, OdRxClass* pClass = nullptr);
    // An object of a class the kit models, placed under handle; null when
    // there is no class or the object refuses its groups.
    OdDbObjectPtr readModelled(Span span, OdRxClass* pClass, OdUInt64 handle, std::string_view name);
    // The groups pClass reads itself, within span.
    Span ownGroups(Span span, OdRxClass* pClass) const;
    // An unmodelled object or entity holding its groups as read.
    OdDbObjectPtr keepAsRead(Span span, Section section, OdUInt64 handle, std::string_view name);
    OdRxClass* classFor(std::string_view dxfName, Span span);
    void place(OdDbObject* pObject, OdUInt64 handle);
    void unplace(OdDbObject* pObject);
    // Tables, records and dictionaries the kit relies on, when the file
    // lacks them.
    void ensureBasics();
    void linkDictionaries();
    void addLayouts();
    void finish();

    OdDbHostAppServices* m_pServices;
    OdString m_fileName;
    bool m_bRecover;
    OdDbAuditInfo* m_pAuditInfo;
    std::size_t m_nDamages = 0;         // faults met so far
    OdDbDatabasePtr m_pDb;
    std::shared_ptr<OdDbDxfSource> m_pSource;
    OdDbObjectId m_sequenceOwner;       // the entity whose vertices or attributes follow
    OdDbObjectId m_lastBlockId;         // blockOf's last answer
    OdDbBlockTableRecord* m_pLastBlock = nullptr;
    // The linetype (6) and text style (7) names entities gave, as the file
    // spells them: each is looked up in its table once.
    std::unordered_set<std::string_view> m_knownNames[2];
    std::vector<OdDbObjectId> m_dictionaries;
    OdUInt64 m_nHandSeed = 0;
    // The highest handle an object keeps as read: above it no handle is
    // left for new objects (Open refuses such an object; recovery gives it
    // a new handle).
    OdUInt64 m_nHandleCeiling = ~OdUInt64(0) - 1;
    // Where groups were dropped: the index of the group kept before each.
    std::vector<std::size_t> m_repairedAt;
    // Objects recovery changed, written from the kit's model on save.
    std::vector<OdUInt64> m_repaired;
    // The BLOCK groups (by their first group) whose owner was damaged.
    std::vector<std::uint32_t> m_repairedBlocks;
    // Entities the TABLES section held (recover mode): read into the model
    // space once the tables are read, and written anew (m_bMoving).
    std::vector<Span> m_strayEntities;
    bool m_bMoving = false;
};
